// The story nodes at the crossings of axes. Only the axes are walked: a
// story holds far more walls than axes.
#include <vector>

#include "core/geo_intersect.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "structure/axis_entity.h"

namespace {
std::vector<TEV_AXIS_ENTITY*> AxesOfDrawing(const TevDrawing& drawing) {
  std::vector<TEV_AXIS_ENTITY*> axes;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* entity = static_cast<TEV_ENTITY*>(n->item);
    if (entity->typeCode == TEV_TYPE_AXIS)
      if (auto* axis = dynamic_cast<TEV_AXIS_ENTITY*>(entity)) axes.push_back(axis);
  }
  return axes;
}
}  // namespace

void TEV_AXIS_ENTITY::RelinkNodes() {
  if (drawing) RelinkAgainst(AxesOfDrawing(*drawing));
}

void TEV_AXIS_ENTITY::RelinkAgainst(const std::vector<TEV_AXIS_ENTITY*>& axes) {
  // Leave the nodes of the old crossings; those still crossed take the
  // axis back below.
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this);
  nodeIds.clear();
  if (!drawing) return;
  GeoSegment2 own;
  GetSegment(&own);
  for (TEV_AXIS_ENTITY* other : axes) {
    if (other == this) continue;
    GeoSegment2 theirs;
    GeoPoint2 p;
    other->GetSegment(&theirs);
    if (!GeoCrossSegments(own, theirs, &p)) continue;
    TEV_NODE* node = drawing->FindOrAddNode(p.x, p.y);
    if (!node) continue;
    // Not AddNode: its search of the node ids grows with the square of an
    // axis's crossings. A node holds the axis once: where three axes meet.
    if (!node->Holds(handle)) {
      nodeIds.push_back(node->number);
      node->Attach(this);
    }
    node->ClearDefiningEntities();  // records the node in an open edit
    node->firstDefining = handle;
    node->secondDefining = other->handle;
  }
}

void TevRelinkAxes(TevDrawing& drawing) {
  const std::vector<TEV_AXIS_ENTITY*> axes = AxesOfDrawing(drawing);
  for (TEV_AXIS_ENTITY* axis : axes) axis->RelinkAgainst(axes);
}
