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
#include <cstdint>

#include "core/list.h"
#include "core/segment_record.h"

class TevOutlineSlots {
 public:
  static constexpr int kMaxPieces = 6;

  TevOutlineSlots() = default;
  ~TevOutlineSlots() { Drop(); }
  TevOutlineSlots(const TevOutlineSlots&) = delete;
  TevOutlineSlots& operator=(const TevOutlineSlots&) = delete;

  // Lays the list out as the pieces, in their order, with flag 1: in place
  // when the slots hold a layout of the same key and count that nobody else
  // changed, else over the list's records (the parked ones freed). The
  // cursor ends on the tail either way.
  void Refill(TevList* list, int key, const TevSegmentRecord* pieces, int count);
  // Whether the places hold for the list.
  bool Current(const TevList* list) const { return valid_ && list->changes == seen_; }
  int Count() const { return count_; }
  // The piece of slot i while linked, else null.
  TevSegmentRecord* Piece(int i) const {
    return linked_[i] ? records_[i] : nullptr;
  }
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
  // Unlinks every linked piece of the side and keeps it for the next
  // Refill; whether there was one. The slots must be current.
  bool Park(TevList* list, int side);

 private:
  void Drop();
  void Restore(TevList* list);
  // Takes the list's nodes, in order, as the slots of the key.
  void Adopt(TevList* list, int key, int count);

  TevListNode* nodes_[kMaxPieces] = {};
  TevSegmentRecord* records_[kMaxPieces] = {};  // the nodes' items: one load fewer per piece
  std::int32_t sides_[kMaxPieces] = {};
  bool linked_[kMaxPieces] = {};
  int count_ = 0;
  int key_ = -1;
  bool valid_ = false;
  std::uint32_t seen_ = 0;
};
