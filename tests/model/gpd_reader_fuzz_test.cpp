// Runs the keyword reader's fuzz entry on fixed inputs in the regular
// suite: a valid file, its truncations and damaged copies, random bytes and
// random soups of the format's own lines. Each must load or be refused
// without a hang or a fault (the sanitizer build checks the rest).
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/model/project_test_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

class GpdReaderFuzzTest : public ProjectTestBase {
 protected:
  static void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  }

  // A valid file of two stories with lines in one of them.
  std::string Sample() {
    TevProject project("ÖRNEK");
    project.InsertStory(0)->SetName("1. KAT");
    EXPECT_TRUE(project.GetStory(0)->LoadDrawing());
    AddLine(*project.GetStory(0)->Drawing(), 0, 0, 3, 4);
    AddLine(*project.GetStory(0)->Drawing(), 3, 4, -1.5, 2);
    std::string path = folder_ / "sample.gpd";
    EXPECT_TRUE(TevSaveGpdFile(project, path, policy_));
    return TevTempFolder::Read(path);
  }

  std::mt19937 random_{20240611};
};

TEST_F(GpdReaderFuzzTest, ValidFileAndItsTruncations) {
  std::string sample = Sample();
  ASSERT_GT(sample.size(), 200u);
  TevUserInterface* installed = &TevUI();
  Run(sample);
  for (size_t size = 0; size < sample.size(); size += 3) Run(sample.substr(0, size));
  EXPECT_EQ(&TevUI(), installed) << "the entry puts the user interface back";
  EXPECT_TRUE(ui_.Boxes().empty()) << "the entry answers its own boxes";
}

TEST_F(GpdReaderFuzzTest, DamagedCopies) {
  std::string sample = Sample();
  std::uniform_int_distribution<size_t> place(0, sample.size() - 1);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string damaged = sample;
    for (int k = round % 8 + 1; k > 0; --k) damaged[place(random_)] = static_cast<char>(byte(random_));
    Run(damaged);
  }
}

TEST_F(GpdReaderFuzzTest, RandomBytesAndLineSoups) {
  const std::vector<std::string> lines = {
      "GPD2", "@BEGIN PROJECT", "@END PROJECT", "@BEGIN STORY", "@END STORY", "@BEGIN LINE",
      "@END LINE", "@BEGIN DUMMY", "@END", "@BEGIN", "@BEGIN ROOF", "STORY_COUNT=2",
      "STORY_COUNT=-1", "STORY_COUNT=99999999999", "BASE_STORY=1", "BASE_STORY=-7",
      "NEXT_HANDLE=2147483647", "NEXT_HANDLE=-3", "HANDLE=2147483646", "HANDLE=0", "PCOUNT=3",
      "PCOUNT=-2", "X0=1e308", "Y1=-1e400", "X2=nan", "STORY_NAME=a\\nb\\", "PROJECT_NAME=",
      "HEIGHT=inf", "ELEVATION=-2.5", "LINETYPE=DASHED", "PARENTCOUNT=4", "CHILD0=9", "=",
      "==", "\r", "", std::string(5000, 'K') + "=" + std::string(3000, 'v'), "\xC4\xB0=\xFF\xFE",
  };
  std::uniform_int_distribution<size_t> pick(0, lines.size() - 1);
  std::uniform_int_distribution<int> count(0, 60);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 200; ++round) {
    std::string soup = round % 4 == 0 ? "" : "GPD2\r\n";
    for (int k = count(random_); k > 0; --k) soup += lines[pick(random_)] + (k % 3 ? "\r\n" : "\n");
    Run(soup);
  }
  for (int round = 0; round < 50; ++round) {
    std::string noise = "GPD2\n";
    for (int k = count(random_) * 10; k > 0; --k) noise += static_cast<char>(byte(random_));
    Run(noise);
  }
}

}  // namespace
