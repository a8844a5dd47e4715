// Feeds arbitrary bytes to the hatch style reader. Every input must read
// to one of its states without a fault; what it read must fit the file
// (each LINE record takes at least twelve bytes), keep its description
// within its limit, hold only finite numbers and a default scale that is
// not below -1e-7, and leave a style that tiles into finite segments.
//
// Needs: tev_annotation (and what it uses).
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "annotation/hatch_lines.h"
#include "annotation/hatch_style.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TevHatchStyle style;
  TevHatchStyleRead state = style.Parse(reinterpret_cast<const char*>(data), size);
  if (style.description.size() > TEV_HATCH_WORD_MAX) std::abort();
  if (style.lines.size() * 12 > size) std::abort();
  if (!std::isfinite(style.defaultScale) || style.defaultScale < -1e-7) std::abort();
  if (state != TevHatchStyleRead::Lines && state != TevHatchStyleRead::CutShort && !style.lines.empty()) std::abort();
  for (const TevHatchPatternLine& l : style.lines)
    if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2)) std::abort();
  if (style.lines.size() > 64) return 0;  // the tiling below is for small styles
  TevHatchBoundary boundary;
  boundary.outer = {{0, 0}, {3, 0}, {3, 2}, {0, 2}};
  boundary.holes = {{{{1, 0.5}, {2, 0.5}, {2, 1.5}, {1, 1.5}}}};
  std::vector<TevHatchPatternLine> built = TevBuildPatternLines(style.lines, 30, style.defaultScale);
  std::vector<GeoSegment2> segments;
  if (std::fabs(style.defaultScale) < 0.05) return 0;
  TevGenerateStyleTiling({0, 0, 3, 2}, 30, style.defaultScale, built, boundary, segments);
  for (const GeoSegment2& s : segments)
    if (!std::isfinite(s.p1.x) || !std::isfinite(s.p1.y) || !std::isfinite(s.p2.x) || !std::isfinite(s.p2.y))
      std::abort();
  return 0;
}
