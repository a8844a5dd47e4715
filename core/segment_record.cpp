/*
 * Makes, lists and frees pooled segment records. The list nodes carry bare item pointers, so
 * whoever takes a node out must also free the record. A refill overwrites the existing nodes
 * first, appends once they run out, and at the end drops the surplus.
 */
#include "core/segment_record.h"

#include <new>

#include "core/block_pool.h"

TevSegmentRecord* TevNewSegmentRecord() {
  try {
    return new (TevPoolAllocate(sizeof(TevSegmentRecord))) TevSegmentRecord{};
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void TevFreeSegmentRecord(TevSegmentRecord* record) { TevPoolRelease(record, sizeof(TevSegmentRecord)); }

TevSegmentRecord* TevListAddSegment(TevList* list, double x1, double y1, double x2, double y2,
                                    std::int32_t colour) {
  TevSegmentRecord* record = TevNewSegmentRecord();
  if (!record) return nullptr;
  *record = {x1, y1, x2, y2, colour, 1};
  // The list did not take the record, so it still belongs to this function and must go back to the
  // pool.
  if (!ListInsert(list, TEV_LIST_TAIL, record)) {
    TevFreeSegmentRecord(record);
    return nullptr;
  }
  return record;
}

void TevListFreeSegments(TevList* list) {
  while (ListCount(list) > 0) {
    TevFreeSegmentRecord(
        static_cast<TevSegmentRecord*>(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD)));
  }
}

TevSegmentRecord* TevSegmentRefill::Put(double x1, double y1, double x2, double y2, std::int32_t colour) {
  // Once next_ is null it stays null, so later calls append as well.
  if (!next_) return TevListAddSegment(list_, x1, y1, x2, y2, colour);
  auto* record = static_cast<TevSegmentRecord*>(next_->item);
  *record = {x1, y1, x2, y2, colour, 1};
  list_->cursor = next_;
  next_ = next_->next;
  return record;
}

// The destructor calls this again after an explicit call; next_ is null by then, so only the
// cursor move repeats.
void TevSegmentRefill::Finish() {
  while (next_) {
    TevListNode* surplus = next_;
    next_ = surplus->next;
    TevFreeSegmentRecord(static_cast<TevSegmentRecord*>(ListRemoveNode(list_, surplus)));
  }
  ListSeek(list_, TEV_LIST_TAIL);
}
