#pragma once
// The segment record of drawing lists: outline pieces, step lines and strip
// lines are kept one record per item in a TevList owned by whoever fills it.
// Records are plain heap blocks (ListNewPlainRecord), so they are freed
// with TevFreeSegmentRecord or TevListFreeSegments.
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
