#pragma once
// The places of a drawing's entities in its list, found without a walk:
// each entity carries an order that rises along the list, and a tree of
// counts over the orders (a binary indexed tree) tells how many entities
// stand before one. An entity appended takes the next order; one taken out
// leaves its order empty, and the orders are numbered again once the empty
// ones outnumber the entities. A change made behind it (entities put back
// in the middle of the list, the list sorted) is noticed by the list's
// change count and the list is numbered again on the next question.
#include <cstdint>
#include <vector>

#include "core/list.h"

class TEV_ENTITY;

class TevEntityPlaces {
 public:
  explicit TevEntityPlaces(TevList* entities) : list_(entities) {}

  // Tells of an entity just appended at the tail or taken out;
  // changesBefore is the list's change count before that.
  void Appended(TEV_ENTITY& entity, uint32_t changesBefore);
  void Removed(TEV_ENTITY& entity, uint32_t changesBefore);
  // The place (from 0) of an entity known to stand in the list.
  int PlaceOf(const TEV_ENTITY& entity);
  // Numbers the list again now when it changed behind the orders.
  void CatchUp() {
    if (!Current(list_->changes)) Renumber();
  }

 private:
  bool Current(uint32_t changes) const { return valid_ && seen_ == changes; }
  void Renumber();
  // The tree's sum over the orders 1 .. order.
  int32_t Prefix(uint32_t order) const;
  void AddAt(uint32_t order, int32_t by);

  TevList* list_;
  std::vector<int32_t> tree_{0};  // from 1: tree_[i] sums (i - lowbit(i), i]
  int32_t count_ = 0;
  uint32_t seen_ = 0;  // the list's change count the orders match
  bool valid_ = false;
};
