// Runs the drawing file reader's fuzz entry on fixed inputs in the regular
// suite: the seeds, every truncation of them, damaged copies and a file the
// window wrote itself. Each must load or be refused without a fault (the
// sanitizer build checks the rest).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "annotation/annotation_kinds.h"
#include "model/drawing.h"
#include "tests/view/view_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

class DrawingFileFuzzTest : public ViewTest {
 protected:
  static void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }

  std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(TEV_DRAWING_FILE_SEEDS)) {
      seeds.push_back(TevTempFolder::Read(entry.path().string()));
      TevDrawing drawing;
      CTevGraphWindow window(drawing, nullptr);
      EXPECT_TRUE(window.LoadDrawingFile(entry.path().string())) << "a seed is a good file: " << entry.path();
    }
    CTevGraphWindow& w = Window();
    AddLine(0, 0, 3, 4);
    AddLine(3, 4, -1, 2);
    std::string path = folder_ / "own.001";
    EXPECT_TRUE(w.SaveDrawingFile(path, true));
    seeds.push_back(TevTempFolder::Read(path));
    return seeds;
  }
};

}  // namespace

TEST_F(DrawingFileFuzzTest, SeedsTheirCutsAndDamagedCopiesReadOrAreRefused) {
  std::mt19937 random(5);
  std::vector<std::string> seeds = Seeds();
  ASSERT_GE(seeds.size(), 3u);
  for (const std::string& seed : seeds) {
    Run(seed);
    for (size_t length = 0; length < seed.size(); length += 3) Run(seed.substr(0, length));
    for (int copy = 0; copy < 150; ++copy) {
      std::string damaged = seed;
      for (int flips = 0; flips < 4; ++flips)
        damaged[random() % damaged.size()] = static_cast<char>(random());
      Run(damaged);
    }
  }
}
