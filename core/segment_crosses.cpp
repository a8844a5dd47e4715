/*
 * Cuts a line to the stretch between its two outermost crossings with a closed outline, collecting
 * a crossing per edge met and sorting them.
 */
#include "core/segment_crosses.h"

#include <vector>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/point_sort.h"

bool TevSegmentCrossesEntity(const GeoLine2& line, GeoSegment2* segment, const TevEntityOutline& entity) {
  if (!entity.points || entity.count < 1) return false;
  std::vector<GeoPoint2> crossings;
  for (int i = 0; i < entity.count; ++i) {
    GeoPoint2 p;
    // The modulo closes the outline: with 4 points, edge 3 runs from point 3 back to point 0.
    GeoSegment2 edge{entity.points[i], entity.points[(i + 1) % entity.count]};
    if (GeoIntersectLineSegment(line, edge, &p)) crossings.push_back(p);
  }
  if (crossings.size() < 2) return false;
  TevSortPoints(crossings.data(), static_cast<int>(crossings.size()));
  *segment = {crossings.front(), crossings.back()};
  TevSortSegmentEnds(segment);
  return true;
}
