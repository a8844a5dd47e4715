/*
 * Replaces the global allocation functions so that a test can count the blocks operator new hands
 * out. The plain and nothrow forms take memory through one malloc helper and the aligned forms
 * through one aligned_alloc helper, and both helpers add to one shared counter only when they got
 * a block. The delete forms go straight to free and leave the counter alone, so a caller compares
 * two readings to learn how many blocks were taken between them.
 */
#include "tests/structure/heap/counted_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> taken{0};

void* Take(std::size_t size) {
  // malloc(0) may return null, which the callers would take for a failure, while operator new must
  // return a non-null pointer even for size 0.
  void* p = std::malloc(size ? size : 1);
  // Relaxed order is enough because the counter must only add up across threads; no other data is
  // published through it.
  if (p) taken.fetch_add(1, std::memory_order_relaxed);
  return p;
}

void* TakeAligned(std::size_t size, std::align_val_t alignment) {
  auto align = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc asks: 100 bytes
  // aligned to 64 become (100 + 63) / 64 * 64 = 128.
  void* p = std::aligned_alloc(align, (size + align - 1) / align * align);
  if (p) taken.fetch_add(1, std::memory_order_relaxed);
  return p;
}

}  // namespace

long long TevCountedNewBlocks() { return taken.load(std::memory_order_relaxed); }

void* operator new(std::size_t size) {
  if (void* p = Take(size)) return p;
  throw std::bad_alloc();
}
// Forwards to the single-object form, which throws on failure, so an array block is counted once,
// inside Take.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Take(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = TakeAligned(size, alignment)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TakeAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TakeAligned(size, alignment);
}
// Blocks from aligned_alloc are released by plain free, so the alignment is not needed here.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
