/*
 * Replaces the program's global operator new and delete so that each block passing through them
 * updates one shared tally. The forms of new reach Counted through Take or TakeAligned, and the
 * forms of delete end in Give. TevHeapCounted returns a copy of that tally, while TevHeapInUse
 * reads glibc's own statistics instead.
 */
#include "bench/drawing/heap_counter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

TevHeapCount counted;

// A block's share of the heap: what it can hold plus the allocator's header.
long long Footprint(void* p) {
  return static_cast<long long>(malloc_usable_size(p) + sizeof(size_t));
}

void* Counted(void* p) {
  if (p) {
    ++counted.blocks;
    ++counted.taken;
    counted.bytes += Footprint(p);
  }
  return p;
}

// A zero size becomes 1, since malloc(0) may return null, which operator new would take for
// failure.
void* Take(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }

void* TakeAligned(std::size_t size, std::align_val_t alignment) {
  auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment: 100 bytes at 64 become 128.
  return Counted(std::aligned_alloc(align, (size + align - 1) / align * align));
}

void Give(void* p) {
  if (!p) return;
  --counted.blocks;
  // Measured before free, while the block can still be queried; taken is left alone.
  counted.bytes -= Footprint(p);
  std::free(p);
}

}  // namespace

TevHeapCount TevHeapCounted() { return counted; }

long long TevHeapInUse() {
  struct mallinfo2 info = mallinfo2();
  // Large blocks that malloc maps separately appear only in hblkhd.
  return static_cast<long long>(info.uordblks + info.hblkhd);
}

void* operator new(std::size_t size) {
  if (void* p = Take(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }

void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = TakeAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
// free also accepts aligned_alloc's blocks, so Give serves both.
void operator delete(void* p, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
