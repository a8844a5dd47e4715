// The hatch's own parts of its binary record: the loaded style and the
// stored holes.
#include "annotation/hatch_entity.h"
#include "core/utf8_text.h"
#include "model/binary_file.h"

// All values go into locals first and reach the style only after the last read has succeeded, so a
// failed read leaves the style as it was. The order is description, name, line count, scale, then
// four doubles per line, and it must stay the order of Write.
bool TevFieldIO<TevHatchStyle>::Read(TEV_FILE& file, TevHatchStyle& style) {
  std::string description, name;
  int32_t count = 0;
  double defaultScale = 1;
  if (!file.ReadString(description, TEV_FIELD_MAX_TEXT_BYTES) || !file.ReadString(name, TEV_FIELD_MAX_TEXT_BYTES) ||
      !file.ReadCount(count, 4 * sizeof(double)) || !file.ReadDouble(defaultScale))
    return false;
  std::vector<TevHatchPatternLine> lines(static_cast<size_t>(count));
  for (TevHatchPatternLine& l : lines)
    if (!file.ReadDouble(l.x1) || !file.ReadDouble(l.y1) || !file.ReadDouble(l.x2) || !file.ReadDouble(l.y2))
      return false;
  // Cuts the description to the limit Parse keeps too; the settings dialog sizes its text buffer
  // by that limit.
  description.resize(TevUtf8PrefixBytes(description, TEV_HATCH_WORD_MAX));
  style.description = std::move(description);
  style.fileName = TevHatchStyleName(name);
  style.defaultScale = defaultScale;
  style.lines = std::move(lines);
  return true;
}

// The count goes before the scale and ahead of the lines, because Read sizes its vector from it.
bool TevFieldIO<TevHatchStyle>::Write(TEV_FILE& file, const TevHatchStyle& style) {
  if (!file.WriteString(style.description) || !file.WriteString(style.fileName) ||
      !file.WriteInt(static_cast<int32_t>(style.lines.size())) || !file.WriteDouble(style.defaultScale))
    return false;
  for (const TevHatchPatternLine& l : style.lines)
    if (!file.WriteDouble(l.x1) || !file.WriteDouble(l.y1) || !file.WriteDouble(l.x2) || !file.WriteDouble(l.y2))
      return false;
  return true;
}

// Values vary with the seed: 2 gives scale 2.5 and a first line ending at (1, 0.5).
void TevFieldIO<TevHatchStyle>::Fill(TevHatchStyle& style, int seed) {
  style.description = "desen" + std::to_string(seed);
  style.fileName = "F" + std::to_string(seed) + ".STY";
  style.defaultScale = 0.5 + seed;
  style.lines = {{0, 0, 1, 0.25 * seed}, {0, 0, 0, 1}};
}

// Replaces the loop's points only when every one was read; a count of 0 gives an empty loop.
bool TevFieldIO<TevHatchLoop>::Read(TEV_FILE& file, TevHatchLoop& loop) {
  int32_t count = 0;
  if (!file.ReadCount(count, 2 * sizeof(double))) return false;
  std::vector<GeoPoint2> points(static_cast<size_t>(count));
  for (GeoPoint2& p : points)
    if (!file.ReadDouble(p.x) || !file.ReadDouble(p.y)) return false;
  loop.points = std::move(points);
  return true;
}

bool TevFieldIO<TevHatchLoop>::Write(TEV_FILE& file, const TevHatchLoop& loop) {
  if (!file.WriteInt(static_cast<int32_t>(loop.points.size()))) return false;
  for (const GeoPoint2& p : loop.points)
    if (!file.WriteDouble(p.x) || !file.WriteDouble(p.y)) return false;
  return true;
}

// A triangle shifted by the seed: 1 gives (1.5, 0), (3, 0) and (2, 1.5).
void TevFieldIO<TevHatchLoop>::Fill(TevHatchLoop& loop, int seed) {
  loop.points = {{0.5 + seed, 0}, {2.0 + seed, 0}, {1.0 + seed, 1.5}};
}
