#include "elements/slab_rib_axes.h"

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
