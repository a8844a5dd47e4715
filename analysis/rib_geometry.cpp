#include "analysis/rib_geometry.h"

#include <cmath>

#include "analysis/support_distance.h"
#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "elements/slab_entity.h"
#include "model/entity_types.h"
#include "structure/member_axes.h"

namespace rib_geometry {

// The segment's direction angle taken about its local origin, so that the
// tolerance which tells a level line from a sloping one is as fine far
// from the plan origin as at it.
double LocalLineAngle(const GeoSegment2& s) {
  const GeoSegment2 local = GeoAbout(s, GeoLocalOrigin(s.p1.x, s.p1.y, s.p2.x, s.p2.y));
  return TevLineAngle(local.p1.x, local.p1.y, local.p2.x, local.p2.y);
}

}  // namespace rib_geometry

bool TevRibSamePoint(const GeoPoint2& a, const GeoPoint2& b) {
  // About a local origin: the tolerance grows with the coordinates, and
  // far from the plan origin it would join rib ends a rib spacing apart.
  const GeoPoint2 o = GeoLocalOrigin(a.x, a.y, b.x, b.y);
  const GeoPoint2 p = GeoAbout(a, o), q = GeoAbout(b, o);
  return GeoTolEqual(p.x, q.x) && GeoTolEqual(p.y, q.y);
}

bool TevRibAngleTurns(double angle) { return angle > 90.0000091 && angle <= 270.0000271; }

bool TevOrientRib(GeoSegment2* segment) {
  if (!TevRibAngleTurns(rib_geometry::LocalLineAngle(*segment))) return false;
  std::swap(segment->p1, segment->p2);
  return true;
}

double TevRibDirectionAngle(const GeoSegment2& inner) {
  double angle = rib_geometry::LocalLineAngle(inner);
  if (TevRibAngleTurns(angle)) {
    angle += 180;
    TevNormalizeAngle(&angle);
  }
  return angle;
}

TEV_ENTITY* TevFindRibSideEdge(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side) {
  const GeoPoint2 at = side == 0 ? inner.p1 : inner.p2;
  const GeoPoint2 origin = TevSlabOrigin(slab);
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* parent = slab.GetParent(i);
    if (parent && parent->typeCode == TEV_TYPE_BEAM && TevSupportDistance(*parent, at, origin) < 0.01) return parent;
  }
  return nullptr;
}

bool TevRibSideIsFree(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side) {
  return TevFindRibSideEdge(slab, inner, side) == nullptr;
}

GeoPoint2 TevRibJointPoint(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side) {
  const GeoPoint2 end = side == 0 ? inner.p1 : inner.p2;
  TEV_ENTITY* beam = TevFindRibSideEdge(slab, inner, side);
  GeoLine2 rib, axis;
  GeoPoint2 crossing;
  // The line routines answer GEO_OK (0) on success; the crossing answers 1.
  if (!beam || GeoLineThroughPoints(inner.p1, inner.p2, &rib) != GEO_OK || GeoNormalizeLine(&rib) != GEO_OK ||
      !TevMemberAxisLine(*beam, &axis) || !GeoIntersectLineRecords(rib, axis, &crossing))
    return end;
  return crossing;
}
