#pragma once
// Small blocks for the model's many small objects (list links, entities,
// nodes, outline pieces): carved from 64 KiB slabs, so one slab serves
// hundreds of objects, and the slabs from large arenas taken from the
// system, so a drawing of any size holds a few mappings: arenas grow with
// what the pool holds (1 MiB at first, doubling up to 64 MiB). A slab
// wholly free serves the next slab of any size; an arena wholly free, as
// when a drawing goes, is kept for the next drawing while the arenas so kept
// stay within the spare allowance (TEV_POOL_SPARE_BYTES unless set), and
// beyond that goes back to the system whole, in one call. Blocks are 8-byte
// aligned, in sizes rounded up to 8 bytes; sizes above TEV_POOL_LARGEST go
// to the heap directly.
//
// Like the model it serves, the pool is for the one thread that edits the
// model; it takes no lock.
//
// Under AddressSanitizer a released block is poisoned and held in a
// quarantine before it is handed out again, so a use after free is still
// caught; each arena is one slab taken from the heap, and the pool's own
// links to its slabs are hidden from the leak checker, so a slab whose
// objects were all leaked is still reported.
#include <cstddef>
#include <cstdint>

constexpr std::size_t TEV_POOL_LARGEST = 1024;
constexpr std::size_t TEV_POOL_SPARE_BYTES = std::size_t{16} << 20;

// A block of at least size bytes; throws std::bad_alloc when out of memory.
void* TevPoolAllocate(std::size_t size);
// Hands back a block taken with the same size (null is accepted).
void TevPoolRelease(void* block, std::size_t size) noexcept;

// What the pool holds now, for tests and benchmarks.
struct TevPoolStats {
  std::int64_t liveBlocks = 0;  // handed out and not released
  std::int64_t slabs = 0;       // slabs holding blocks (quarantined ones included)
  std::int64_t arenas = 0;      // arenas held from the system, spare ones included
  std::int64_t arenaBytes = 0;  // their size
  std::int64_t spareBytes = 0;  // of which wholly free, kept for what comes next
};
TevPoolStats TevPoolStatistics();
// The most bytes of wholly free arenas kept; the spare beyond it goes back
// to the system now. Returns the allowance it replaces.
std::size_t TevPoolSetSpareBytes(std::size_t bytes);
// Hands the spare arenas back to the system, so that what follows is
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
