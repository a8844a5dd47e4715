/*
 * Reads a DIO file into a definition of three drawings, or gives null if any part is cut short or
 * unusable. The bytes are taken strictly in order: header, title, then the drawings, each a
 * marker, a count, extents and records. Counts are checked against the bytes left before storage
 * is sized by them, and the numbers are checked once everything is read.
 */
#include "model/dio_definition.h"

#include <cmath>
#include <cstring>

#include "model/binary_file.h"

namespace {

constexpr char kDioHeader[] = "TevNorvai DIO File V1.00";  // 24 bytes, no NUL in the file
// The first 20 bytes end with the "V", so the version digits after it are read but not compared.
constexpr size_t kDioHeaderChecked = 20;
constexpr char kDioMarker[] = "SECTION";  // 7 bytes, no NUL in the file
constexpr size_t kDioRecordBytes = 32;
constexpr size_t kDioDrawingHeadBytes = 7 + 2 + 32;  // marker, count, extents

// Low byte first and signed: FF FF reads as -1, which the callers refuse as a length or count.
bool DioReadInt16(TEV_FILE& file, int& value) {
  uint8_t b[2];
  if (!file.ReadBytes(b, 2)) return false;
  value = static_cast<int16_t>(b[0] | b[1] << 8);
  return true;
}

// Reads all seven bytes whatever number is compared, so the file stays in step for the count that
// follows.
bool DioReadMarker(TEV_FILE& file, size_t checked) {
  char marker[7];
  return file.ReadBytes(marker, sizeof marker) && std::memcmp(marker, kDioMarker, checked) == 0;
}

// drawingsAfter: how many drawings still follow, whose heads the file must
// hold beyond this drawing's records.
bool DioReadDrawing(TEV_FILE& file, TevDioDrawing& drawing, int drawingsAfter) {
  int count = 0;
  if (!DioReadInt16(file, count) || !file.ReadBox(drawing.extent)) return false;
  // With two drawings to follow, 2 * 41 = 82 bytes are set aside; if 200 remain, at most (200 -
  // 82) / 32 = 3 records are accepted.
  const uint64_t after = static_cast<uint64_t>(drawingsAfter) * kDioDrawingHeadBytes;
  if (count < 0 || file.Remaining() < after ||
      static_cast<uint64_t>(count) > (file.Remaining() - after) / kDioRecordBytes)
    return false;
  drawing.records.resize(static_cast<size_t>(count));
  for (GeoSegment2& record : drawing.records)
    if (!file.ReadRecord32(record)) return false;
  return true;
}

// The finite test also refuses NaN and infinities.
bool DioUsableNumber(double v) { return std::isfinite(v) && std::abs(v) <= TEV_DIO_COORD_MAX; }

bool DioUsableSpan(double span) { return std::abs(span) > TEV_DIO_MIN_SPAN; }

bool DioUsableNumbers(const TevDioDrawing& drawing) {
  const GeoBox& e = drawing.extent;
  for (double v : {e.x1, e.y1, e.x2, e.y2})
    if (!DioUsableNumber(v)) return false;
  for (const GeoSegment2& r : drawing.records)
    for (double v : {r.p1.x, r.p1.y, r.p2.x, r.p2.y})
      if (!DioUsableNumber(v)) return false;
  return true;
}

// The plan is scaled by its extents' width and depth, the section and the
// elevation by their largest x and y: none of them may be zero.
bool DioScalable(const TevDioDefinition& definition) {
  // Numbers are checked before spans, so the subtractions below work on bounded values.
  for (const TevDioDrawing& drawing : definition.drawings)
    if (!DioUsableNumbers(drawing)) return false;
  const GeoBox& plan = definition.drawings[TEV_DIO_PLAN].extent;
  const GeoBox& section = definition.drawings[TEV_DIO_SECTION].extent;
  const GeoBox& elevation = definition.drawings[TEV_DIO_ELEVATION].extent;
  return DioUsableSpan(plan.x1 - plan.x2) && DioUsableSpan(plan.y1 - plan.y2) &&
         DioUsableSpan(section.x1) && DioUsableSpan(section.y1) &&
         DioUsableSpan(elevation.x1) && DioUsableSpan(elevation.y1);
}

}  // namespace

std::unique_ptr<TevDioDefinition> TevReadDioFile(const std::string& path,
                                                 const std::string& name) {
  TEV_FILE file(path, TEV_FILE_READ, nullptr);
  if (file.Failed()) return nullptr;
  // One less than the literal's size, which counts a NUL the file does not have.
  char header[sizeof kDioHeader - 1];
  if (!file.ReadBytes(header, sizeof header) || std::memcmp(header, kDioHeader, kDioHeaderChecked) != 0)
    return nullptr;

  auto definition = std::make_unique<TevDioDefinition>();
  definition->name = name.substr(0, TEV_DIO_NAME_MAX);
  int length = 0;
  // The title's NUL and three drawing heads, 1 + 123 bytes, must still fit after the title's
  // length.
  if (!DioReadInt16(file, length) || length < 0 || length > TEV_DIO_TITLE_MAX ||
      static_cast<uint64_t>(length) + 1 + 3 * kDioDrawingHeadBytes > file.Remaining())
    return nullptr;
  std::string title(static_cast<size_t>(length) + 1, '\0');
  if (!file.ReadBytes(title.data(), title.size())) return nullptr;
  // Cuts the title at its first NUL, which may come before the stated length.
  definition->title = title.substr(0, std::strlen(title.c_str()));

  // How many marker letters must match, by drawing: "SECTI" for the first two, "SECTIO" for the
  // third.
  const size_t checked[3] = {5, 5, 6};
  for (int i = 0; i < 3; ++i) {
    if (!DioReadMarker(file, checked[i]) || !DioReadDrawing(file, definition->drawings[i], 2 - i))
      return nullptr;
  }
  if (!DioScalable(*definition)) return nullptr;
  return definition;
}
