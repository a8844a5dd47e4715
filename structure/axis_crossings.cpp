// The story nodes at the crossings of axes. Only the axes are walked: a
// story holds far more walls than axes. A crossing that still lies at the
// node it had keeps that node, so a relink of an unchanged grid searches
// none of the story's nodes.
#include <vector>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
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

// The node of the last relink at p: the one after the last reused, or the
// one after that (a crossing gone); null when neither lies there. Advances
// next past it.
TEV_NODE* AxisPreviousNodeAt(const std::vector<TEV_NODE*>& previous, size_t& next, const GeoPoint2& p) {
  for (size_t k = next; k < previous.size() && k < next + 2; ++k) {
    const TEV_NODE& node = *previous[k];
    if (node.active && GeoTolEqual(node.x, p.x) && GeoTolEqual(node.y, p.y)) {
      next = k + 1;
      return previous[k];
    }
  }
  return nullptr;
}
}  // namespace

void TEV_AXIS_ENTITY::RelinkNodes() {
  if (drawing) RelinkAgainst(AxesOfDrawing(*drawing));
}

void TEV_AXIS_ENTITY::RelinkAgainst(const std::vector<TEV_AXIS_ENTITY*>& axes) {
  // Leave the nodes of the old crossings; those still crossed take the
  // axis back below.
  std::vector<TEV_NODE*> previous;
  previous.reserve(nodeIds.size());
  for (int i = 0; i < static_cast<int>(nodeIds.size()); ++i)
    if (TEV_NODE* node = GetNode(i)) node->Detach(this), previous.push_back(node);
  nodeIds.clear();
  size_t next = 0;
  if (!drawing) return;
  GeoSegment2 own;
  GetSegment(&own);
  for (TEV_AXIS_ENTITY* other : axes) {
    if (other == this) continue;
    GeoSegment2 theirs;
    GeoPoint2 p;
    other->GetSegment(&theirs);
    if (!GeoCrossSegments(own, theirs, &p)) continue;
    TEV_NODE* node = AxisPreviousNodeAt(previous, next, p);
    if (!node) node = drawing->FindOrAddNode(p.x, p.y);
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
