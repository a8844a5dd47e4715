#pragma once
// The places of a drawing's entities in its list, found without a walk:
// each entity carries an order that rises along the list, and a tree of
// counts over the orders (a binary indexed tree) tells how many entities
// stand before one. An entity appended takes the next order; one put in
// the middle takes an empty order between its neighbours' (an undo puts an
// entity back where one was taken out), and the list is numbered again
// when there is none; one taken out leaves its order empty, and the orders
// are numbered again once the empty ones outnumber the entities. A change
// made behind it (entities linked in by the list routines, the list
// sorted) is noticed by the list's change count and the list is numbered
// again on the next question. Each numbering is counted, so what keeps
// orders beside it knows when they all moved.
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
  // Tells of the entity of the list node just linked in anywhere.
  void Inserted(TevListNode& node, uint32_t changesBefore);
  // The place (from 0) of an entity known to stand in the list.
  int PlaceOf(const TEV_ENTITY& entity);
  // The list node at the place (from 0), or null beyond the list; found
  // through the tree, without a walk.
  TevListNode* NodeAt(int place);
  // How many times the list was numbered; the orders of the entities
  // standing in it change only then.
  uint64_t Numbering() const { return numbering_; }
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
  std::vector<TevListNode*> nodes_{nullptr};  // by order; null where empty
  int32_t count_ = 0;
  uint64_t numbering_ = 0;
  uint32_t seen_ = 0;  // the list's change count the orders match
  bool valid_ = false;
};
