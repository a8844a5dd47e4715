#pragma once
// Counts the heap blocks the benchmark program takes through operator new
// (aligned or not, so the block pool's slabs count too) and the memory they
// occupy, each block with the allocator's header, the way the allocator
// itself spends it. Blocks taken with malloc and calloc directly are not
// counted; HeapInUse covers them.
#include <cstddef>

struct TevHeapCount {
  long long blocks = 0;  // held now
  long long bytes = 0;
  long long taken = 0;   // taken since the program started, freed or not
};

TevHeapCount TevHeapCounted();
// Bytes the allocator has handed out and not had back, by its own
// statistics (every block, however taken).
long long TevHeapInUse();
