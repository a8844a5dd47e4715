/*
 * Lays out an outline list and remembers its nodes so that the next build can reuse them. Refill
 * either overwrites the remembered records, after Restore relinks what Park took out, or drops the
 * slots, refills the list and lets Adopt record the new nodes. Each path that keeps the slots ends
 * by copying the list's change count into seen_, on which the next in-place build depends.
 */
#include "core/outline_slots.h"

void TevOutlineSlots::Refill(TevList* list, int key, const TevSegmentRecord* pieces, int count) {
  if (Current(list) && key == key_ && count == count_) {
    Restore(list);
    for (int i = 0; i < count; ++i) {
      *records_[i] = pieces[i];
      records_[i]->flag = 1;
    }
    ListSeek(list, TEV_LIST_TAIL);
    seen_ = list->changes;
    return;
  }
  Drop();
  {
    // The inner block ends refill's lifetime before Adopt reads the list's nodes.
    TevSegmentRefill refill(list);
    for (int i = 0; i < count; ++i) refill.Put(pieces[i].x1, pieces[i].y1, pieces[i].x2, pieces[i].y2, pieces[i].colour);
  }
  Adopt(list, key, count);
}

void TevOutlineSlots::Adopt(TevList* list, int key, int count) {
  // Stays false on the early return, so the next Refill takes the full path.
  valid_ = false;
  if (count > kMaxPieces || ListCount(list) != count) return;  // memory ran out: walk the list
  int i = 0;
  for (TevListNode* n = list->head; n; n = n->next, ++i) {
    nodes_[i] = n;
    records_[i] = static_cast<TevSegmentRecord*>(n->item);
    linked_[i] = true;
    sides_[i] = records_[i]->colour;
  }
  count_ = count;
  key_ = key;
  seen_ = list->changes;
  valid_ = true;
}

bool TevOutlineSlots::Park(TevList* list, int side) {
  bool parked = false;
  for (int i = 0; i < count_; ++i) {
    if (!linked_[i] || sides_[i] != side) continue;
    ListDetachNode(list, nodes_[i]);
    linked_[i] = false;
    parked = true;
  }
  seen_ = list->changes;
  return parked;
}

void TevOutlineSlots::Restore(TevList* list) {
  TevListNode* before = nullptr;  // the slot linked last: the new one goes after it
  for (int i = 0; i < count_; ++i) {
    if (!linked_[i]) {
      ListAttachNode(list, before, nodes_[i]);
      linked_[i] = true;
    }
    before = nodes_[i];
  }
}

void TevOutlineSlots::Drop() {
  for (int i = 0; i < count_; ++i) {
    // Linked pieces belong to the list; only parked ones are freed here.
    if (valid_ && !linked_[i]) {
      TevFreeSegmentRecord(records_[i]);
      ListFreeDetachedNode(nodes_[i]);
    }
    linked_[i] = false;
    nodes_[i] = nullptr;
    records_[i] = nullptr;
  }
  count_ = 0;
  key_ = -1;
  valid_ = false;
}
