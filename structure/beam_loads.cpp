// Where a load the analysis delivers lands on a beam.
#include "core/point_projection.h"
#include "structure/beam_entity.h"

TevPointLoad* TEV_BEAM_ENTITY::AddPointLoad(double x, double y, double value, int32_t source, uint8_t kind,
                                            const GeoSegment2& span) {
  GeoPoint2 foot{x, y};
  TevProjectPointOnSegment(&foot, span);
  double a = GeoDistance2(foot, span.p1), length = GeoDistance2(span.p2, span.p1);
  if (a > length) a = length - (a - length);  // beyond the end: mirrored back into the span
  return TevMergePointLoad(pointLoads, a, value, source, kind);
}
