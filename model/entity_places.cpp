#include "model/entity_places.h"

#include "model/entity.h"

namespace {

uint32_t LowBit(uint32_t i) { return i & (~i + 1); }

}  // namespace

int32_t TevEntityPlaces::Prefix(uint32_t order) const {
  int32_t sum = 0;
  for (uint32_t i = order; i > 0; i -= LowBit(i)) sum += tree_[i];
  return sum;
}

void TevEntityPlaces::AddAt(uint32_t order, int32_t by) {
  for (uint32_t i = order; i < tree_.size(); i += LowBit(i)) tree_[i] += by;
}

void TevEntityPlaces::Renumber() {
  uint32_t order = 0;
  nodes_.assign(1, nullptr);
  for (TevListNode* n = list_->head; n; n = n->next) {
    static_cast<TEV_ENTITY*>(n->item)->order = ++order;
    nodes_.push_back(n);
  }
  // Every order holds one entity: each cell counts the span it covers.
  tree_.resize(order + 1);
  for (uint32_t i = 1; i <= order; ++i) tree_[i] = static_cast<int32_t>(LowBit(i));
  count_ = static_cast<int32_t>(order);
  seen_ = list_->changes;
  valid_ = true;
  ++numbering_;
}

void TevEntityPlaces::Appended(TEV_ENTITY& entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  // Mostly empty orders: numbered again, which costs what the appends
  // since the last numbering did.
  if (tree_.size() > 2 * static_cast<size_t>(count_) + 1024) return Renumber();
  auto order = static_cast<uint32_t>(tree_.size());
  // The new cell sums its span: the entities of the orders before it in
  // the span, and itself.
  tree_.push_back(Prefix(order - 1) - Prefix(order - LowBit(order)) + 1);
  nodes_.push_back(list_->tail);
  entity.order = order;
  ++count_;
  seen_ = list_->changes;
}

void TevEntityPlaces::Removed(TEV_ENTITY& entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  AddAt(entity.order, -1);
  nodes_[entity.order] = nullptr;
  entity.order = 0;
  --count_;
  seen_ = list_->changes;
}

int TevEntityPlaces::PlaceOf(const TEV_ENTITY& entity) {
  CatchUp();
  return Prefix(entity.order - 1);
}

void TevEntityPlaces::Inserted(TevListNode& node, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  auto& entity = *static_cast<TEV_ENTITY*>(node.item);
  if (!node.next) return Appended(entity, changesBefore);
  uint32_t low = node.previous ? static_cast<TEV_ENTITY*>(node.previous->item)->order : 0;
  uint32_t high = static_cast<TEV_ENTITY*>(node.next->item)->order;
  if (high - low < 2) return Renumber();
  // The middle of the gap leaves room on both sides for the next.
  uint32_t order = low + (high - low) / 2;
  AddAt(order, 1);
  nodes_[order] = &node;
  entity.order = order;
  ++count_;
  seen_ = list_->changes;
}

TevListNode* TevEntityPlaces::NodeAt(int place) {
  CatchUp();
  if (place < 0 || place >= count_) return nullptr;
  // Down the tree: the last order whose prefix stays at or below place,
  // then the next one holds the entity.
  uint32_t order = 0;
  int32_t before = place + 1;
  uint32_t step = 1;
  while (step * 2 < tree_.size()) step *= 2;
  for (; step > 0; step /= 2)
    if (order + step < tree_.size() && tree_[order + step] < before) {
      order += step;
      before -= tree_[order];
    }
  return nodes_[order + 1];
}
