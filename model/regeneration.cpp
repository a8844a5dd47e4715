#include "model/regeneration.h"

#include <unordered_set>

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
template <typename EachEntity>
void RelatedAndOwn(EachEntity eachEntity) {
  eachEntity([](TEV_ENTITY& e) { e.UpdateFromRelated(); });
  eachEntity([](TEV_ENTITY& e) {
    e.Regenerate();
    e.ComputeExtents();
  });
}

// The steps of a story's rebuild, each over all the entities (nodes) that
// eachEntity (eachNode) hands its step.
template <typename EachEntity, typename EachNode>
void StorySteps(EachEntity eachEntity, EachNode eachNode) {
  eachNode([](TEV_NODE& node) { node.PositionFromDefiningEntities(); });
  eachEntity([](TEV_ENTITY& e) {
    e.UpdateFromNodes();
    e.RebuildOutline();
  });
  eachNode([](TEV_NODE& node) {
    node.SortByAngle();
    node.JoinMembers();
  });
  eachEntity([](TEV_ENTITY& e) {
    if (!TevKindFact(e, &TevKindCode::stepLines, false)) return;
    if (auto* steps = dynamic_cast<TevFoundationSteps*>(&e)) steps->BuildStepLines();
  });
  eachNode([](TEV_NODE& node) { node.TrimAttached(); });
  RelatedAndOwn(eachEntity);
}

template <typename T>
void AddOnce(std::vector<T*>& items, std::unordered_set<T*>& seen, T* item) {
  if (item && seen.insert(item).second) items.push_back(item);
}

// The entities attached to the nodes, each once.
std::vector<TEV_ENTITY*> AttachedEntities(const TevDrawing& drawing, const std::vector<TEV_NODE*>& nodes) {
  std::vector<TEV_ENTITY*> entities;
  std::unordered_set<TEV_ENTITY*> seen;
  for (const TEV_NODE* node : nodes)
    for (int list = 0; list < TEV_NODE_LIST_COUNT; ++list)
      for (TevListNode* n = node->ListByIndex(list)->head; n; n = n->next)
        AddOnce(entities, seen, drawing.GetEntityById(*static_cast<const int32_t*>(n->item)));
  return entities;
}

}  // namespace

void TevRegenerateStory(TevDrawing& drawing) {
  StorySteps([&drawing](auto step) { ForEachEntity(drawing, step); },
             [&drawing](auto step) { ForEachNode(drawing, step); });
}

void TevRegenerateAroundNodes(TevDrawing& drawing, const std::vector<TEV_NODE*>& nodes) {
  const std::vector<TEV_ENTITY*> entities = AttachedEntities(drawing, nodes);
  std::vector<TEV_NODE*> around;
  std::unordered_set<TEV_NODE*> seen;
  for (TEV_NODE* node : nodes) AddOnce(around, seen, node);
  for (TEV_ENTITY* e : entities)
    for (int i = 0; i < static_cast<int>(e->nodeIds.size()); ++i) AddOnce(around, seen, e->GetNode(i));
  StorySteps([&entities](auto step) { for (TEV_ENTITY* e : entities) step(*e); },
             [&around](auto step) { for (TEV_NODE* node : around) step(*node); });
}

void TevRegenerateGeneralDrawing(TevDrawing& drawing) {
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.UpdateFromNodes(); });
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.RebuildOutline(); });
  RelatedAndOwn([&drawing](auto step) { ForEachEntity(drawing, step); });
}
