#include "analysis/rib_geometry.h"

#include <cmath>

#include "core/angles.h"
#include "core/entity_outline.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "core/strip_lines.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"
#include "structure/member_axes.h"

TevRibSpacing TevRibSpacingOf(const TEV_SLAB_ENTITY& slab, int family) {
  const auto& r = slab.ribDoubles;
  if (slab.constructionType == TEV_SLAB_WAFFLE) {
    const double d1 = r[family == 0 ? TEV_WAFFLE_D1A : TEV_WAFFLE_D1B];
    const double d2 = r[family == 0 ? TEV_WAFFLE_D2A : TEV_WAFFLE_D2B];
    const double w = r[family == 0 ? TEV_WAFFLE_WA : TEV_WAFFLE_WB];
    return {d1 + w / 2, d2 + w, w, r[TEV_WAFFLE_H]};
  }
  return {r[TEV_RIB_D1] + r[TEV_RIB_W] / 2, r[TEV_RIB_D2] + r[TEV_RIB_W], r[TEV_RIB_W], r[TEV_RIB_H]};
}

std::vector<TevRibAxis> TevRibAxes(TEV_SLAB_ENTITY& slab, int family) {
  std::vector<TevRibAxis> axes;
  const bool waffle = slab.constructionType == TEV_SLAB_WAFFLE;
  if (!waffle && (slab.constructionType != TEV_SLAB_RIBBED || family != 0)) return axes;
  int typical1 = slab.ribInts[TEV_RIB_TYPICAL1], typical2 = slab.ribInts[TEV_RIB_TYPICAL2];
  if (waffle) typical1 = typical2 = slab.ribInts[family == 0 ? TEV_WAFFLE_TYPICAL_Y : TEV_WAFFLE_TYPICAL_X];
  const TevRibSpacing s = TevRibSpacingOf(slab, family);
  std::vector<GeoPoint2> points = TevGetEntityPoints(slab);
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), slab.box, slab.referenceLines.data(), 2};
  TevList lines{};
  // One line per rib: the whole step before each, no second strip.
  TevStripLines(outline, family, &lines, s.first, s.step - s.width, s.width, typical1, typical2, false, false);
  for (TevListNode* n = lines.head; n; n = n->next) {
    const auto* r = static_cast<const TevSegmentRecord*>(n->item);
    axes.push_back({{{r->x1, r->y1}, {r->x2, r->y2}}, r->colour == 1});
  }
  TevListFreeSegments(&lines);
  return axes;
}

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
