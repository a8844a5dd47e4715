#pragma once
// Small blocks for the model's many small objects (list links, entities,
// nodes, outline pieces): carved from 64 KiB slabs, so one heap block
// serves hundreds of objects. A slab wholly free is kept for the next slab
// of any size, up to TEV_POOL_SPARE_SLABS of them, and beyond that goes back
// to the heap. Blocks are 8-byte aligned, in sizes rounded up to 8 bytes; sizes
// above TEV_POOL_LARGEST go to the heap directly.
//
// Like the model it serves, the pool is for the one thread that edits the
// model; it takes no lock.
//
// Under AddressSanitizer a released block is poisoned and held in a
// quarantine before it is handed out again, so a use after free is still
// caught, and the pool's own links to its slabs are hidden from the leak
// checker, so a slab whose objects were all leaked is still reported.
#include <cstddef>
#include <cstdint>

constexpr std::size_t TEV_POOL_LARGEST = 1024;
constexpr std::size_t TEV_POOL_SPARE_SLABS = 256;  // 16 MiB

// A block of at least size bytes; throws std::bad_alloc when out of memory.
void* TevPoolAllocate(std::size_t size);
// Hands back a block taken with the same size (null is accepted).
void TevPoolRelease(void* block, std::size_t size) noexcept;

// What the pool holds now, for tests and benchmarks.
struct TevPoolStats {
  std::int64_t liveBlocks = 0;  // handed out and not released
  std::int64_t slabs = 0;       // slabs held from the heap
};
TevPoolStats TevPoolStatistics();
// Hands the spare memory back to the system, so that what follows is
// carved from fresh memory (a benchmark measuring what objects take, a
// process about to fork).
void TevPoolReleaseSpare();

// A base giving a class pooled new and delete. For a class with a virtual
// destructor the sized delete receives the size of the object's own type,
// so derived classes share it safely.
struct TevPooled {
  static void* operator new(std::size_t size) { return TevPoolAllocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { TevPoolRelease(block, size); }
};
