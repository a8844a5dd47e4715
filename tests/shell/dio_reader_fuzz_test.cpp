// Runs the door and window reader's fuzz entry on fixed inputs in the
// regular suite: the seeds, every truncation of them and damaged copies.
// Each must read or be refused without a fault; the entry itself aborts
// when a symbol that reads would not scale to finite lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "model/dio_definition.h"
#include "tests/support/temp_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void RunDioReaderFuzz(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::vector<std::string> DioReaderSeeds() {
  std::vector<std::string> seeds;
  for (const auto& entry : std::filesystem::directory_iterator(TEV_DIO_READER_SEEDS)) {
    EXPECT_TRUE(TevReadDioFile(entry.path().string(), "seed.dio"))
        << "a seed is a good file: " << entry.path();
    seeds.push_back(TevTempFolder::Read(entry.path().string()));
  }
  return seeds;
}

TEST(DioReaderFuzz, SeedsTheirCutsAndDamagedCopiesReadOrAreRefused) {
  std::mt19937 random(39);
  std::vector<std::string> seeds = DioReaderSeeds();
  ASSERT_GE(seeds.size(), 3u);
  for (const std::string& seed : seeds) {
    RunDioReaderFuzz(seed);
    for (size_t length = 0; length < seed.size(); ++length) RunDioReaderFuzz(seed.substr(0, length));
    for (int copy = 0; copy < 300; ++copy) {
      std::string damaged = seed;
      for (int flips = 0; flips < 3; ++flips)
        damaged[random() % damaged.size()] = static_cast<char>(random());
      RunDioReaderFuzz(damaged);
    }
  }
}

}  // namespace
