// The hatch patterns by number: the blank one, the two the dialogs start
// from, every other one a picture of its own, and numbers out of range.
#include "platform/hatch_patterns.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

TEST(HatchPatternsTest, TheBlankDotsAndCheckerboard) {
  const TevMonoPattern* blank = TevHatchPattern(25000);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->width, 15);
  EXPECT_EQ(blank->height, 15);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 15; ++x) EXPECT_TRUE(blank->Background(x, y));

  // 25001: one foreground pixel in four along a row, rows shifted by two.
  const TevMonoPattern& dots = *TevHatchPattern(25001);
  for (int y = 0; y < 8; ++y) {
    int ink = 0;
    for (int x = 0; x < 8; ++x) ink += !dots.Background(x, y);
    EXPECT_EQ(ink, 2) << y;
    EXPECT_NE(dots.Background(0, y), dots.Background(2, y)) << "shifted by two in turn";
  }
  const TevMonoPattern& checks = *TevHatchPattern(25002);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(checks.Background(x, y), (x + y) % 2 == 1);
}

TEST(HatchPatternsTest, EveryNumberHasAPictureOfItsOwn) {
  std::set<std::vector<uint16_t>> seen;
  for (int number = 25001; number <= 25061; ++number) {
    const TevMonoPattern* p = TevHatchPattern(number);
    ASSERT_NE(p, nullptr) << number;
    EXPECT_EQ(p->number, number);
    EXPECT_EQ(p->width, 8);
    EXPECT_TRUE(seen.insert(std::vector<uint16_t>(p->rows, p->rows + 8)).second) << number << " repeats another";
  }
}

TEST(HatchPatternsTest, TheLowSixteenBitsNameThePatternAndOthersHaveNone) {
  EXPECT_EQ(TevHatchPattern(0x10000 + 25002), TevHatchPattern(25002));
  for (int number : {0, 24999, 25062, -1}) EXPECT_EQ(TevHatchPattern(number), nullptr) << number;
  // Pixels far from the origin, negative ones too, repeat the picture.
  const TevMonoPattern& checks = *TevHatchPattern(25002);
  EXPECT_EQ(checks.Background(-1, 0), checks.Background(7, 0));
  EXPECT_EQ(checks.Background(1000, 1001), checks.Background(0, 1));
}

}  // namespace
