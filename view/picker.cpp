#include "view/picker.h"

#include <algorithm>

#include "core/geo_tolerance.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_kind_group.h"
#include "model/node.h"
#include "view/entity_index.h"

namespace {

constexpr double kPickFar = 1.7e200;

}  // namespace

bool TevPicker::Pickable(const TEV_ENTITY& entity) const {
  return !entity.HiddenInWorkingMode() && drawing_.LayerOn(entity.layer);
}

TEV_ENTITY* TevPicker::EntityAt(const GeoPoint2& p, double a, const std::vector<int>& typeCodes) {
  TEV_ENTITY* best = nullptr;
  int bestPriority = 0;
  double bestDistance = kPickFar;
  // The index hands over the entities whose box, widened by the aperture,
  // meets the point, in list order: the same ones a walk of the list finds.
  for (TEV_ENTITY* e : index_.Query(drawing_, p.x - a, p.y - a, p.x + a, p.y + a)) {
    // One carried by a move is not where it is drawn.
    if (!Pickable(*e) || (e->stateFlags & TEV_STATE_HIDDEN)) continue;
    if (!typeCodes.empty() && std::find(typeCodes.begin(), typeCodes.end(), e->typeCode) == typeCodes.end())
      continue;
    double x1 = e->box.x1 - a, x2 = e->box.x2 + a, y1 = e->box.y1 - a, y2 = e->box.y2 + a;
    if (!(x1 + GeoTol(x1) < p.x && p.x < x2 - GeoTol(x2) && y1 + GeoTol(y1) < p.y && p.y < y2 - GeoTol(y2)))
      continue;
    // A lower priority cannot win: its distance need not be measured.
    int priority = TevEntityKindGroup(*e);
    if (priority < bestPriority) continue;
    double d = e->DistanceTo(p);
    if (d > a + GeoTol(a)) continue;
    if (priority > bestPriority || d <= bestDistance + GeoTol(bestDistance))
      best = e, bestPriority = priority, bestDistance = d;
  }
  return best;
}

TEV_NODE* TevPicker::NodeAt(const GeoPoint2& p, double a) {
  // Every node within the aperture lies in its box; a little wider, so
  // that rounding in the distance cannot leave one out.
  double reach = (a + GeoTol(a)) * (1 + 1e-9);
  drawing_.NodesNear(p.x, p.y, reach, reach, &near_);
  TEV_NODE* best = nullptr;
  double bestDistance = kPickFar;
  for (TEV_NODE* node : near_) {  // list order
    if (node->CountFixedAttached() == node->CountAttached()) continue;  // nothing here can move
    double d = node->DistanceTo(p.x, p.y);
    if (d <= a + GeoTol(a) && d <= bestDistance) {
      best = node;
      bestDistance = d;
    }
  }
  return best;
}
