// Bar choice against hand-worked candidates: bar areas π (d / 20)² cm²,
// clear spacing (W − n d) / (n − 1) in metres.
#include "design/bar_selection.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace bar_selection_test {

TevDiameterSet Set(std::initializer_list<int> allowed) {
  TevDiameterSet set{};
  for (int d : allowed) set[static_cast<size_t>(d)] = 1;
  return set;
}

TEST(BarSelection, OneGroupWithTheLeastExcess) {
  const TevDiameterSet beam = Set({12, 14, 16, 18});
  struct Case {
    double width, area, spacing;
    int nmin, nmax;
    int count, diameter;
    const char* what;
  } cases[] = {
      // 6φ12 = 6.786 (excess 0.49) beats 3φ18 7.634, 5φ14 7.697, 4φ16 8.042.
      {0.24, 6.30, 0.025, 2, 10, 6, 12, "6.30 cm² in 24 cm"},
      // Six 12 mm bars need (0.12 − 0.072) / 5 = 0.0096 < 0.025: 3φ18 (0.033).
      {0.12, 6.30, 0.025, 2, 10, 3, 18, "narrow: fewer, larger bars"},
      // Nothing required: nmin = 2 of the smallest diameter.
      {0.24, 0.0, 0.025, 2, 10, 2, 12, "no requirement"},
      // nmin is taken even above nmax.
      {0.30, 0.0, 0.025, 3, 2, 3, 12, "nmin ignores nmax"},
      // One bar: no spacing to keep.
      {0.10, 1.0, 0.025, 1, 5, 1, 12, "a single bar"},
  };
  for (const Case& c : cases) {
    int count = -1, diameter = -1;
    ASSERT_TRUE(TevChooseBars(c.width, c.area, c.spacing, c.nmin, c.nmax, beam, &count, &diameter)) << c.what;
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(diameter, c.diameter) << c.what;
  }
}

TEST(BarSelection, NoChoiceKeepsTheOutputs) {
  int count = 7, diameter = 99;
  EXPECT_FALSE(TevChooseBars(0.3, 6.0, 0.025, 2, 10, Set({}), &count, &diameter)) << "no diameter allowed";
  EXPECT_FALSE(TevChooseBars(0.05, 6.0, 0.025, 2, 10, Set({12, 14, 16, 18}), &count, &diameter)) << "too narrow";
  EXPECT_EQ(count, 7);
  EXPECT_EQ(diameter, 99);

  EXPECT_FALSE(TevChooseLargestBar(10, Set({}), &count, &diameter));
  EXPECT_EQ(count, 0);
  EXPECT_EQ(diameter, 0) << "never a marker taken for a bar";
  ASSERT_TRUE(TevChooseLargestBar(10, Set({12, 14, 16, 18}), &count, &diameter));
  EXPECT_EQ(diameter, 18);
  EXPECT_EQ(count, 4) << "10 / 2.5447 = 3.93 rounded up";
}

TEST(BarSelection, SpacingTests) {
  EXPECT_TRUE(TevBarsFit(4, 16, 0.30, 0.025)) << "(0.30 − 0.064) / 3 = 0.0787";
  EXPECT_FALSE(TevBarsFit(10, 16, 0.30, 0.025)) << "(0.30 − 0.16) / 9 = 0.0156";
  EXPECT_TRUE(TevBarsFit(1, 16, 0.30, 0.025));
  EXPECT_FALSE(TevBarsFit(1, 16, 0.01, 0.025)) << "one bar wider than the width";
  EXPECT_FALSE(TevBarsFit(0, 16, 0.30, 0.025));
  EXPECT_TRUE(TevTwoBarGroupsFit(2, 16, 2, 12, 0.30, 0.025)) << "(0.30 − 0.056) / 3 = 0.0813";
  EXPECT_FALSE(TevTwoBarGroupsFit(5, 16, 5, 12, 0.30, 0.025)) << "(0.30 − 0.14) / 9 = 0.0178";

  struct Case {
    double a, b, spacing, raised;
  } cases[] = {{0.014, 0.018, 0.015, 0.02}, {0.014, 0.018, 0.03, 0.03}, {0.025, 0.018, 0.01, 0.025},
               {0.014, 0.028, 0.0, 0.028}};
  for (const Case& c : cases) {
    double s = c.spacing;
    TevRaiseClearSpacing(c.a, c.b, &s);
    EXPECT_EQ(s, c.raised);
  }
}

TEST(BarSelection, TwoGroupsKeepTheirShare) {
  // Halves of 10 cm²: only equal areas pass; 2φ18 + 2φ18 = 10.18 has the
  // least excess (5φ12 x 2 = 11.31, 4φ14 x 2 = 12.32, 3φ16 x 2 = 12.06).
  const TevDiameterSet set = Set({12, 14, 16, 18});
  TevTwoBarChoice choice;
  ASSERT_TRUE(TevChooseBars2(0.30, 10, 0.025, 0.5, 0.5, 1, 2, 2, set, set, &choice));
  EXPECT_EQ(choice.c1, 2);
  EXPECT_EQ(choice.d1, 18);
  EXPECT_EQ(choice.c2, 2);
  EXPECT_EQ(choice.d2, 18);

  // A share of 0.3 to 0.7 lets the groups differ; the winner reaches the
  // area, keeps its share and fits.
  ASSERT_TRUE(TevChooseBars2(0.30, 10, 0.025, 0.3, 0.7, 1, 2, 2, set, set, &choice));
  const double a1 = choice.c1 * 3.1415926536 * choice.d1 * choice.d1 / 400;
  const double a2 = choice.c2 * 3.1415926536 * choice.d2 * choice.d2 / 400;
  EXPECT_GE(a1 + a2, 10);
  EXPECT_LE(a1 + a2, 10.18) << "no worse than the equal halves";
  EXPECT_GE(a1 / (a1 + a2), 0.3 - 1e-7);
  EXPECT_LE(a1 / (a1 + a2), 0.7 + 1e-7);
  EXPECT_LE(std::abs(choice.d1 - choice.d2), 2) << "one step of 2 mm at most";

  TevTwoBarChoice kept{9, 9, 9, 9};
  EXPECT_FALSE(TevChooseBars2(0.30, 10, 0.025, 0.5, 0.5, 1, 2, 2, Set({}), set, &kept));
  EXPECT_EQ(kept.c1, 9);
}

}  // namespace bar_selection_test
