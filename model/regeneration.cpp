#include "model/regeneration.h"

#include <algorithm>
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

// The passes over a set of nodes and a set of entities, each in list order.
struct RegenerationScope {
  std::vector<TEV_NODE*> nodes;
  std::vector<TEV_ENTITY*> entities;

  template <typename Step>
  void EachNode(Step step) const {
    for (TEV_NODE* node : nodes) step(*node);
  }
  template <typename Step>
  void EachEntity(Step step) const {
    for (TEV_ENTITY* entity : entities) step(*entity);
  }
};

template <class Scope>
void StoryPasses(const Scope& scope) {
  scope.EachNode([](TEV_NODE& node) { node.PositionFromDefiningEntities(); });
  scope.EachEntity([](TEV_ENTITY& e) {
    e.UpdateFromNodes();
    e.RebuildOutline();
  });
  scope.EachNode([](TEV_NODE& node) {
    node.SortByAngle();
    node.JoinMembers();
  });
  scope.EachEntity([](TEV_ENTITY& e) {
    if (!TevKindFact(e, &TevKindCode::stepLines, false)) return;
    if (auto* steps = dynamic_cast<TevFoundationSteps*>(&e)) steps->BuildStepLines();
  });
  scope.EachNode([](TEV_NODE& node) { node.TrimAttached(); });
}

// Last, each entity's own derived geometry, and its box measured again for
// the pickers and the extents.
template <class Scope>
void RelatedAndOwn(const Scope& scope) {
  scope.EachEntity([](TEV_ENTITY& e) { e.UpdateFromRelated(); });
  scope.EachEntity([](TEV_ENTITY& e) {
    e.Regenerate();
    e.ComputeExtents();
  });
}

struct WholeDrawing {
  TevDrawing& drawing;
  template <typename Step>
  void EachNode(Step step) const {
    ForEachNode(drawing, step);
  }
  template <typename Step>
  void EachEntity(Step step) const {
    ForEachEntity(drawing, step);
  }
};

// The handles of every entity attached to the node.
void AddAttached(const TEV_NODE& node, std::unordered_set<int32_t>& handles) {
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    for (int32_t handle : node.ListedHandles(i)) handles.insert(handle);
}

void AddNodesOf(const TevDrawing& drawing, const std::unordered_set<int32_t>& handles,
                std::unordered_set<int32_t>& nodes) {
  for (int32_t handle : handles)
    if (TEV_ENTITY* e = drawing.GetEntityById(handle)) nodes.insert(e->nodeIds.begin(), e->nodeIds.end());
}

void AddAttachedAll(const TevDrawing& drawing, const std::unordered_set<int32_t>& nodes,
                    std::unordered_set<int32_t>& handles) {
  for (int32_t number : nodes)
    if (TEV_NODE* node = drawing.GetNodeById(number)) AddAttached(*node, handles);
}

// Slabs and dimensions hang on their parents: they follow them.
void AddRelated(const TevDrawing& drawing, std::unordered_set<int32_t>& handles) {
  std::vector<int32_t> related;
  for (int32_t handle : handles)
    if (TEV_ENTITY* e = drawing.GetEntityById(handle)) {
      related.insert(related.end(), e->children.begin(), e->children.end());
      related.insert(related.end(), e->parents.begin(), e->parents.end());
    }
  handles.insert(related.begin(), related.end());
}

RegenerationScope ScopeOf(const TevDrawing& drawing, const std::unordered_set<int32_t>& nodes,
                          const std::unordered_set<int32_t>& handles) {
  RegenerationScope scope;
  for (int32_t number : nodes)
    if (TEV_NODE* node = drawing.GetNodeById(number)) scope.nodes.push_back(node);
  for (int32_t handle : handles)
    if (TEV_ENTITY* e = drawing.GetEntityById(handle)) scope.entities.push_back(e);
  std::sort(scope.nodes.begin(), scope.nodes.end(), [](TEV_NODE* a, TEV_NODE* b) { return a->order < b->order; });
  std::sort(scope.entities.begin(), scope.entities.end(),
            [](TEV_ENTITY* a, TEV_ENTITY* b) { return a->handle < b->handle; });
  return scope;
}

}  // namespace

void TevRegenerateStory(TevDrawing& drawing) {
  WholeDrawing whole{drawing};
  StoryPasses(whole);
  RelatedAndOwn(whole);
}

void TevRegenerateGeneralDrawing(TevDrawing& drawing) {
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.UpdateFromNodes(); });
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.RebuildOutline(); });
  RelatedAndOwn(WholeDrawing{drawing});
}

void TevRegenerateAround(TevDrawing& drawing, const std::vector<int32_t>& nodes,
                         const std::vector<int32_t>& handles) {
  // Changed: the entities named and those at the nodes named.
  std::unordered_set<int32_t> changed(handles.begin(), handles.end());
  std::unordered_set<int32_t> near(nodes.begin(), nodes.end());
  AddAttachedAll(drawing, near, changed);
  // Their nodes join again, so every member there is built again; its own
  // far nodes join again too, where nothing else changed.
  AddNodesOf(drawing, changed, near);
  std::unordered_set<int32_t> rebuilt = changed;
  AddAttachedAll(drawing, near, rebuilt);
  std::unordered_set<int32_t> joined = near;
  AddNodesOf(drawing, rebuilt, joined);
  if (!drawing.IsStory()) {
    RegenerationScope scope = ScopeOf(drawing, {}, rebuilt);
    scope.EachEntity([](TEV_ENTITY& e) { e.UpdateFromNodes(); });
    scope.EachEntity([](TEV_ENTITY& e) { e.RebuildOutline(); });
    RelatedAndOwn(scope);
    return;
  }
  RegenerationScope scope = ScopeOf(drawing, joined, rebuilt);
  StoryPasses(scope);
  AddRelated(drawing, rebuilt);
  RelatedAndOwn(ScopeOf(drawing, {}, rebuilt));
}

void TevRegenerateAroundNodes(TevDrawing& drawing, const std::vector<TEV_NODE*>& nodes) {
  std::vector<int32_t> numbers;
  for (const TEV_NODE* node : nodes)
    if (node) numbers.push_back(node->number);
  TevRegenerateAround(drawing, numbers, {});
}
