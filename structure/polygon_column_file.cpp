/*
 * Stores a section definition as one binary file and finds its path from a name. Reader and writer
 * share a fixed order after the header: name, three flag bytes, two grid spacings, angle, point
 * count, points; a change to one needs the same change to the other. TevPolygonColumnPath turns a
 * name into a path without extension, and the functions that read, write and delete add the
 * extension themselves.
 */
#include "structure/polygon_column_file.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <numbers>

#include "core/native_path.h"
#include "core/plain_file_name.h"
#include "core/program_directory.h"
#include "model/binary_file.h"

namespace {

constexpr char kExtension[] = ".POL";
// Without the closing NUL, so 4.
constexpr size_t kExtensionLength = sizeof(kExtension) - 1;

bool ReadFlag(TEV_FILE& file, bool& flag) {
  uint8_t byte = 0;
  if (!file.ReadByte(byte)) return false;
  // Any byte other than 0 counts as set; the writer itself puts out 0 or 1.
  flag = byte != 0;
  return true;
}

// NaN fails this comparison and infinity exceeds the limit, so no separate test for finite values
// is needed.
bool PolygonFileWithinMetres(double value) { return std::fabs(value) <= TEV_POLYGON_MAX_METRES; }

// What the editor and the column can map: finite values of a column's size.
bool PolygonFileUsable(const TevPolygonColumnDefinition& d) {
  // The angle has no limit in size, only the need to be finite, since sine and cosine take any
  // number of degrees.
  if (!PolygonFileWithinMetres(d.gridX) || !PolygonFileWithinMetres(d.gridY) || !std::isfinite(d.minorAxisAngle))
    return false;
  for (const GeoPoint2& p : d.points)
    if (!PolygonFileWithinMetres(p.x) || !PolygonFileWithinMetres(p.y)) return false;
  return true;
}

}  // namespace

std::vector<GeoPoint2> TevPolygonColumnDefinition::PlanPoints() const {
  if (!minorAxisFrame) return points;
  // A counter-clockwise turn by the angle: at 45 degrees the stored point (1, 0) becomes about
  // (0.707, 0.707) in the plan.
  const double a = minorAxisAngle * std::numbers::pi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  std::vector<GeoPoint2> plan;
  plan.reserve(points.size());
  for (const GeoPoint2& p : points) plan.push_back({p.x * c - p.y * s, p.x * s + p.y * c});
  return plan;
}

bool TevReadPolygonColumnFile(const std::string& pathWithoutExtension, TevPolygonColumnDefinition& definition,
                              TevUserPolicy* report) {
  TEV_FILE file(pathWithoutExtension + kExtension, TEV_FILE_READ, TevFileHeader(TEV_KIND_POLYGON_COLUMNS), report);
  if (file.Failed()) return false;
  TevPolygonColumnDefinition read;
  int32_t count = 0;
  // The chain stops at the first field that cannot be read, so count is used only when everything
  // before it was read too.
  bool ok = file.ReadString(read.displayName, TEV_POLYGON_NAME_ROOM) && ReadFlag(file, read.minorAxisFrame) &&
            ReadFlag(file, read.gridLock) && ReadFlag(file, read.gridShown) && file.ReadDouble(read.gridX) &&
            file.ReadDouble(read.gridY) && file.ReadDouble(read.minorAxisAngle) && file.ReadInt(count);
  if (!ok) return false;
  // A count below 3, negative ones included, leaves the points empty and is no failure. Above
  // that, the size test comes before the memory is reserved: a point takes 16 bytes, so with 40
  // bytes left a count of 3 is refused.
  if (count >= TEV_POLYGON_MIN_POINTS) {
    // Every point the count claims must be in what is left of the file.
    if (static_cast<uint64_t>(count) > file.Remaining() / (2 * sizeof(double))) return false;
    read.points.resize(static_cast<size_t>(count));
    for (GeoPoint2& p : read.points)
      if (!file.ReadPoint2(p)) return false;
  }
  if (!PolygonFileUsable(read)) return false;
  // The caller's definition is replaced only here, after the last check.
  definition = std::move(read);
  return true;
}

bool TevWritePolygonColumnFile(const std::string& pathWithoutExtension, const TevPolygonColumnDefinition& definition) {
  TEV_FILE file(pathWithoutExtension + kExtension, TEV_FILE_WRITE, TevFileHeader(TEV_KIND_POLYGON_COLUMNS), nullptr);
  bool ok = !file.Failed() && file.WriteString(definition.displayName) &&
            file.WriteByte(definition.minorAxisFrame) && file.WriteByte(definition.gridLock) &&
            file.WriteByte(definition.gridShown) && file.WriteDouble(definition.gridX) &&
            file.WriteDouble(definition.gridY) && file.WriteDouble(definition.minorAxisAngle) &&
            file.WriteInt(static_cast<int32_t>(definition.points.size()));
  // After a failure the remaining points are skipped, as ok stays false.
  for (const GeoPoint2& p : definition.points) ok = ok && file.WritePoint2(p);
  if (!ok) {
    file.Abandon();
    return false;
  }
  // Closing can fail as well, so its result decides whether the write succeeded.
  return file.Close();
}

bool TevDeletePolygonColumnFile(const std::string& pathWithoutExtension) {
  if (pathWithoutExtension.empty()) return false;
  std::error_code error;
  // The form with an error code does not throw for a file system error; a missing file and a
  // failed removal both give false.
  return std::filesystem::remove(TevResolvePath(pathWithoutExtension + kExtension), error);
}

std::string TevPolygonColumnPath(const std::string& definitionName) {
  std::string name = definitionName;
  // The name must be longer than the extension, so ".POL" alone is not cut down to nothing.
  // "kare.pol" becomes "kare", and only one extension is taken off.
  if (name.size() > kExtensionLength &&
      TevEqualNoCase(name.substr(name.size() - kExtensionLength), kExtension))
    name.resize(name.size() - kExtensionLength);
  // Tested after the cut, so the check sees exactly the name that goes into the path.
  if (!TevIsPlainFileName(name)) return {};
  return TevProgramDirectory() + "\\KOLON\\" + name;
}

bool TevLoadPolygonColumnPoints(const std::string& definitionName, std::vector<GeoPoint2>& planPoints,
                                TevUserPolicy& policy) {
  const std::string path = TevPolygonColumnPath(definitionName);
  TevPolygonColumnDefinition definition;
  // The number of points is tested here as well, because a file with a count below 3 reads
  // successfully but without points.
  if (path.empty() || !TevReadPolygonColumnFile(path, definition, &policy) ||
      definition.points.size() < static_cast<size_t>(TEV_POLYGON_MIN_POINTS))
    return false;
  planPoints = definition.PlanPoints();
  return true;
}
