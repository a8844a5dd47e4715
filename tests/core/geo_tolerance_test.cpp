/*
 * Checks the tolerance helpers that compare, order and bound values, and the one that wraps
 * angles. They share one rule, a tolerance that grows with the reference value, so the inputs are
 * placed just inside and just outside the limit it gives. The stored bounds are checked against
 * the same rule, which keeps constants and functions in step.
 */
#include "core/geo_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GeoToleranceTest, TolIsAbsolutePlusRelative) {
  // The tolerance is 1e-7 + 1e-7 * |v|: 360 gives 1e-7 + 3.6e-5 = 3.61e-5, and the sign does not
  // matter.
  EXPECT_DOUBLE_EQ(GeoTol(0.0), 1e-7);
  EXPECT_DOUBLE_EQ(GeoTol(-10.0), 1.1e-6);
  EXPECT_DOUBLE_EQ(GeoTol(360.0), 3.61e-5);
}

// The stored bounds are the constant plus or minus its own tolerance.
struct BoundCase {
  const char* name;
  double stored;
  double value;
  int side;  // -1 below, +1 above
};

TEST(GeoToleranceTest, StoredBoundsAreTheConstantsWidened) {
  const BoundCase cases[] = {
      {"1-", GEO_ONE_BELOW, 1.0, -1},
      {"1+", GEO_ONE_ABOVE, 1.0, +1},
      {"2-", GEO_TWO_BELOW, 2.0, -1},
      {"3-", GEO_THREE_BELOW, 3.0, -1},
      {"4-", GEO_FOUR_BELOW, 4.0, -1},
      {"90+", GEO_90_ABOVE, 90.0, +1},
      {"180+", GEO_180_ABOVE, 180.0, +1},
      {"270+", GEO_270_ABOVE, 270.0, +1},
      {"360-", GEO_360_BELOW, 360.0, -1},
      {"360+", GEO_360_ABOVE, 360.0, +1},
      {"pi/2+", GEO_HALF_PI_ABOVE, GEO_HALF_PI, +1},
      {"pi+", GEO_PI_ABOVE, GEO_PI, +1},
      {"3pi/2+", GEO_THREE_HALF_PI_ABOVE, GEO_THREE_HALF_PI, +1},
      {"2pi-", GEO_TWO_PI_BELOW, GEO_TWO_PI, -1},
  };
  // For instance, the lower bound of 360 must be 360 - 3.61e-5 = 359.9999639.
  for (const BoundCase& c : cases)
    EXPECT_NEAR(c.stored, c.value + c.side * GeoTol(c.value), 1e-10) << c.name;
  // The rounded angle constants agree with each other.
  EXPECT_NEAR(GEO_HALF_PI * 2, GEO_PI, 1e-10);
  EXPECT_NEAR(GEO_HALF_PI * 3, GEO_THREE_HALF_PI, 1e-10);
  EXPECT_NEAR(GEO_PI * 2, GEO_TWO_PI, 1e-10);
  EXPECT_NEAR(GEO_DEG_TO_RAD * GEO_RAD_TO_DEG, 1.0, 1e-10);
  // The wider error allows for the rounding of the inverse, which is multiplied by about 6.28.
  EXPECT_NEAR(GEO_INV_TWO_PI * GEO_TWO_PI, 1.0, 1e-9);
}

struct EqualCase {
  double a, b, e;
  bool equal;
};

