#include "core/block_pool.h"

#include <sys/mman.h>

#include <algorithm>
#include <cassert>
#include <limits>
#include <memory>
#include <new>
#include <unordered_set>
#include <vector>

#include "core/address_sanitizer.h"

#if TEV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#define TEV_POOL_ASAN 1
#else
#define TEV_POOL_ASAN 0
#endif

namespace {

constexpr std::size_t kSlabBytes = std::size_t{64} << 10;
constexpr std::size_t kGrain = 8;
constexpr std::size_t kClasses = TEV_POOL_LARGEST / kGrain + 1;
// Under the sanitizer an arena is one slab, a heap block of its own: the leak
// checker sees heap blocks whole, and a slab of leaked objects must stand
// alone to be reported.
constexpr std::size_t kFirstArenaBytes = TEV_POOL_ASAN ? kSlabBytes : std::size_t{1} << 20;
constexpr std::size_t kLargestArenaBytes = TEV_POOL_ASAN ? kSlabBytes : std::size_t{64} << 20;
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

struct FreeBlock {
  FreeBlock* next;
};

struct Arena;

// The head of a slab; its blocks follow it. The slab links are kept mangled
// under the sanitizer, so that the pool's lists alone do not keep a slab
// reachable for the leak checker.
struct Slab {
  std::uintptr_t previous;  // slabs of the class with room, mangled
  std::uintptr_t next;      // the same, or the arena's next wholly free slab
  FreeBlock* free;          // released blocks
  char* untouched;          // blocks never handed out yet begin here
  Arena* arena;
  std::uint32_t live;         // handed out, quarantined ones included
  std::uint32_t quarantined;  // released but not yet free again
  std::uint32_t blockSize;
  std::uint32_t sizeClass;
  bool listed;              // in the class's list of slabs with room
};

constexpr std::size_t kHeadBytes = (sizeof(Slab) + 15) / 16 * 16;

// A run of slabs taken from the system in one piece. Its record is a heap
// block of its own, so the arena's memory holds slabs alone.
struct Arena {
  std::uintptr_t base = 0;  // mangled, as the slab links
  std::size_t bytes = 0;
  std::size_t carved = 0;         // bytes from the base handed out as slabs
  std::uintptr_t freeSlabs = 0;   // carved slabs wholly free again, mangled
  std::size_t slabsInUse = 0;     // none: the arena is spare
  std::size_t place = 0;          // in the pool's arenas
  std::size_t roomyPlace = kNowhere;  // in the pool's arenas with room
};

// Null stays null, so zeroed links need no setting up.
std::uintptr_t Hide(void* at) {
  auto bits = reinterpret_cast<std::uintptr_t>(at);
  return TEV_POOL_ASAN && bits ? ~bits : bits;
}
Slab* Show(std::uintptr_t link) { return reinterpret_cast<Slab*>(TEV_POOL_ASAN && link ? ~link : link); }
char* BaseOf(const Arena* arena) { return reinterpret_cast<char*>(Show(arena->base)); }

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
  std::vector<Arena*> arenas;
  std::vector<Arena*> roomy;  // arenas with a slab to hand out
  std::size_t spareAllowance = TEV_POOL_SPARE_BYTES;
  TevPoolStats stats;
};

Pool& ThePool() {
  // Never destroyed: objects of other static lifetimes may release blocks
  // after it would have gone.
  static Pool* pool = new Pool;
  return *pool;
}

// -- arenas

void* TakeFromSystem(std::size_t bytes) {
#if TEV_POOL_ASAN
  return ::operator new(bytes, std::align_val_t{kSlabBytes});
#else
  // Mapped with room to spare, then trimmed to the slabs' alignment. Huge
  // pages were tried: a process just started then waits on the system
  // gathering them, and opens a large story slower.
  constexpr std::size_t align = kSlabBytes;
  std::size_t span = bytes + align;
  void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  auto start = (reinterpret_cast<std::uintptr_t>(raw) + align - 1) & ~(align - 1);
  std::size_t head = start - reinterpret_cast<std::uintptr_t>(raw);
  if (head > 0) ::munmap(raw, head);
  if (span - head > bytes) ::munmap(reinterpret_cast<char*>(start) + bytes, span - head - bytes);
  return reinterpret_cast<char*>(start);
#endif
}

void GiveToSystem(char* memory, std::size_t bytes) {
#if TEV_POOL_ASAN
  Unpoison(memory, bytes);
  ::operator delete(memory, std::align_val_t{kSlabBytes});
#else
  ::munmap(memory, bytes);
#endif
}

bool HasRoom(const Arena* arena) { return arena->freeSlabs || arena->carved < arena->bytes; }

void JoinRoomy(Pool& pool, Arena* arena) {
  if (arena->roomyPlace != kNowhere) return;
  arena->roomyPlace = pool.roomy.size();
  pool.roomy.push_back(arena);
}

