#include "core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

#include "core/address_sanitizer.h"

#if TEV_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Blocks of one size never overlap, keep what is written in them, and the
// pool's count of live blocks follows takes and releases.
TEST(BlockPool, BlocksOfManySizesHoldTheirBytesApart) {
  const std::size_t sizes[] = {1, 8, 24, 40, 136, 512, TEV_POOL_LARGEST, TEV_POOL_LARGEST + 1, 5000};
  [[maybe_unused]] TevPoolStats before = TevPoolStatistics();
  std::vector<std::pair<unsigned char*, std::size_t>> blocks;
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) {
      auto* block = static_cast<unsigned char*>(TevPoolAllocate(size));
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % 8, 0u);
      std::memset(block, static_cast<int>(blocks.size() & 0xff), size);
      blocks.emplace_back(block, size);
    }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    auto [block, size] = blocks[i];
    unsigned char expected = static_cast<unsigned char>(i & 0xff);
    EXPECT_TRUE(std::all_of(block, block + size, [&](unsigned char b) { return b == expected; })) << i;
  }
  std::set<unsigned char*> distinct;
  for (auto& b : blocks) distinct.insert(b.first);
  EXPECT_EQ(distinct.size(), blocks.size());
  for (auto [block, size] : blocks) TevPoolRelease(block, size);
  TevPoolRelease(nullptr, 16);
#if !TEV_ADDRESS_SANITIZER
  EXPECT_EQ(TevPoolStatistics().liveBlocks, before.liveBlocks);
#endif
}

#if !TEV_ADDRESS_SANITIZER
// The process's resident memory, as the system counts it.
long long ResidentBytes() {
  long long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * ::sysconf(_SC_PAGESIZE);
}

// Runs of slabs that follow each other in memory, each slab found by a
// block carved from it.
int ContiguousRuns(const std::vector<void*>& blocks) {
  constexpr std::uintptr_t kSlab = 64 << 10;
  std::set<std::uintptr_t> slabs;
  for (void* block : blocks) slabs.insert(reinterpret_cast<std::uintptr_t>(block) & ~(kSlab - 1));
  int runs = 0;
  std::uintptr_t previous = 0;
  for (std::uintptr_t slab : slabs) {
    if (runs == 0 || slab != previous + kSlab) ++runs;
    previous = slab;
  }
  return runs;
}

// A large drawing's blocks lie in a few large pieces of memory, not in a
// mapping per slab, and freeing them hands that memory back to the system
// whole, but for the spare allowance kept.
TEST(BlockPool, ManyBlocksLieInAFewArenasThatGoBackWhole) {
  constexpr std::size_t kSize = 200;  // a size no other object of the tests uses
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  std::vector<void*> blocks;
  blocks.reserve(kBytes / kSize);
  long long residentBefore = ResidentBytes();
  for (std::size_t i = 0; i < kBytes / kSize; ++i) {
    blocks.push_back(TevPoolAllocate(kSize));
    std::memset(blocks.back(), 1, kSize);
  }
  EXPECT_GT(ResidentBytes() - residentBefore, static_cast<long long>(kBytes / 2)) << "the blocks were written";
  EXPECT_LE(ContiguousRuns(blocks), 10);
  // Released in an order unlike the taking, so slabs empty out of turn.
  for (std::size_t i = 0; i < blocks.size(); i += 2) TevPoolRelease(blocks[i], kSize);
  for (std::size_t i = 1; i < blocks.size(); i += 2) TevPoolRelease(blocks[i], kSize);
  // Besides what the pool keeps: the list of blocks, and a little of the heap.
  const long long slack = static_cast<long long>(blocks.capacity() * sizeof(void*)) + (2 << 20);
  EXPECT_LE(ResidentBytes() - residentBefore, static_cast<long long>(TEV_POOL_SPARE_BYTES) + slack);
  // What is kept spare goes back on asking.
  TevPoolReleaseSpare();
  EXPECT_LE(ResidentBytes() - residentBefore, slack);
  // The pool is still whole: take and release again.
  void* again = TevPoolAllocate(kSize);
  TevPoolRelease(again, kSize);
}
#endif

#if TEV_ADDRESS_SANITIZER
// A released block stays poisoned while many others come and go, so a use
// after free is still seen.
TEST(BlockPool, ReleasedBlocksArePoisoned) {
  void* block = TevPoolAllocate(48);
  EXPECT_FALSE(__asan_address_is_poisoned(block));
  TevPoolRelease(block, 48);
  EXPECT_TRUE(__asan_address_is_poisoned(block));
  std::vector<void*> others;
  for (int i = 0; i < 1000; ++i) others.push_back(TevPoolAllocate(48));
  EXPECT_TRUE(__asan_address_is_poisoned(block));
  for (void* other : others) TevPoolRelease(other, 48);
}

// A block is still poisoned once its slab's arena went back to the system.
TEST(BlockPool, BlocksOfAnArenaGoneStayPoisoned) {
  constexpr std::size_t kSize = 208;  // a size no other object of the tests uses
  void* block = TevPoolAllocate(kSize);
  TevPoolRelease(block, kSize);
  std::vector<void*> others;
  for (int i = 0; i < 5000; ++i) others.push_back(TevPoolAllocate(16));  // the quarantine turns over
  for (void* other : others) TevPoolRelease(other, 16);
  TevPoolReleaseSpare();
  EXPECT_TRUE(__asan_address_is_poisoned(block));
}

// The address of a block of a size no other object takes, kept where the
// leak checker cannot see it.
__attribute__((noinline)) std::uintptr_t HiddenBlock() {
  return ~reinterpret_cast<std::uintptr_t>(TevPoolAllocate(TEV_POOL_LARGEST - 8));
}

// Overwrites the stack below the caller, where the address may linger.
__attribute__((noinline)) void ClearStackBelow() {
  volatile char scratch[16384];
  for (auto& c : scratch) c = 0;
}

// A pooled object nothing refers to any longer is still reported as a leak,
// and a slab merely holding freed blocks is not.
TEST(BlockPool, LeakedBlocksAreStillReported) {
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
  // Taken in a fresh slab, on a thread of its own: a stale copy of an old
  // slab's address may lie in this thread's frames above the test, out of
  // the reach of ClearStackBelow, and a thread's stack is not scanned once
  // it ended.
  TevPoolReleaseSpare();
  std::uintptr_t hidden = 0;
  std::thread([&hidden] { hidden = HiddenBlock(); }).join();
  ClearStackBelow();
  EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
  TevPoolRelease(reinterpret_cast<void*>(~hidden), TEV_POOL_LARGEST - 8);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

}  // namespace
