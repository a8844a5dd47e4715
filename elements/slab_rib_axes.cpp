#include "elements/slab_rib_axes.h"

#include <array>

#include "core/entity_outline.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "core/strip_lines.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"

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

std::vector<TevRibAxis> TevRibAxes(const TEV_SLAB_ENTITY& slab, int family) {
  std::vector<TevRibAxis> axes;
  const bool waffle = slab.constructionType == TEV_SLAB_WAFFLE;
  if (!waffle && (slab.constructionType != TEV_SLAB_RIBBED || family != 0)) return axes;
  int typical1 = slab.ribInts[TEV_RIB_TYPICAL1], typical2 = slab.ribInts[TEV_RIB_TYPICAL2];
  if (waffle) typical1 = typical2 = slab.ribInts[family == 0 ? TEV_WAFFLE_TYPICAL_Y : TEV_WAFFLE_TYPICAL_X];
  const TevRibSpacing s = TevRibSpacingOf(slab, family);
  // The ribs are laid about a local origin: the clipping's tolerances grow
  // with the coordinates, and far from the plan origin they would let a
  // rib line beyond the slab's edge through. (Near the plan origin the
  // local origin is the plan origin and nothing moves.)
  const GeoBox& box = slab.box;
  const GeoPoint2 o = GeoLocalOrigin(box.x1, box.y1, box.x2, box.y2);
  std::vector<GeoPoint2> points = TevGetEntityPoints(slab);
  std::array<GeoLine2, 2> directions{slab.referenceLines[0], slab.referenceLines[1]};
  GeoBox local = box;
  if (o.x != 0 || o.y != 0) {
    for (GeoPoint2& p : points) p.x -= o.x, p.y -= o.y;
    for (GeoLine2& l : directions) l.c += l.a * o.x + l.b * o.y;
    local = {box.x1 - o.x, box.y1 - o.y, box.x2 - o.x, box.y2 - o.y};
  }
  TevEntityOutline outline{points.data(), static_cast<int>(points.size()), local, directions.data(), 2};
  TevList lines{};
  // One line per rib: the whole step before each, no second strip.
  TevStripLines(outline, family, &lines, s.first, s.step - s.width, s.width, typical1, typical2, false, false);
  for (TevListNode* n = lines.head; n; n = n->next) {
    const auto* r = static_cast<const TevSegmentRecord*>(n->item);
    axes.push_back({{{r->x1 + o.x, r->y1 + o.y}, {r->x2 + o.x, r->y2 + o.y}}, r->colour == 1});
  }
  TevListFreeSegments(&lines);
  return axes;
}
