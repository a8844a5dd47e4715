// The whole-drawing rebuild: every node and entity derives its geometry
// again, in the order in which each step's results feed the next, and the
// window shows the result.
#include <functional>

#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/foundation_steps.h"
#include "model/node.h"
#include "view/graph_window.h"

namespace {

std::function<void()>& DrawingChangedListener() {
  static std::function<void()> listener;
  return listener;
}

template <class Item, class Visit>
void ForEach(TevList* list, Visit visit) {
  for (TevListNode* n = list->head; n; n = n->next) visit(static_cast<Item*>(n->item));
}

}  // namespace

void CTevGraphWindow::SetDrawingChangedListener(std::function<void()> listener) {
  DrawingChangedListener() = std::move(listener);
}

void CTevGraphWindow::Regenerate(TevDrawing& drawing) {
  // A hidden window draws nothing: it never takes a canvas.
  const bool shown = !hidden_;
  if (shown) BeginDraw();
  TevList* entities = drawing.Entities();
  TevList* nodes = drawing.Nodes();
  if (!storyKind_) {
    // A general drawing has no joins: the four entity passes alone.
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) { e->UpdateFromNodes(); });
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) { e->RebuildOutline(); });
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) { e->UpdateFromRelated(); });
  } else {
    ForEach<TEV_NODE>(nodes, [](TEV_NODE* node) { node->PositionFromDefiningEntities(); });
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) {
      e->UpdateFromNodes();
      e->RebuildOutline();
    });
    ForEach<TEV_NODE>(nodes, [](TEV_NODE* node) {
      node->SortByAngle();
      node->JoinMembers();
    });
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) {
      if (e->typeCode != TEV_TYPE_FOUNDATION) return;
      if (auto* steps = dynamic_cast<TevFoundationSteps*>(e)) steps->BuildStepLines();
    });
    ForEach<TEV_NODE>(nodes, [](TEV_NODE* node) { node->TrimAttached(); });
    ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) { e->UpdateFromRelated(); });
  }
  // Last, each entity's own derived geometry, and its box measured again
  // for the pickers and the extents.
  ForEach<TEV_ENTITY>(entities, [](TEV_ENTITY* e) {
    e->Regenerate();
    e->ComputeExtents();
  });
  paintingSuppressed_ = false;
  if (shown && host_) host_->Invalidate();
  // The 3D views of the drawing render again when the program is idle.
  if (DrawingChangedListener()) DrawingChangedListener()();
  if (shown) EndDraw();
}
