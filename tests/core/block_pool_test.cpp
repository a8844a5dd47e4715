#include "core/block_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Blocks of one size never overlap, keep what is written in them, and the
// pool's count of live blocks follows takes and releases.
TEST(BlockPool, BlocksOfManySizesHoldTheirBytesApart) {
  const std::size_t sizes[] = {1, 8, 24, 40, 136, 512, TEV_POOL_LARGEST, TEV_POOL_LARGEST + 1, 5000};
  TevPoolStats before = TevPoolStatistics();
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
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(TevPoolStatistics().liveBlocks, before.liveBlocks);
#endif
}

// Many blocks take few slabs, and freeing them all hands the slabs back but
// for one kept per size.
TEST(BlockPool, FreedSlabsGoBackToTheHeap) {
  constexpr std::size_t kSize = 200;  // a size no other object of the tests uses
  TevPoolStats before = TevPoolStatistics();
  std::vector<void*> blocks;
  for (int i = 0; i < 20000; ++i) blocks.push_back(TevPoolAllocate(kSize));
  TevPoolStats full = TevPoolStatistics();
  EXPECT_GT(full.slabs, before.slabs);
  EXPECT_LT(full.slabs - before.slabs, 20000 / 100);
  // Released in an order unlike the taking, so slabs empty out of turn.
  for (std::size_t i = 0; i < blocks.size(); i += 2) TevPoolRelease(blocks[i], kSize);
  for (std::size_t i = 1; i < blocks.size(); i += 2) TevPoolRelease(blocks[i], kSize);
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LE(TevPoolStatistics().slabs, before.slabs + 1);
#endif
  // The pool is still whole: take and release again.
  void* again = TevPoolAllocate(kSize);
  TevPoolRelease(again, kSize);
}

#if defined(__SANITIZE_ADDRESS__)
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
  std::uintptr_t hidden = HiddenBlock();
  ClearStackBelow();
  EXPECT_NE(__lsan_do_recoverable_leak_check(), 0);
  TevPoolRelease(reinterpret_cast<void*>(~hidden), TEV_POOL_LARGEST - 8);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
}
#endif

}  // namespace
