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
  for (TevListNode* n = list_->head; n; n = n->next) static_cast<TEV_ENTITY*>(n->item)->order = ++order;
  // Every order holds one entity: each cell counts the span it covers.
  tree_.resize(order + 1);
  for (uint32_t i = 1; i <= order; ++i) tree_[i] = static_cast<int32_t>(LowBit(i));
  count_ = static_cast<int32_t>(order);
  seen_ = list_->changes;
  valid_ = true;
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
  entity.order = order;
  ++count_;
  seen_ = list_->changes;
}

void TevEntityPlaces::Removed(TEV_ENTITY& entity, uint32_t changesBefore) {
  if (!Current(changesBefore)) return;
  AddAt(entity.order, -1);
  entity.order = 0;
  --count_;
  seen_ = list_->changes;
}

int TevEntityPlaces::PlaceOf(const TEV_ENTITY& entity) {
  CatchUp();
  return Prefix(entity.order - 1);
}
