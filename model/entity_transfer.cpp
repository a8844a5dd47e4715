#include "model/entity_transfer.h"

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_dependents.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/node.h"
#include "model/node_references.h"
#include "model/regeneration.h"

TEV_ENTITY* TevCopyFor(const TEV_ENTITY& entity, TevDrawing* target) {
  TevDrawing* source = entity.drawing;
  if (!source) return entity.Clone();
  int32_t before[TEV_NAME_COUNTER_COUNT];
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) before[i] = source->NamingCounter(i);
  TEV_ENTITY* copy = entity.Clone();
  for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) {
    int32_t taken = source->NamingCounter(i) - before[i];
    source->SetNamingCounter(i, before[i]);
    if (target) target->SetNamingCounter(i, target->NamingCounter(i) + taken);
  }
  return copy;
}

std::vector<TEV_ENTITY*> TevEntityTransfer::Run(const std::vector<const TEV_ENTITY*>& entities) {
  for (const TEV_ENTITY* entity : entities) sources_.insert(entity->handle);
  for (const TEV_ENTITY* entity : entities) MapNodes(*entity);
  std::vector<TEV_ENTITY*> added, duplicates;
  for (const TEV_ENTITY* entity : entities) {
    int32_t counters[TEV_NAME_COUNTER_COUNT];
    for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) counters[i] = target_.NamingCounter(i);
    TEV_ENTITY* copy = MakeCopy(*entity);
    TEV_ENTITY* kept = copy->AddToDrawing(&target_);
    handles_[entity->handle] = kept->handle;
    if (kept == copy) {
      added.push_back(copy);
    } else {
      // A copy refused takes no name in the target.
      for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) target_.SetNamingCounter(i, counters[i]);
      duplicates.push_back(kept);
      delete copy;
    }
  }
  if (edit_ && !duplicates.empty()) edit_->Change(duplicates);
  // Only now are all the copies' handles known.
  for (TEV_ENTITY* copy : added) {
    copy->children = MappedHandles(copy->children);
    copy->parents = MappedHandles(copy->parents);
  }
  CopyNodeLinks();
  // Every copy stands in the target before any joins: a join looks at all
  // the members at its node.
  for (TEV_ENTITY* copy : added) copy->OnAdded();
  for (TEV_ENTITY* copy : added)
    if (TevEntityOnNodes* on = copy->OnNodes()) on->RelinkNodes();
  // A kind relinks at its own nodes only: a member already there that now
  // meets a third one at its corner keeps its old mitre until the joins
  // around are rebuilt.
  if (target_.IsStory()) TevRegenerateAroundNodes(target_, TouchedNodes(added));
  for (TEV_ENTITY* copy : added) copy->ComputeExtents();
  return added;
}

std::vector<TEV_NODE*> TevEntityTransfer::TouchedNodes(const std::vector<TEV_ENTITY*>& added) const {
  std::vector<TEV_NODE*> touched;
  for (const auto& pair : nodePairs_) touched.push_back(pair.second);
  // Nodes a kind found for itself (a slab's anchors) count as well.
  for (const TEV_ENTITY* copy : added)
    for (int i = 0; i < static_cast<int>(copy->nodeIds.size()); ++i)
      if (TEV_NODE* node = copy->GetNode(i)) touched.push_back(node);
  return touched;
}

void TevEntityTransfer::MapNodes(const TEV_ENTITY& entity) {
  for (int i = 0; i < static_cast<int>(entity.nodeIds.size()); ++i) {
    const TEV_NODE* node = entity.GetNode(i);
    if (!node || nodes_.count(node->number)) continue;
    const GeoPoint2 to = map_.Apply(GeoPoint2{node->x, node->y});
    TEV_NODE* there = target_.FindOrAddNode(to.x, to.y);
    nodes_[node->number] = there;
    nodePairs_.emplace_back(node, there);
  }
}

TEV_ENTITY* TevEntityTransfer::MakeCopy(const TEV_ENTITY& entity) {
  TEV_ENTITY* copy = TevCopyFor(entity, &target_);
  copy->drawing = &target_;
  copy->AssignHandle();
  // A number of no copied node would name some other node of the target.
  for (int32_t& id : copy->nodeIds) {
    auto found = nodes_.find(id);
    id = found != nodes_.end() ? found->second->number : 0;
  }
  RenumberReferences(*copy);
  // An entity following a host copied too goes as far as the host takes it.
  TevTransformEntity(*copy, map_, TevFollowsCarriedHost(entity, sources_));
  return copy;
}

void TevEntityTransfer::RenumberReferences(TEV_ENTITY& copy) const {
  auto* references = dynamic_cast<TevNodeReferences*>(&copy);
  if (!references) return;
  // Through marks no node has, so a new number that equals another old one
  // is not renumbered again.
  std::vector<std::pair<int32_t, int32_t>> marked;
  for (const auto& [from, node] : nodes_) {
    if (!references->RefersToNode(from)) continue;
    int32_t mark = -1 - static_cast<int32_t>(marked.size());
    references->ReplaceNodeReference(from, mark);
    marked.emplace_back(mark, node->number);
  }
  for (const auto& [mark, to] : marked) references->ReplaceNodeReference(mark, to);
}

std::vector<int32_t> TevEntityTransfer::MappedHandles(std::span<const int32_t> handles) const {
  std::vector<int32_t> mapped;
  for (int32_t handle : handles) {
    auto found = handles_.find(handle);
    if (found == handles_.end()) continue;  // an entity left behind
    bool listed = false;
    for (int32_t h : mapped) listed = listed || h == found->second;
    if (!listed) mapped.push_back(found->second);
  }
  return mapped;
}

void TevEntityTransfer::CopyNodeLinks() {
  for (const auto& [from, to] : nodePairs_) {
    for (int list = 0; list < TEV_NODE_LIST_COUNT; ++list)
      for (int32_t handle : from->HandlesCopy(list))  // to may be from
        if (TEV_ENTITY* entity = Mapped(handle)) to->Attach(entity);
    // A node that stood in the target already keeps its own.
    if (to->firstDefining || to->secondDefining) continue;
    if (TEV_ENTITY* first = Mapped(from->firstDefining)) to->firstDefining = first->handle;
    if (TEV_ENTITY* second = Mapped(from->secondDefining)) to->secondDefining = second->handle;
  }
}

TEV_ENTITY* TevEntityTransfer::Mapped(int32_t handle) const {
  auto found = handles_.find(handle);
  return found != handles_.end() ? target_.GetEntityById(found->second) : nullptr;
}
