// The 42 combinations written out row by row, which of them and which load
// cases apply to a project, and the search for the governing combination.
#include "analysis/load_combinations.h"

#include <gtest/gtest.h>

#include <string>

#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/program_resources.h"
#include "core/messages.h"

namespace {

struct Row {
  int n;
  double g, q, lateral;
  int lateralCase;
  const char* name;
};

// Earth pressure cases 34 to 41 in their own pairs: H1 at 10 up to H4 at 13.
const Row kTable[] = {
    {0, 0, 0, 0, 0, "Açıklık"},
    {1, 1.4, 1.6, 0, 0, "1.4G + 1.6Q"},
    {2, 1, 1, 1, 0, "G + Q + E1"},       {3, 1, 1, -1, 0, "G + Q - E1"},
    {4, 0.9, 0, 1, 0, "0.9G + E1"},      {5, 0.9, 0, -1, 0, "0.9G - E1"},
    {6, 1, 1, 1, 1, "G + Q + E2"},       {7, 1, 1, -1, 1, "G + Q - E2"},
    {8, 0.9, 0, 1, 1, "0.9G + E2"},      {9, 0.9, 0, -1, 1, "0.9G - E2"},
    {10, 1, 1, 1, 2, "G + Q + E3"},      {11, 1, 1, -1, 2, "G + Q - E3"},
    {12, 0.9, 0, 1, 2, "0.9G + E3"},     {13, 0.9, 0, -1, 2, "0.9G - E3"},
    {14, 1, 1, 1, 3, "G + Q + E4"},      {15, 1, 1, -1, 3, "G + Q - E4"},
    {16, 0.9, 0, 1, 3, "0.9G + E4"},     {17, 0.9, 0, -1, 3, "0.9G - E4"},
    {18, 1, 1.3, 1, 6, "G + 1.3Q + W1"}, {19, 1, 1.3, -1, 6, "G + 1.3Q - W1"},
    {20, 0.9, 0, 1.3, 6, "0.9G + 1.3W1"}, {21, 0.9, 0, -1.3, 6, "0.9G - 1.3W1"},
    {22, 1, 1.3, 1, 7, "G + 1.3Q + W2"}, {23, 1, 1.3, -1, 7, "G + 1.3Q - W2"},
    {24, 0.9, 0, 1.3, 7, "0.9G + 1.3W2"}, {25, 0.9, 0, -1.3, 7, "0.9G - 1.3W2"},
    {26, 1, 1.3, 1, 8, "G + 1.3Q + W3"}, {27, 1, 1.3, -1, 8, "G + 1.3Q - W3"},
    {28, 0.9, 0, 1.3, 8, "0.9G + 1.3W3"}, {29, 0.9, 0, -1.3, 8, "0.9G - 1.3W3"},
    {30, 1, 1.3, 1, 9, "G + 1.3Q + W4"}, {31, 1, 1.3, -1, 9, "G + 1.3Q - W4"},
    {32, 0.9, 0, 1.3, 9, "0.9G + 1.3W4"}, {33, 0.9, 0, -1.3, 9, "0.9G - 1.3W4"},
    {34, 1.4, 1.6, 1.6, 10, "1.4G + 1.6Q + 1.6H1"}, {35, 0.9, 0, 1, 10, "0.9G + H1"},
    {36, 1.4, 1.6, 1.6, 11, "1.4G + 1.6Q + 1.6H2"}, {37, 0.9, 0, 1, 11, "0.9G + H2"},
    {38, 1.4, 1.6, 1.6, 12, "1.4G + 1.6Q + 1.6H3"}, {39, 0.9, 0, 1, 12, "0.9G + H3"},
    {40, 1.4, 1.6, 1.6, 13, "1.4G + 1.6Q + 1.6H4"}, {41, 0.9, 0, 1, 13, "0.9G + H4"},
};

class LoadCombinations : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  LoadCombinations() : saved_(TevSS()), project_("P") {}
  ~LoadCombinations() override { TevSS() = saved_; }
  TevStory& Story(int i) { return *project_.GetStory(i); }

  TevStructSettings saved_;
  TevProject project_;
};

}  // namespace

TEST_F(LoadCombinations, EveryRowOfTheTable) {
  static_assert(std::size(kTable) == TEV_COMBINATIONS);
  for (const Row& row : kTable) {
    double g = -9, q = -9, lateral = -9;
    int lateralCase = -9;
    TevGetCombinationFactors(TevSS(), row.n, &g, &q, &lateral, &lateralCase);
    EXPECT_EQ(g, row.g) << row.n;
    EXPECT_EQ(q, row.q) << row.n;
    EXPECT_EQ(lateral, row.lateral) << row.n;
    EXPECT_EQ(lateralCase, row.lateralCase) << row.n;
    std::string name;
    EXPECT_EQ(TevLoadStringId(name, TEV_STR_COMBINATION_NAMES + row.n), row.name) << row.n;
  }
  for (int n : {-1, 42, 100}) {
    TevCombinationFactors f = TevGetCombinationFactors(TevSS(), n);
    EXPECT_EQ(f.g, 0.0);
    EXPECT_EQ(f.q, 0.0);
    EXPECT_EQ(f.lateral, 0.0);
  }
  EXPECT_EQ(TevGetCombinationFactors(TevSS(), -1).lateralCase, 0);
}

