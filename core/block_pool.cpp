#include "core/block_pool.h"

#include <cassert>
#include <new>
#include <unordered_set>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define TEV_POOL_ASAN 1
#else
#define TEV_POOL_ASAN 0
#endif

namespace {

constexpr std::size_t kSlabBytes = std::size_t{64} << 10;
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = TEV_POOL_LARGEST / kGrain + 1;

struct FreeBlock {
  FreeBlock* next;
};

// The head of a slab; its blocks follow it. The slab links are kept mangled
// under the sanitizer, so that the pool's lists alone do not keep a slab
// reachable for the leak checker.
struct Slab {
  std::uintptr_t previous;  // slabs of the class with room, mangled
  std::uintptr_t next;
  FreeBlock* free;          // released blocks
  char* untouched;          // blocks never handed out yet begin here
  std::uint32_t live;         // handed out, quarantined ones included
  std::uint32_t quarantined;  // released but not yet free again
  std::uint32_t blockSize;
  std::uint32_t sizeClass;
  bool listed;              // in the class's list of slabs with room
};

constexpr std::size_t kHeadBytes = (sizeof(Slab) + 15) / 16 * 16;

// Null stays null, so zeroed links need no setting up.
std::uintptr_t Hide(Slab* slab) {
  auto bits = reinterpret_cast<std::uintptr_t>(slab);
  return TEV_POOL_ASAN && bits ? ~bits : bits;
}
Slab* Show(std::uintptr_t link) { return reinterpret_cast<Slab*>(TEV_POOL_ASAN && link ? ~link : link); }

void Poison(void* at, std::size_t bytes) {
#if TEV_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(at, bytes);
#else
  (void)at, (void)bytes;
#endif
}
void Unpoison(void* at, std::size_t bytes) {
#if TEV_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(at, bytes);
#else
  (void)at, (void)bytes;
#endif
}

#if TEV_POOL_ASAN
// Slabs with no block in use stay in plain sight of the leak checker; the
// others are hidden, so that only the objects in them keep them reachable.
std::unordered_set<Slab*>& IdleSlabs() {
  static auto* idle = new std::unordered_set<Slab*>;
  return *idle;
}
void NoteIdle(Slab* slab) {
  if (slab->live == slab->quarantined) IdleSlabs().insert(slab);
  else IdleSlabs().erase(slab);
}
void ForgetIdle(Slab* slab) { IdleSlabs().erase(slab); }
#else
void NoteIdle(Slab*) {}
void ForgetIdle(Slab*) {}
#endif

struct SizeClass {
  std::uintptr_t withRoom = 0;  // first slab with room, mangled
};

struct Pool {
  SizeClass classes[kClasses];
  // Empty slabs of any size kept for the next slab needed: a drawing freed
  // and another read costs no trip to the heap.
  std::vector<Slab*> spare;
  TevPoolStats stats;
};

Pool& ThePool() {
  // Never destroyed: objects of other static lifetimes may release blocks
  // after it would have gone.
  static Pool* pool = [] {
    auto* made = new Pool;
    made->spare.reserve(TEV_POOL_SPARE_SLABS);
    return made;
  }();
  return *pool;
}

char* End(Slab* slab) { return reinterpret_cast<char*>(slab) + kSlabBytes; }
Slab* SlabOf(void* block) {
  return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSlabBytes - 1));
}
bool Full(Slab* slab) { return !slab->free && slab->untouched + slab->blockSize > End(slab); }

void Link(SizeClass& cls, Slab* slab) {
  slab->previous = Hide(nullptr);
  slab->next = cls.withRoom;
  if (Slab* first = Show(cls.withRoom)) first->previous = Hide(slab);
  cls.withRoom = Hide(slab);
  slab->listed = true;
}

void Unlink(SizeClass& cls, Slab* slab) {
  Slab* previous = Show(slab->previous);
  Slab* next = Show(slab->next);
  if (previous) previous->next = slab->next;
  else cls.withRoom = slab->next;
  if (next) next->previous = slab->previous;
  slab->listed = false;
}

