#include "core/memory_settings.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "core/block_pool.h"

void TevUseProgramMemorySettings() {
#if defined(__GLIBC__)
  // Setting the thresholds also stops the allocator from moving them on its
  // own as mapped blocks are freed.
  ::mallopt(M_MMAP_THRESHOLD, static_cast<int>(TEV_HEAP_MAPPED_FROM_BYTES));
  ::mallopt(M_TRIM_THRESHOLD, static_cast<int>(TEV_HEAP_KEPT_FREE_BYTES));
#endif
  TevPoolSetSpareBytes(TEV_POOL_KEPT_SPARE_BYTES);
}

void TevTrimFreedMemory([[maybe_unused]] std::size_t keptFreeBytes) {
#if defined(__GLIBC__)
  // The free top of the heap beyond the threshold went back as it was
  // freed; free pages below a block still in use go only through a trim.
  if (::mallinfo2().fordblks > keptFreeBytes) ::malloc_trim(0);
#endif
}

void TevGiveBackFreedMemory() {
  TevPoolReleaseSpare();
#if defined(__GLIBC__)
  ::malloc_trim(0);
#endif
}
