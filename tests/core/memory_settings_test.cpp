#include "core/memory_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "core/address_sanitizer.h"

namespace {

#if !TEV_ADDRESS_SANITIZER
// The process's resident bytes, as the system counts them.
long long ResidentHeapBytes() {
  long long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * sysconf(_SC_PAGESIZE);
}

// Free heap pages lying below blocks still in use stay with the process
// while the bound keeps them, and go back to the system once there are more
// than it keeps. The blocks are small enough to be heap blocks under any
// settings.
TEST(MemorySettings, FreeHeapPagesBeyondTheBoundGoBack) {
  constexpr std::size_t kBlock = 64 << 10, kBlocks = 384;  // 24 MiB
  std::vector<char*> blocks;
  for (std::size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(static_cast<char*>(std::malloc(kBlock)));
    ASSERT_NE(blocks.back(), nullptr);
    std::memset(blocks.back(), 1, kBlock);
  }
  // Every other block freed: 12 MiB of free pages between blocks in use.
  for (std::size_t i = 0; i < kBlocks; i += 2) {
    std::free(blocks[i]);
    blocks[i] = nullptr;
  }
  const long long resident = ResidentHeapBytes();
  TevTrimFreedMemory(std::size_t{1} << 30);
  EXPECT_GT(ResidentHeapBytes(), resident - (2 << 20)) << "within the bound: kept";
  TevTrimFreedMemory(4 << 20);
  EXPECT_LT(ResidentHeapBytes(), resident - (8 << 20)) << "beyond it: handed back";
  for (char* block : blocks) std::free(block);
}
#endif

}  // namespace