Slab* NewSlab(Pool& pool, std::size_t sizeClass) {
  void* memory;
  if (pool.spare.empty()) {
    memory = ::operator new(kSlabBytes, std::align_val_t{kSlabBytes});
    ++pool.stats.slabs;
  } else {
    memory = std::exchange(pool.spare.back(), nullptr);  // no stale copy for the leak checker
    pool.spare.pop_back();
  }
  auto* slab = static_cast<Slab*>(memory);
  slab->free = nullptr;
  slab->untouched = static_cast<char*>(memory) + kHeadBytes;
  slab->live = 0;
  slab->quarantined = 0;
  slab->blockSize = static_cast<std::uint32_t>(sizeClass * kGrain);
  slab->sizeClass = static_cast<std::uint32_t>(sizeClass);
  Poison(slab->untouched, kSlabBytes - kHeadBytes);
  Link(pool.classes[sizeClass], slab);
  NoteIdle(slab);
  return slab;
}

void* Take(Pool& pool, std::size_t sizeClass) {
  SizeClass& cls = pool.classes[sizeClass];
  Slab* slab = Show(cls.withRoom);
  if (!slab) slab = NewSlab(pool, sizeClass);
  void* block;
  if (FreeBlock* free = slab->free) {
    Unpoison(free, slab->blockSize);
    slab->free = free->next;
    block = free;
  } else {
    block = slab->untouched;
    slab->untouched += slab->blockSize;
    Unpoison(block, slab->blockSize);
  }
  ++slab->live;
  NoteIdle(slab);
  ++pool.stats.liveBlocks;
  if (Full(slab)) Unlink(cls, slab);
  return block;
}

void Give(Pool& pool, void* block) {
  Slab* slab = SlabOf(block);
  SizeClass& cls = pool.classes[slab->sizeClass];
  auto* free = static_cast<FreeBlock*>(block);
  free->next = slab->free;
  slab->free = free;
  Poison(block, slab->blockSize);
  --slab->live;
  NoteIdle(slab);
  --pool.stats.liveBlocks;
  if (!slab->listed) Link(cls, slab);
  if (slab->live > 0) return;
  Unlink(cls, slab);
  if (pool.spare.size() < TEV_POOL_SPARE_SLABS) {
    pool.spare.push_back(slab);
    return;
  }
  ForgetIdle(slab);
  Unpoison(slab, kSlabBytes);
  ::operator delete(slab, std::align_val_t{kSlabBytes});
  --pool.stats.slabs;
}

#if TEV_POOL_ASAN
// Released blocks wait here, poisoned, before they can be handed out again,
// so a use soon after the release still meets poison.
constexpr std::size_t kQuarantine = 4096;
std::uintptr_t quarantine[kQuarantine];  // mangled, as the slab links
std::size_t quarantineNext = 0;

void Quarantine(Pool& pool, void* block) {
  Slab* slab = SlabOf(block);
  Poison(block, slab->blockSize);
  ++slab->quarantined;
  NoteIdle(slab);
  void* leaving = quarantine[quarantineNext] ? reinterpret_cast<void*>(~quarantine[quarantineNext]) : nullptr;
  quarantine[quarantineNext] = ~reinterpret_cast<std::uintptr_t>(block);
  quarantineNext = (quarantineNext + 1) % kQuarantine;
  if (leaving) {
    Unpoison(leaving, sizeof(FreeBlock));
    --SlabOf(leaving)->quarantined;
    Give(pool, leaving);
  }
}
#endif

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* TevPoolAllocate(std::size_t size) {
  if (size > TEV_POOL_LARGEST) return ::operator new(size);
  std::size_t sizeClass = ClassOf(size == 0 ? 1 : size);
  return Take(ThePool(), sizeClass);
}

void TevPoolRelease(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > TEV_POOL_LARGEST) {
    ::operator delete(block);
    return;
  }
  assert(SlabOf(block)->sizeClass == ClassOf(size == 0 ? 1 : size));
#if TEV_POOL_ASAN
  Quarantine(ThePool(), block);
#else
  Give(ThePool(), block);
#endif
}

TevPoolStats TevPoolStatistics() { return ThePool().stats; }

void TevPoolReleaseSpare() {
  Pool& pool = ThePool();
  for (Slab* slab : pool.spare) {
    ForgetIdle(slab);
    Unpoison(slab, kSlabBytes);
    ::operator delete(slab, std::align_val_t{kSlabBytes});
    --pool.stats.slabs;
  }
  pool.spare.clear();
}