void LeaveRoomy(Pool& pool, Arena* arena) {
  if (arena->roomyPlace == kNowhere) return;
  Arena* last = pool.roomy.back();
  pool.roomy[arena->roomyPlace] = last;
  last->roomyPlace = arena->roomyPlace;
  pool.roomy.pop_back();
  arena->roomyPlace = kNowhere;
}

// An arena in use is filled before a spare one is touched, so the spare
// ones can go back whole.
Arena* ArenaWithRoom(Pool& pool) {
  for (Arena* arena : pool.roomy)
    if (arena->slabsInUse > 0) return arena;
  return pool.roomy.empty() ? nullptr : pool.roomy.back();
}

// The next arena is as large as all the pool holds, within bounds: the
// mappings grow with the log of the drawing's size.
Arena* NewArena(Pool& pool) {
  std::size_t bytes = std::clamp(static_cast<std::size_t>(pool.stats.arenaBytes), kFirstArenaBytes, kLargestArenaBytes);
  bytes = bytes / kSlabBytes * kSlabBytes;
  auto arena = std::make_unique<Arena>();
  pool.arenas.reserve(pool.arenas.size() + 1);
  pool.roomy.reserve(pool.arenas.size() + 1);
  arena->base = Hide(TakeFromSystem(bytes));
  arena->bytes = bytes;
  arena->place = pool.arenas.size();
  pool.arenas.push_back(arena.get());
  JoinRoomy(pool, arena.get());
  ++pool.stats.arenas;
  pool.stats.arenaBytes += static_cast<std::int64_t>(bytes);
  pool.stats.spareBytes += static_cast<std::int64_t>(bytes);
  return arena.release();
}

void ReleaseArena(Pool& pool, Arena* arena) {
  assert(arena->slabsInUse == 0);
  LeaveRoomy(pool, arena);
  Arena* last = pool.arenas.back();
  pool.arenas[arena->place] = last;
  last->place = arena->place;
  pool.arenas.pop_back();
  --pool.stats.arenas;
  pool.stats.arenaBytes -= static_cast<std::int64_t>(arena->bytes);
  pool.stats.spareBytes -= static_cast<std::int64_t>(arena->bytes);
  // Under the sanitizer the arena is the one slab the idle set may hold.
  ForgetIdle(reinterpret_cast<Slab*>(BaseOf(arena)));
  GiveToSystem(BaseOf(arena), arena->bytes);
  delete arena;
}

void ReleaseSpareBeyond(Pool& pool, std::size_t allowance) {
  for (std::size_t i = pool.arenas.size(); i-- > 0 && static_cast<std::size_t>(pool.stats.spareBytes) > allowance;)
    if (i < pool.arenas.size() && pool.arenas[i]->slabsInUse == 0) ReleaseArena(pool, pool.arenas[i]);
}

// -- slabs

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

Slab* CarveSlab(Pool& pool) {
  Arena* arena = ArenaWithRoom(pool);
  if (!arena) arena = NewArena(pool);
  Slab* slab = Show(arena->freeSlabs);
  if (slab) {
    arena->freeSlabs = slab->next;
  } else {
    slab = reinterpret_cast<Slab*>(BaseOf(arena) + arena->carved);
    arena->carved += kSlabBytes;
  }
  if (arena->slabsInUse++ == 0) pool.stats.spareBytes -= static_cast<std::int64_t>(arena->bytes);
  if (!HasRoom(arena)) LeaveRoomy(pool, arena);
  slab->arena = arena;
  ++pool.stats.slabs;
  return slab;
}

// A slab wholly free serves the next slab of its arena; an arena wholly
// free starts again from its base, kept while the spare allowance lasts.
void FreeSlab(Pool& pool, Slab* slab) {
  Arena* arena = slab->arena;
  --pool.stats.slabs;
  slab->next = arena->freeSlabs;
  arena->freeSlabs = Hide(slab);
  JoinRoomy(pool, arena);
  if (--arena->slabsInUse > 0) return;
  arena->carved = 0;
  arena->freeSlabs = 0;
  pool.stats.spareBytes += static_cast<std::int64_t>(arena->bytes);
  if (static_cast<std::size_t>(pool.stats.spareBytes) > pool.spareAllowance) ReleaseArena(pool, arena);
}

Slab* NewSlab(Pool& pool, std::size_t sizeClass) {
  Slab* slab = CarveSlab(pool);
  slab->free = nullptr;
  slab->untouched = reinterpret_cast<char*>(slab) + kHeadBytes;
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
  FreeSlab(pool, slab);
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

std::size_t TevPoolSetSpareBytes(std::size_t bytes) {
  Pool& pool = ThePool();
  std::size_t old = pool.spareAllowance;
  pool.spareAllowance = bytes;
  ReleaseSpareBeyond(pool, bytes);
  return old;
}

void TevPoolReleaseSpare() { ReleaseSpareBeyond(ThePool(), 0); }
