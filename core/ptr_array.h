#pragma once
// Growable array of pointers for short-lived selections and the handle lists
// of undo actions. Embedded by value in its owner, which initialises it in
// its constructor and frees it in its destructor. It never owns what the
// pointers point to. Grows by exactly one slot per append.
#include <cstdint>

struct TEV_PTR_ARRAY {
  std::int32_t count;
  void** items;  // count pointers; null before the first append and after a free
};

// Empties the array without freeing anything.
void TevPtrArrayInit(TEV_PTR_ARRAY* array);

// Frees the block of pointers (never the items) and sets items to null; count
// is left as it was, so the array is initialised again before reuse.
void TevPtrArrayFree(TEV_PTR_ARRAY* array);

// Appends pointer in a new last slot. When the block cannot grow the array
// keeps its old block and count and false is returned.
bool TevPtrArrayAppend(TEV_PTR_ARRAY* array, void* pointer);
