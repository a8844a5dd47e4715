#include "annotation/hatch_lines.h"

#include <algorithm>
#include <cmath>

#include "core/geo_tolerance.h"
#include "core/local_frame.h"

std::vector<TevHatchPatternLine> TevBuildPatternLines(const std::vector<TevHatchPatternLine>& loaded, double angle,
                                                      double scale) {
  std::vector<TevHatchPatternLine> built;
  built.reserve(loaded.size());
  for (const TevHatchPatternLine& line : loaded) {
    GeoPoint2 p1{line.x1, line.y1}, p2{line.x2, line.y2};
    TevRotateVector(angle, p1, &p1);
    TevRotateVector(angle, p2, &p2);
    built.push_back({p1.x * scale, p1.y * scale, p2.x * scale, p2.y * scale});
  }
  return built;
}

bool TevGenerateLineFamily(const GeoBox& box, double angle, double spacing, const TevHatchBoundary& boundary,
                           std::vector<GeoSegment2>& out) {
  double reach = 1.3 * std::max(box.x2 - box.x1, box.y2 - box.y1);
  if (!(spacing > 0) || !(reach > 0)) return true;
  if (2 * reach / spacing > TEV_HATCH_MAX_CANDIDATES) return false;
  GeoPoint2 corner{box.x1, box.y1};
  double radians = angle * GEO_DEG_TO_RAD;
  GeoPoint2 ahead{corner.x + 100 * std::cos(radians), corner.y + 100 * std::sin(radians)};
  GeoLine2 base;
  GeoLineThroughPoints(corner, ahead, &base);
  GeoNormalizeLine(&base);
  // Lines whose value misses the region's values by far cross none of its
  // edges: they are stepped over, not clipped.
  double low = 0, high = 0, far = 0;
  bool first = true;
  auto takeLoop = [&](const std::vector<GeoPoint2>& loop) {
    for (const GeoPoint2& p : loop) {
      double v = base.a * p.x + base.b * p.y;
      low = first ? v : std::min(low, v), high = first ? v : std::max(high, v);
      far = std::max({far, std::fabs(p.x), std::fabs(p.y)});
      first = false;
    }
  };
  takeLoop(boundary.outer);
  for (const TevHatchLoop& hole : boundary.holes) takeLoop(hole.points);
  const double margin = 1e-3 + 1e-5 * (far + std::fabs(low) + std::fabs(high));
  // Each line's c as the clip moves it. The values run away from the base
  // line on each side, so once past the region's values a side is done.
  // The values go straight into room made for the lines the region's
  // values can hold; a second pass fills room made to measure when that
  // was short.
  const double lowest = low - margin, highest = high + margin;
  // The numbers are taken by value: a store into the room could otherwise
  // be taken to change them, and they would be read again on every line.
  auto fill = [lowest, highest, start = base.c, spacing, reach](double* room, size_t size) {
    size_t n = 0;
    for (double sign : {1.0, -1.0}) {
      double c = start, done = 0;
      do {
        const double shifted = c + 1.7e-5, value = -shifted;
        if (sign > 0 ? value < lowest : value > highest) break;
        if (value >= lowest && value <= highest) {
          if (n < size) room[n] = shifted;
          ++n;
        }
        c += sign * spacing;
        done += spacing;
      } while (done < reach);
    }
    return n;
  };
  std::vector<double> moved(static_cast<size_t>(std::min(2 * reach, high - low + 2 * margin) / spacing) + 16);
  size_t count = fill(moved.data(), moved.size());
  if (count > moved.size()) {
    moved.resize(count);
    fill(moved.data(), count);
  }
  moved.resize(count);
  TevClipMovedLineFamilyToBoundary(base.a, base.b, moved, boundary, out);
  return true;
}

bool TevGenerateStyleTiling(const GeoBox& box, double angle, double cell,
                            const std::vector<TevHatchPatternLine>& built, const TevHatchBoundary& boundary,
                            std::vector<GeoSegment2>& out) {
  if (!(cell > 1e-7) || built.empty()) return true;
  double reach = 1.3 * std::max(box.x2 - box.x1, box.y2 - box.y1);
  double cells = 2 + 2 * reach / cell;
  if (cells * cells * static_cast<double>(built.size()) > TEV_HATCH_MAX_CANDIDATES) return false;
  GeoPoint2 corner{box.x1, box.y1};
  for (int i = 0; i < cells; ++i) {
    for (int j = 0; j < cells; ++j) {
      GeoPoint2 origin{corner.x - reach + i * cell, corner.y - reach + j * cell};
      GeoRotatePoint2(angle, corner, origin, &origin);
      // Cells wholly below or left of the corner hold nothing of the region.
      if (origin.x + cell < corner.x || origin.y + cell < corner.y) continue;
      for (const TevHatchPatternLine& line : built) {
        GeoSegment2 piece{{line.x1 + origin.x, line.y1 + origin.y}, {line.x2 + origin.x, line.y2 + origin.y}};
        TevClipSegmentToBoundary(piece, boundary, out);
      }
    }
  }
  return true;
}
