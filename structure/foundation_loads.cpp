// Where a load the analysis delivers lands on a continuous foundation.
#include "core/point_projection.h"
#include "structure/foundation_entity.h"

TevPointLoad* TEV_FOUNDATION_ENTITY::AddPointLoad(double x, double y, double value, int32_t source, uint8_t kind) {
  // A foundation of no length puts every load at its first point.
  GeoSegment2 axis{{X[0], Y[0]}, {X[1], Y[1]}};
  GeoPoint2 foot{x, y};
  TevProjectPointOnSegment(&foot, axis);
  return TevMergePointLoad(pointLoads, GeoDistance2(foot, axis.p1), value, source, kind);
}
