#pragma once
// Counts the heap blocks the benchmark program takes through operator new
// and the memory they occupy, each block with the allocator's header, the
// way the allocator itself spends it (aligned blocks, such as the pool's
// slabs, included). Blocks taken with malloc and calloc directly are not
// counted; HeapInUse covers them.
#include <cstddef>

struct TevHeapCount {
  long long blocks = 0;
  long long bytes = 0;
};

TevHeapCount TevHeapCounted();
// Bytes the allocator has handed out and not had back, by its own
// statistics (every block, however taken).
long long TevHeapInUse();
