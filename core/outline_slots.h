#pragma once
// Direct places of an outline list's pieces, kept beside the list by a
// member that lays its outline out the same way each time (a wall: start
// cap, right face, end cap, left face). The joins then reach a face or a cap
// without walking the list, a removed cap is parked (unlinked, node and
// record kept) rather than freed, and the next build links the parked caps
// back and writes every piece in place: a member built again takes and frees
// no blocks and its pieces stay where the first build put them.
//
// The places hold only while the list's change count is the one the slots
// last saw: anyone else who inserts or removes a piece (an opening's cut, a
// column's clip) makes them stale, and the next Refill lays the list out
// afresh over its records as TevSegmentRefill does.
//
// N is the most pieces the layouts hold: every member keeps a set, so the
// slots are sized to the layout (a wall's body 4, its plaster strips 6).
#include <cstdint>

#include "core/list.h"
#include "core/segment_record.h"

template <int N>
class TevOutlineSlots {
 public:
  TevOutlineSlots() = default;
  ~TevOutlineSlots() { Drop(); }
  TevOutlineSlots(const TevOutlineSlots&) = delete;
  TevOutlineSlots& operator=(const TevOutlineSlots&) = delete;

  // Lays the list out as the pieces, in their order, with flag 1: in place
  // when the slots hold a layout of the same key and count that nobody else
  // changed, else over the list's records (the parked ones freed). The
  // cursor ends on the tail either way. key: 0 to 127.
  void Refill(TevList* list, int key, const TevSegmentRecord* pieces, int count) {
    if (count <= N && Current(list) && key == key_ && count == count_) {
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
      TevSegmentRefill refill(list);
      for (int i = 0; i < count; ++i) refill.Put(pieces[i].x1, pieces[i].y1, pieces[i].x2, pieces[i].y2, pieces[i].colour);
    }
    Adopt(list, key, count);
  }
  // Whether the places hold for the list.
  bool Current(const TevList* list) const { return valid_ && list->changes == seen_; }
  int Count() const { return count_; }
  // The piece of slot i while linked, else null.
  TevSegmentRecord* Piece(int i) const { return linked_[i] ? records_[i] : nullptr; }
  // The side the slot's piece was written with.
  int Side(int i) const { return sides_[i]; }
  // Visits the list's pieces in order: through the slots while they hold,
  // else by walking the list.
  template <class Visit>
  void ForEach(const TevList* list, Visit visit) const {
    if (Current(list)) {
      for (int i = 0; i < count_; ++i)
        if (linked_[i]) visit(*records_[i]);
      return;
    }
    for (const TevListNode* n = list->head; n; n = n->next) visit(*static_cast<const TevSegmentRecord*>(n->item));
  }
  // Asks the processor for the pieces and their links ahead of a join that
  // will read them, so the misses of several members overlap.
  void Prefetch() const {
    for (int i = 0; i < count_; ++i) {
      __builtin_prefetch(records_[i]);
      __builtin_prefetch(nodes_[i]);
    }
  }
  // Unlinks every linked piece of the side and keeps it for the next
  // Refill; whether there was one. The slots must be current.
  bool Park(TevList* list, int side) {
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

 private:
  // Frees the parked pieces and forgets the layout; the linked ones are
  // the list's.
  void Drop() {
    for (int i = 0; i < count_; ++i)
      if (valid_ && !linked_[i]) {
        TevFreeSegmentRecord(records_[i]);
        ListFreeDetachedNode(nodes_[i]);
      }
    count_ = 0;
    key_ = -1;
    valid_ = false;
  }
  // Links the parked pieces back, each after the slot before it.
  void Restore(TevList* list) {
    TevListNode* before = nullptr;
    for (int i = 0; i < count_; ++i) {
      if (!linked_[i]) {
        ListAttachNode(list, before, nodes_[i]);
        linked_[i] = true;
      }
      before = nodes_[i];
    }
  }
  // Takes the list's nodes, in order, as the slots of the key.
  void Adopt(TevList* list, int key, int count) {
    if (count > N || ListCount(list) != count) return;  // memory ran out: the list is walked
    int i = 0;
    for (TevListNode* n = list->head; n; n = n->next, ++i) {
      nodes_[i] = n;
      records_[i] = static_cast<TevSegmentRecord*>(n->item);
      linked_[i] = true;
      sides_[i] = static_cast<std::int8_t>(records_[i]->colour);
    }
    count_ = static_cast<std::int8_t>(count);
    key_ = static_cast<std::int8_t>(key);
    seen_ = list->changes;
    valid_ = true;
  }

  TevListNode* nodes_[N] = {};
  TevSegmentRecord* records_[N] = {};  // the nodes' items: one load fewer per piece
  std::int8_t sides_[N] = {};
  bool linked_[N] = {};
  std::int8_t count_ = 0;
  std::int8_t key_ = -1;
  bool valid_ = false;
  std::uint32_t seen_ = 0;
};
