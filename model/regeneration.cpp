#include "model/regeneration.h"

#include <algorithm>

#include "core/list.h"
#include "model/drawing.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/entity_registry.h"
#include "model/foundation_steps.h"
#include "model/node.h"

namespace {

template <typename Step>
void ForEachEntity(TevDrawing& drawing, Step step) {
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) step(*static_cast<TEV_ENTITY*>(n->item));
}

// An entity on nodes takes its points from them.
void FollowNodes(TEV_ENTITY& e) {
  if (TevEntityOnNodes* on = e.OnNodes()) on->UpdateFromNodes();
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
    FollowNodes(e);
    e.RebuildOutline();
  });
  scope.EachNode([](TEV_NODE& node) { node.SortAndJoinMembers(); });
  scope.EachEntity([](TEV_ENTITY& e) {
    if (!TevKindFact(e, &TevKindCode::stepLines, false)) return;
    if (auto* steps = dynamic_cast<TevFoundationSteps*>(&e)) steps->BuildStepLines();
  });
  scope.EachNode([](TEV_NODE& node) { node.TrimAttached(); });
}

// Last, each entity's own derived geometry, and its box measured again for
// the pickers and the extents; noted for those whose kind measures
// without telling the drawing (what follows the boxes takes it in).
template <class Scope>
void RelatedAndOwn(const Scope& scope) {
  scope.EachEntity([](TEV_ENTITY& e) { e.UpdateFromRelated(); });
  scope.EachEntity([](TEV_ENTITY& e) {
    e.Regenerate();
    e.ComputeExtents();
    if (e.drawing) e.drawing->NoteMeasured(e);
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

// Numbers of nodes or handles of entities, sorted and each once after
// Settle; kept in vectors, so an edit's regeneration takes a few blocks
// rather than one per member.
using TevIdList = std::vector<int32_t>;

void Settle(TevIdList& ids) {
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

// The handles of every entity attached to the node.
void AddAttached(const TEV_NODE& node, TevIdList& handles) {
  for (int i = 0; i < TEV_NODE_LIST_COUNT; ++i)
    for (int32_t handle : node.ListedHandles(i)) handles.push_back(handle);
}

void AddNodesOf(const TevDrawing& drawing, const TevIdList& handles, TevIdList& nodes) {
  for (int32_t handle : handles)
    if (TEV_ENTITY* e = drawing.GetEntityById(handle)) nodes.insert(nodes.end(), e->nodeIds.begin(), e->nodeIds.end());
  Settle(nodes);
}

void AddAttachedAll(const TevDrawing& drawing, const TevIdList& nodes, TevIdList& handles) {
  for (int32_t number : nodes)
    if (TEV_NODE* node = drawing.GetNodeById(number)) AddAttached(*node, handles);
  Settle(handles);
}

// An opening's cut in its wall goes only with the wall's outline built
// afresh: the parents of what cuts them change with it.
void AddCutParents(const TevDrawing& drawing, TevIdList& handles) {
  for (size_t i = 0, n = handles.size(); i < n; ++i) {
    TEV_ENTITY* e = drawing.GetEntityById(handles[i]);
    if (e && TevKindFact(*e, &TevKindCode::cutsParents, false))
      handles.insert(handles.end(), e->parents.begin(), e->parents.end());
  }
}

// Slabs and dimensions hang on their parents: they follow them.
void AddRelated(const TevDrawing& drawing, TevIdList& handles) {
  for (size_t i = 0, n = handles.size(); i < n; ++i)
    if (TEV_ENTITY* e = drawing.GetEntityById(handles[i])) {
      handles.insert(handles.end(), e->children.begin(), e->children.end());
      handles.insert(handles.end(), e->parents.begin(), e->parents.end());
    }
  Settle(handles);
}

RegenerationScope ScopeOf(const TevDrawing& drawing, const TevIdList& nodes, const TevIdList& handles) {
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
  ForEachEntity(drawing, FollowNodes);
  ForEachEntity(drawing, [](TEV_ENTITY& e) { e.RebuildOutline(); });
  RelatedAndOwn(WholeDrawing{drawing});
}

void TevRegenerateAround(TevDrawing& drawing, const std::vector<int32_t>& nodes,
                         const std::vector<int32_t>& handles) {
  // Changed: the entities named and those at the nodes named.
  TevIdList changed(handles.begin(), handles.end());
  AddCutParents(drawing, changed);
  TevIdList near(nodes.begin(), nodes.end());
  Settle(near);
  AddAttachedAll(drawing, near, changed);
  // Their nodes join again, so every member there is built again; its own
  // far nodes join again too, where nothing else changed.
  AddNodesOf(drawing, changed, near);
  TevIdList rebuilt = changed;
  AddAttachedAll(drawing, near, rebuilt);
  TevIdList joined = near;
  AddNodesOf(drawing, rebuilt, joined);
  if (!drawing.IsStory()) {
    RegenerationScope scope = ScopeOf(drawing, {}, rebuilt);
    scope.EachEntity(FollowNodes);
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
