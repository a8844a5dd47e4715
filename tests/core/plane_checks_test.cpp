/*
 * Tests small plane helpers for lengths, points in a size or box, points on one line and equal
 * points. Values just inside and just outside a limit show where it has a tolerance and where it
 * has none.
 */
#include "core/plane_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaneChecksTest, Lengths) {
  EXPECT_DOUBLE_EQ(GeoLength2({3, -4}), 5);
  EXPECT_DOUBLE_EQ(GeoLength2({0, 0}), 0);
  EXPECT_DOUBLE_EQ(TevSqrtAbs(-9), 3);
  EXPECT_DOUBLE_EQ(TevSqrtAbs(16), 4);
}

TEST(PlaneChecksTest, PointInSize) {
  struct Case {
    int x, y;
    bool inside;
  };
  // Both ends belong to the size, so 640 and 480 still pass and 641 and 481 do not.
  const Case cases[] = {
      {0, 0, true},   {640, 480, true}, {320, 240, true}, {-1, 10, false},
      {10, -1, false}, {641, 10, false}, {10, 481, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TevPointInSize(640, 480, c.x, c.y), c.inside) << c.x << "," << c.y;
  }
}

TEST(PlaneChecksTest, BoxTests) {
  const GeoBox box{0, 0, 10, 5};
  struct Case {
    GeoPoint2 p;
    bool inBox, strictlyIn;
  };
  // The strict test needs a gap from the side larger than a tolerance that grows with the
  // coordinate: near 0 a gap of 3e-7 is enough, but near 10 a gap of 5e-7 is not.
  const Case cases[] = {
      {{5, 2}, true, true},
      {{0, 0}, true, false},           // corner
      {{10, 2}, true, false},          // on the right side
      {{-1e-9, 2}, false, false},      // no tolerance for the plain test
      {{5e-8, 2}, true, false},        // within the tolerance of the side
      {{3e-7, 2}, true, true},
      {{10 - 5e-7, 2}, true, false},   // tol(10) is 1.1e-6
      {{10 - 2e-6, 4}, true, true},
      {{11, 2}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    EXPECT_EQ(TevPointInBox(box, c.p), c.inBox);
    EXPECT_EQ(TevPointInBoxStrict(c.p, box), c.strictlyIn);
  }
}

TEST(PlaneChecksTest, Collinear) {
  EXPECT_TRUE(TevPointsCollinear({0, 0}, {1, 1}, {5, 5}));
  EXPECT_TRUE(TevPointsCollinear({0, 0}, {1, 1}, {-3, -3}));
  // Two equal points lie on one line with whatever third point is given.
  EXPECT_TRUE(TevPointsCollinear({0, 0}, {0, 0}, {1, 7}));
  EXPECT_TRUE(TevPointsCollinear({0, 0}, {1, 0}, {5, 5e-8}));
  EXPECT_FALSE(TevPointsCollinear({0, 0}, {1, 0}, {5, 1e-6}));
  EXPECT_FALSE(TevPointsCollinear({0, 0}, {1, 1}, {1, 2}));
}

TEST(PlaneChecksTest, AnyPointsEqual) {
  const GeoPoint2 points[] = {{0, 0}, {1, 2}, {3, 4}};
  EXPECT_TRUE(TevAnyPointsEqual({1, 2}, points, 3));
  EXPECT_TRUE(TevAnyPointsEqual({3 + 5e-8, 4}, points, 3));
  // The equal point is third, beyond the count of 2.
  EXPECT_FALSE(TevAnyPointsEqual({3, 4}, points, 2));
  EXPECT_FALSE(TevAnyPointsEqual({3, 4}, nullptr, 3));
}

}  // namespace
