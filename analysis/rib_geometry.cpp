#include "analysis/rib_geometry.h"

#include <cmath>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "elements/slab_entity.h"
#include "model/entity_types.h"
#include "structure/member_axes.h"

bool TevRibSamePoint(const GeoPoint2& a, const GeoPoint2& b) {
  return GeoTolEqual(a.x, b.x) && GeoTolEqual(a.y, b.y);
}

bool TevRibAngleTurns(double angle) { return angle > 90.0000091 && angle <= 270.0000271; }

bool TevOrientRib(GeoSegment2* segment) {
  if (!TevRibAngleTurns(TevLineAngle(segment->p1.x, segment->p1.y, segment->p2.x, segment->p2.y))) return false;
  std::swap(segment->p1, segment->p2);
  return true;
}

double TevRibDirectionAngle(const GeoSegment2& inner) {
  double angle = TevLineAngle(inner.p1.x, inner.p1.y, inner.p2.x, inner.p2.y);
  if (TevRibAngleTurns(angle)) {
    angle += 180;
    TevNormalizeAngle(&angle);
  }
  return angle;
}

TEV_ENTITY* TevFindRibSideEdge(TEV_SLAB_ENTITY& slab, const GeoSegment2& inner, int side) {
  const GeoPoint2 at = side == 0 ? inner.p1 : inner.p2;
  for (int i = 0; i < static_cast<int>(slab.parents.size()); ++i) {
    TEV_ENTITY* parent = slab.GetParent(i);
    if (parent && parent->typeCode == TEV_TYPE_BEAM && parent->DistanceTo(at) < 0.01) return parent;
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
