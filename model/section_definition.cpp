/*
 * Reads, writes and compares one section definition. Read fills a local definition and moves it in
 * last, which keeps a failed read from leaving half a line behind.
 */
#include "model/section_definition.h"

#include <cstring>

#include "model/binary_file.h"

bool TevSectionDefinition::Read(TEV_FILE& file) {
  int32_t count = 0;
  // Each point takes 16 bytes, and the block follows them.
  if (!file.ReadCount(count, 2 * sizeof(double))) return false;
  // A section line needs two points; the generator and the marks read both.
  if (count < 2) {
    file.Fail();
    return false;
  }
  // The count was checked against the point size alone; the settings block must fit too. Two
  // points need 32 + 680 = 712 bytes, and the 64-bit product cannot overflow.
  if (static_cast<uint64_t>(count) * 16 + TevSectionSettings::kSize > file.Remaining()) {
    file.Fail();
    return false;
  }
  TevSectionDefinition read;
  read.points.resize(static_cast<size_t>(count));
  for (GeoPoint2& p : read.points)
    if (!file.ReadPoint2(p)) return false;
  if (!file.ReadBytes(read.settings.Data(), TevSectionSettings::kSize)) return false;
  *this = std::move(read);
  return true;
}

bool TevSectionDefinition::Write(TEV_FILE& file) const {
  bool ok = file.WriteInt(static_cast<int32_t>(points.size()));
  for (size_t i = 0; ok && i < points.size(); ++i) ok = file.WritePoint2(points[i]);
  return ok && file.WriteBytes(settings.Data(), TevSectionSettings::kSize);
}

// Points are compared as bytes, so 0.0 and -0.0 differ.
bool TevSectionDefinition::operator==(const TevSectionDefinition& other) const {
  return points.size() == other.points.size() && settings == other.settings &&
         (points.empty() ||
          std::memcmp(points.data(), other.points.data(), points.size() * sizeof(GeoPoint2)) == 0);
}
