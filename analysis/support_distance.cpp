/*
 * Measures from a slab's supports to a point by finding the support's class at run time and
 * passing the slab's local origin on to that class's own distance method.
 */
#include "analysis/support_distance.h"

#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"

GeoPoint2 TevSlabOrigin(const TEV_SLAB_ENTITY& slab) {
  return GeoLocalOrigin(slab.box.x1, slab.box.y1, slab.box.x2, slab.box.y2);
}

// The first class that matches decides. For a kind outside the four, origin is ignored and the
// distance is taken in plan coordinates.
double TevSupportDistance(TEV_ENTITY& support, const GeoPoint2& at, const GeoPoint2& origin) {
  if (auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(&support)) return beam->DistanceAbout(at, origin);
  if (auto* column = dynamic_cast<TEV_COLUMN_ENTITY*>(&support)) return column->DistanceAbout(at, origin);
  if (auto* foundation = dynamic_cast<TEV_FOUNDATION_ENTITY*>(&support)) return foundation->DistanceAbout(at, origin);
  if (auto* hole = dynamic_cast<TEV_SLAB_HOLE_ENTITY*>(&support)) return hole->DistanceAbout(at, origin);
  return support.DistanceTo(at);
}
