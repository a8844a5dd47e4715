#pragma once
// The segment record of drawing lists: outline pieces, step lines and strip
// lines are kept one record per item in a TevList owned by whoever fills it.
// Records come from the block pool (core/block_pool.h), so a list of pieces
// costs no heap block per piece; they are freed with TevFreeSegmentRecord
// or TevListFreeSegments.
#include <cstdint>

#include "core/list.h"

struct TevSegmentRecord {
  double x1, y1, x2, y2;
  std::int32_t colour;  // colour index, face code or strip mark, as the list's owner says
  std::int32_t flag;
};
static_assert(sizeof(TevSegmentRecord) == 40, "drawing lists hold 40-byte segment records");

// A zeroed record, or null when memory is exhausted.
TevSegmentRecord* TevNewSegmentRecord();

// Frees a record made by TevNewSegmentRecord; null does nothing.
void TevFreeSegmentRecord(TevSegmentRecord* record);

// Appends a new record {x1, y1, x2, y2, colour, flag 1} at the tail of the
// list and returns it; null (list unchanged) when memory is exhausted.
TevSegmentRecord* TevListAddSegment(TevList* list, double x1, double y1, double x2, double y2,
                                    std::int32_t colour);

// Removes every record from the list and frees it; the list stays.
void TevListFreeSegments(TevList* list);

// A list of segment records that frees them with it: the outline a kind
// keeps inside its entity.
struct TevSegmentList {
  TevList list = {};
  TevSegmentList() = default;
  ~TevSegmentList() { TevListFreeSegments(&list); }
  TevSegmentList(const TevSegmentList&) = delete;
  TevSegmentList& operator=(const TevSegmentList&) = delete;
};

// Fills a list of segment records again over the records it holds, for
// outlines rebuilt at every regeneration: each Put overwrites the next
// record from the head on with {x1, y1, x2, y2, colour, flag 1}, appending
// a new one past the tail, and Finish (or the end of the refill) frees the
// records left over. The list ends as TevListFreeSegments and the same
// TevListAddSegment calls would leave it, cursor on the tail; a list built
// again with as many records takes and frees none.
class TevSegmentRefill {
 public:
  explicit TevSegmentRefill(TevList* list) : list_(list), next_(list->head) {}
  ~TevSegmentRefill() { Finish(); }
  TevSegmentRefill(const TevSegmentRefill&) = delete;
  TevSegmentRefill& operator=(const TevSegmentRefill&) = delete;

  // The record written; null (nothing written) when memory is exhausted.
  TevSegmentRecord* Put(double x1, double y1, double x2, double y2, std::int32_t colour);
  void Finish();

 private:
  TevList* list_;
  TevListNode* next_;  // the first record not yet overwritten
};
