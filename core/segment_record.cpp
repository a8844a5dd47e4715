#include "core/segment_record.h"

#include <cstdlib>

TevSegmentRecord* TevNewSegmentRecord() {
  return static_cast<TevSegmentRecord*>(ListNewPlainRecord(sizeof(TevSegmentRecord)));
}

void TevFreeSegmentRecord(TevSegmentRecord* record) { std::free(record); }

TevSegmentRecord* TevListAddSegment(TevList* list, double x1, double y1, double x2, double y2,
                                    std::int32_t colour) {
  TevSegmentRecord* record = TevNewSegmentRecord();
  if (!record) return nullptr;
  *record = {x1, y1, x2, y2, colour, 1};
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