TEST_F(LoadCombinations, TheFirstTakesItsFactorsFromTheSettings) {
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetDouble(TevMaterials::kDeadLoadFactor, 1.35);
  materials.SetDouble(TevMaterials::kLiveLoadFactor, 1.5);
  TevCombinationFactors f = TevGetCombinationFactors(TevSS(), 1);
  EXPECT_EQ(f.g, 1.35);
  EXPECT_EQ(f.q, 1.5);
  // The earth pressure combination keeps its own constants.
  EXPECT_EQ(TevGetCombinationFactors(TevSS(), 34).g, 1.4);
}

TEST_F(LoadCombinations, LoadCaseNames) {
  const char* names[] = {"E1", "E2", "E3", "E4", "G", "Q", "W1", "W2", "W3", "W4", "H1", "H2", "H3", "H4"};
  for (int i = 0; i < TEV_LOAD_CASES; ++i) EXPECT_STREQ(TevLoadCaseName(i), names[i]);
  EXPECT_EQ(TevLoadCaseName(-1), nullptr);
  EXPECT_EQ(TevLoadCaseName(14), nullptr);
}

TEST_F(LoadCombinations, WhichApplyFollowsTheStoriesLoads) {
  project_.analysisMethod = 0;  // the stories' own equivalent forces
  auto used = [&](int n) { return TevIsCombinationUsed(project_, n); };
  // Nothing lateral: G and Q only.
  for (int n = 0; n <= 41; ++n) EXPECT_EQ(used(n), n < 2) << n;
  EXPECT_TRUE(used(42));
  EXPECT_TRUE(used(-1));
  // A force of 5e-8 counts as none.
  Story(0).parameters[TevStoryParameter::kQuakeForceX] = 5e-8;
  EXPECT_FALSE(used(2));
  Story(0).parameters[TevStoryParameter::kQuakeForceY] = -3.0;
  for (int n = 2; n <= 17; ++n) EXPECT_TRUE(used(n)) << n;
  EXPECT_FALSE(used(18));
  EXPECT_FALSE(used(34));
  // Earth pressure alone: 34 to 41, not the wind rows.
  Story(0).parameters[TevStoryParameter::kEarthPressure + 2] = 4.0;
  for (int n = 34; n <= 41; ++n) EXPECT_TRUE(used(n)) << n;
  EXPECT_FALSE(used(33));
  EXPECT_TRUE(TevIsLoadCaseUsed(project_, 13));   // H3
  EXPECT_FALSE(TevIsLoadCaseUsed(project_, 11));  // H1
  EXPECT_FALSE(TevIsLoadCaseUsed(project_, 7));   // W1
  EXPECT_TRUE(TevIsLoadCaseUsed(project_, 1));    // E1
  EXPECT_TRUE(TevIsLoadCaseUsed(project_, 5));
  EXPECT_TRUE(TevIsLoadCaseUsed(project_, 6));
  EXPECT_FALSE(TevIsLoadCaseUsed(project_, 0));
  EXPECT_FALSE(TevIsLoadCaseUsed(project_, 15));
  Story(0).parameters[TevStoryParameter::kWindY] = 1.0;
  EXPECT_TRUE(used(18));
  EXPECT_TRUE(used(33));
  EXPECT_TRUE(TevIsLoadCaseUsed(project_, 10));
}

TEST_F(LoadCombinations, TheGoverningCombinationAndEnd) {
  double endI[TEV_LOAD_CASES] = {}, endJ[TEV_LOAD_CASES] = {};
  int n = -1, end = -1;
  // G 10, Q 5 at end i: 1.4 x 10 + 1.6 x 5 = 22 under combination 1.
  endI[4] = 10, endI[5] = 5;
  EXPECT_DOUBLE_EQ(TevGoverningCombinationForce(TevSS(), endI, endJ, &n, &end), 22.0);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(end, 0);
  // E1 of 30 makes G + Q + E1 = 45 and G + Q - E1 = -15: 2 governs.
  endI[0] = 30;
  EXPECT_DOUBLE_EQ(TevGoverningCombinationForce(TevSS(), endI, endJ, &n, &end), 45.0);
  EXPECT_EQ(n, 2);
  // With G and Q gone, 2 and 3 tie at |30|: the earlier one and end i.
  endI[4] = endI[5] = 0;
  std::copy(std::begin(endI), std::end(endI), std::begin(endJ));
  EXPECT_DOUBLE_EQ(TevGoverningCombinationForce(TevSS(), endI, endJ, &n, &end), 30.0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(end, 0);
  // Larger at end j: a negative wind under 0.9G - 1.3W2.
  endJ[7] = -100;
  EXPECT_DOUBLE_EQ(TevGoverningCombinationForce(TevSS(), endI, endJ, &n, &end), 130.0);
  EXPECT_EQ(n, 24);
  EXPECT_EQ(end, 1);
  // The earth pressure case H4 is seen by its own pair.
  endJ[13] = 200;
  EXPECT_DOUBLE_EQ(TevGoverningCombinationForce(TevSS(), endI, endJ, &n, &end), 320.0);
  EXPECT_EQ(n, 40);
  // The kind filter: kinds 0 to 2 only, the outputs untouched otherwise.
  n = end = -7;
  EXPECT_EQ(TevMemberDesignForce(TevSS(), endI, endJ, 3, &n, &end), 0.0);
  EXPECT_EQ(n, -7);
  EXPECT_EQ(end, -7);
  EXPECT_DOUBLE_EQ(TevMemberDesignForce(TevSS(), endI, endJ, 2, &n, &end), 320.0);
}
