#include "core/ptr_array.h"

#include <cstdlib>
#include <limits>

void TevPtrArrayInit(TEV_PTR_ARRAY* array) {
  array->count = 0;
  array->items = nullptr;
}

void TevPtrArrayFree(TEV_PTR_ARRAY* array) {
  std::free(array->items);
  array->items = nullptr;
}

bool TevPtrArrayAppend(TEV_PTR_ARRAY* array, void* pointer) {
  // A freed block holds no pointers whatever count still says, so an append
  // after a free without a new initialisation starts from an empty array
  // instead of exposing slots that were never written.
  std::int32_t count = array->items ? array->count : 0;
  if (count < 0 || count == std::numeric_limits<std::int32_t>::max()) return false;
  auto* grown = static_cast<void**>(
      std::realloc(array->items, (static_cast<std::size_t>(count) + 1) * sizeof(void*)));
  if (!grown) return false;
  grown[count] = pointer;
  array->items = grown;
  array->count = count + 1;
  return true;
}
