#include "view/drawing_extents.h"

#include "core/dxf_document.h"
#include "core/geo_tolerance.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind_group.h"

void TevComputeExtents(TevDrawing& drawing) {
  constexpr double kFar = 1.7e200;
  DxfHeader* h = drawing.Document()->header;
  h->extentsMax = {-kFar, -kFar, -kFar};
  h->extentsMin = {kFar, kFar, kFar};
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    const auto* e = static_cast<const TEV_ENTITY*>(n->item);
    if (!TevEntityInExtents(*e)) continue;
    if (e->box.x2 - h->extentsMax.x > GeoTol(h->extentsMax.x)) h->extentsMax.x = e->box.x2;
    if (e->box.y2 - h->extentsMax.y > GeoTol(h->extentsMax.y)) h->extentsMax.y = e->box.y2;
    if (h->extentsMin.x - e->box.x1 > GeoTol(e->box.x1)) h->extentsMin.x = e->box.x1;
    if (h->extentsMin.y - e->box.y1 > GeoTol(e->box.y1)) h->extentsMin.y = e->box.y1;
  }
  auto widen = [](double& max, double& min) {
    double centre = (max + min) / 2, half = (max - min) / 2;
    max = centre + 1.003 * half;
    min = centre - 1.003 * half;
  };
  widen(h->extentsMax.x, h->extentsMin.x);
  widen(h->extentsMax.y, h->extentsMin.y);
  widen(h->extentsMax.z, h->extentsMin.z);
}