TEST(GeoToleranceTest, NearlyEqualIsRelativeToTheSecondValue) {
  const EqualCase cases[] = {
      {1.0, 1.0 + 1e-7, 1e-7, true},
      {0.0, 1.1e-7, 1e-7, false},
      {1e6, 1e6 + 0.09, 1e-7, true},   // tol(1e6) is about 0.1
      {1e6, 1e6 + 0.11, 1e-7, false},
      {-5.0, -5.0000005, 1e-7, true},
      {5.0, -5.0, 1e-7, false},
      {2.0, 2.03, 0.01, true},         // e + e |b| = 0.0303
  };
  for (const EqualCase& c : cases) {
    EXPECT_EQ(GeoNearlyEqual(c.a, c.b, c.e), c.equal) << c.a << " vs " << c.b;
    // GeoTolEqual takes no tolerance, so rows with another e do not apply to it.
    if (c.e == GEO_EPS) {
      EXPECT_EQ(GeoTolEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
    }
  }
  EXPECT_TRUE(GeoWithinTolerance(-0.5, 0.5));
  EXPECT_FALSE(GeoWithinTolerance(0.51, 0.5));
  EXPECT_TRUE(GeoIsZero(-1e-7));
  EXPECT_FALSE(GeoIsZero(1.01e-7));
}

struct MinMaxCase {
  double a, b, min, max;
};

TEST(GeoToleranceTest, TolMinAndMaxGiveTheSecondValueOnATie) {
  // On a tie both functions return b unchanged, so min and max agree, and swapping the arguments
  // changes the answer.
  const MinMaxCase cases[] = {
      {1.0, 1.0 + 1e-8, 1.0 + 1e-8, 1.0 + 1e-8},
      {1.0 + 1e-8, 1.0, 1.0, 1.0},
      {1.0, 2.0, 1.0, 2.0},
      {2.0, 1.0, 1.0, 2.0},
      {-3.0, -3.0000001, -3.0000001, -3.0000001},
  };
  for (const MinMaxCase& c : cases) {
    EXPECT_EQ(GeoTolMin(c.a, c.b), c.min) << c.a << ", " << c.b;
    EXPECT_EQ(GeoTolMax(c.a, c.b), c.max) << c.a << ", " << c.b;
  }
}

TEST(GeoToleranceTest, OrderingsWidenByTheReferenceTolerance) {
  // The tolerance of 10 is 1.1e-6, so an offset of 1.0e-6 counts as equal and 1.2e-6 as different.
  EXPECT_TRUE(GeoTolBelow(10.0 - 1.2e-6, 10.0));
  EXPECT_FALSE(GeoTolBelow(10.0 - 1.0e-6, 10.0));
  EXPECT_TRUE(GeoTolAtMost(10.0 + 1.0e-6, 10.0));
  EXPECT_FALSE(GeoTolAtMost(10.0 + 1.2e-6, 10.0));
  EXPECT_TRUE(GeoTolAbove(10.0 + 1.2e-6, 10.0));
  EXPECT_TRUE(GeoTolAtLeast(10.0 - 1.0e-6, 10.0));
}

struct BetweenCase {
  double v, a, b;
  bool between;
};

TEST(GeoToleranceTest, TolBetweenAcceptsEitherOrderWithWidenedBounds) {
  // Each bound is widened by its own tolerance, 1e-7 at 0 but 1.1e-6 at 10.
  const BetweenCase cases[] = {
      {5.0, 10.0, 0.0, true},
      {-1e-7, 0.0, 10.0, true},
      {-2.1e-7, 0.0, 10.0, false},
      {10.000001, 10.0, 0.0, true},  // tol(10) = 1.1e-6
      {10.0000012, 0.0, 10.0, false},
      {3.0, 3.0, 3.0, true},
  };
  for (const BetweenCase& c : cases)
    EXPECT_EQ(GeoTolBetween(c.v, c.a, c.b), c.between) << c.v << " in " << c.a << ".." << c.b;
}

TEST(GeoToleranceTest, SegmentParameterRanges) {
  // The closed range reaches 1e-7 below 0 and 2e-7 above 1. The inside range is narrowed by the
  // same amounts and excludes its limits, so a parameter near an end can be on the segment without
  // being inside.
  EXPECT_TRUE(GeoParamOnSegment(-1e-7));
  EXPECT_FALSE(GeoParamOnSegment(-1.1e-7));
  EXPECT_TRUE(GeoParamOnSegment(1.0000002));
  EXPECT_FALSE(GeoParamOnSegment(1.0000003));
  EXPECT_FALSE(GeoParamInside(1e-7));
  EXPECT_TRUE(GeoParamInside(1.1e-7));
  EXPECT_FALSE(GeoParamInside(0.9999998));
  EXPECT_TRUE(GeoParamInside(0.9999997));
}

TEST(GeoToleranceTest, WrapAngleStepsByWholePeriods) {
  // Two periods come off 725 to leave 5, and one is added to -350 to give 10.
  EXPECT_DOUBLE_EQ(GeoWrapAngle(725.0, 360.0, -GEO_EPS, GEO_360_BELOW), 5.0);
  EXPECT_DOUBLE_EQ(GeoWrapAngle(-350.0, 360.0, -GEO_EPS, GEO_360_BELOW), 10.0);
  // Just under a full turn drops slightly below zero rather than stepping back up.
  EXPECT_NEAR(GeoWrapAngle(359.99997, 360.0, -GEO_EPS, GEO_360_BELOW), -0.00003, 1e-9);
  // Far-out values end quickly and land in the range.
  double far = GeoWrapAngle(1e300, 360.0, -GEO_EPS, GEO_360_BELOW);
  EXPECT_GE(far, -GEO_EPS);
  EXPECT_LT(far, GEO_360_BELOW);
  // Infinity has no remainder, so the answer is NaN instead of an endless loop.
  EXPECT_TRUE(std::isnan(GeoWrapAngle(std::numeric_limits<double>::infinity(), 360.0, 0.0, 360.0)));
}

}  // namespace
