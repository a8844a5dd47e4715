#include "model/regeneration.h"

#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/foundation_steps.h"
#include "model/node.h"

namespace {

template <typename Step>
void ForEachEntity(TevDrawing& drawing, Step step) {
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) step(*static_cast<TEV_ENTITY*>(n->item));
}

template <typename Step>
void ForEachNode(TevDrawing& drawing, Step step) {
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) step(*static_cast<TEV_NODE*>(n->item));
}

// Last, each entity's own derived geometry, and its box measured again for
// the pickers and the extents.
void RelatedAndOwn(TevDrawing& drawing) {
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.UpdateFromRelated(); });
  ForEachEntity(drawing, [](TEV_ENTITY& e) {
    e.Regenerate();
    e.ComputeExtents();
  });
}

}  // namespace

void TevRegenerateStory(TevDrawing& drawing) {
  ForEachNode(drawing, [](TEV_NODE& node) { node.PositionFromDefiningEntities(); });
  ForEachEntity(drawing, [](TEV_ENTITY& e) {
    e.UpdateFromNodes();
    e.RebuildOutline();
  });
  ForEachNode(drawing, [](TEV_NODE& node) {
    node.SortByAngle();
    node.JoinMembers();
  });
  ForEachEntity(drawing, [](TEV_ENTITY& e) {
    if (!TevKindFact(e, &TevKindCode::stepLines, false)) return;
    if (auto* steps = dynamic_cast<TevFoundationSteps*>(&e)) steps->BuildStepLines();
  });
  ForEachNode(drawing, [](TEV_NODE& node) { node.TrimAttached(); });
  RelatedAndOwn(drawing);
}

void TevRegenerateGeneralDrawing(TevDrawing& drawing) {
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.UpdateFromNodes(); });
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.RebuildOutline(); });
  RelatedAndOwn(drawing);
}
