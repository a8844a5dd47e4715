// How a reinforcement line lies in its slab: along the short or the long
// span, and whether the slab is square-ish (spans within twice each other)
// or long, seen across the line at its middle.
#include <cmath>
#include <vector>

#include "core/entity_outline.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_sort.h"
#include "core/segment_crosses.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"

namespace {

// W ≤ 2L with the tolerance of the larger side.
bool SlabSpanAtMostTwice(double a, double b) {
  double twice = 2 * b;
  return a <= twice + GeoTol(std::fmax(std::fabs(a), std::fabs(twice)));
}

}  // namespace

int TEV_SLAB_ENTITY::ClassifyReinforcementLine(const TevSlabRebarLine& line) const {
  std::vector<GeoPoint2> points = TevGetEntityPoints(*this);
  int n = static_cast<int>(points.size());
  TevEntityOutline outline{points.data(), n, box, nullptr, 0};
  GeoSegment2 clipped = line.Segment();
  if (!TevSegmentCrossesEntity(line.Line(), &clipped, outline)) return 0;
  GeoSegment2 stored = line.Segment();
  GeoPoint2 middle{(stored.p1.x + stored.p2.x) / 2, (stored.p1.y + stored.p2.y) / 2};
  GeoLine2 across;
  GeoPerpendicularRecord(line.Line(), middle, &across);
  std::vector<GeoPoint2> crossings;
  for (int i = 0; i < n; ++i) {
    GeoPoint2 p;
    if (GeoIntersectLineSegment(across, {points[i], points[(i + 1) % n]}, &p)) crossings.push_back(p);
  }
  if (crossings.size() < 2) return 0;
  TevSortPoints(crossings.data(), static_cast<int>(crossings.size()));
  double w = GeoDistance2(crossings.front(), crossings.back());
  double l = GeoDistance2(stored.p1, stored.p2);
  bool alongShort = l <= w;
  if (SlabSpanAtMostTwice(w, l) && SlabSpanAtMostTwice(l, w)) return alongShort ? 1 : 3;
  return alongShort ? 2 : 4;
}
