/*
 * Checks the corners of a band drawn along a segment, the same corners as a flat x, y list, and
 * the test for a point inside such a quad.
 */
#include "core/thick_line.h"

#include <gtest/gtest.h>

namespace {

// w is the full width and w2 the part to the left of the direction from point 1 to point 2.
// Corners run start left, start right, end right, end left. For (0, 0) to (3, 4) the left normal
// is (-0.8, 0.6), so w2 = 5 puts the first corner at (-4, 3) and the remaining 5 puts the second
// at (4, -3).
struct BandCase {
  const char* name;
  double x1, y1, x2, y2, w, w2;
  double xs[4], ys[4];
};

TEST(TevThickLineTest, Corners) {
  const BandCase cases[] = {
      {"along x, a quarter on the left", 0, 0, 4, 0, 1, 0.25,
       {0, 0, 4, 4}, {0.25, -0.75, -0.75, 0.25}},
      {"upwards, centred", 2, 1, 2, 5, 2, 1, {1, 3, 3, 1}, {1, 1, 5, 5}},
      {"leftwards, all on the left", 4, 0, 0, 0, 1, 1, {4, 4, 0, 0}, {-1, 0, 0, -1}},
      {"diagonal", 0, 0, 3, 4, 10, 5, {-4, 4, 7, -1}, {3, -3, 1, 7}},
      {"zero length points up", 1, 1, 1, 1, 2, 1, {0, 2, 2, 0}, {1, 1, 1, 1}},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.name);
    double xs[4], ys[4], pairs[8];
    TevThickLineCorners(c.x1, c.y1, c.x2, c.y2, c.w, c.w2, xs, ys);
    TevThickLineOutline(c.x1, c.y1, c.x2, c.y2, c.w, c.w2, pairs);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(xs[i], c.xs[i], 1e-8);
      EXPECT_NEAR(ys[i], c.ys[i], 1e-8);
      // Compared exactly, since both functions must give the same doubles.
      EXPECT_EQ(pairs[2 * i], xs[i]);
      EXPECT_EQ(pairs[2 * i + 1], ys[i]);
    }
  }
}

TEST(TevThickLineTest, PointInQuad) {
  double xs[4], ys[4];
  // This band covers x from 0 to 4 and y from -0.75 to 0.25, so y = 0.3 is just outside.
  TevThickLineCorners(0, 0, 4, 0, 1, 0.25, xs, ys);
  EXPECT_TRUE(TevPointInQuad(2, 0, xs, ys));
  EXPECT_TRUE(TevPointInQuad(0.1, -0.7, xs, ys));
  EXPECT_FALSE(TevPointInQuad(2, 0.3, xs, ys));
  EXPECT_FALSE(TevPointInQuad(-0.1, 0, xs, ys));
  EXPECT_FALSE(TevPointInQuad(4.5, 0, xs, ys));
}

}  // namespace
