/*
 * Checks the conversions between directions and angles: GeoDirection from two points, GeoQuadrant,
 * GeoPseudoToAngle, GeoHalfAngleTan and GeoAngleSweep. Directions come in degrees, radians or as
 * pseudo-angles, which run from 0 up to 4 and grow with the true angle. Much of the work lies at
 * the right angles, where values within a small tolerance must snap to the exact axis and values
 * just beyond it must not.
 */
#include "core/geo_direction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTan22_5 = 0.41421356237309503;  // tan(22.5 degrees)

struct DirectionCase {
  GeoPoint2 to;  // from the origin
  // Whole quarter turns plus the tangent of half the remaining angle: 225 degrees is two quarters
  // and 45 degrees, so 2 + tan(22.5 degrees).
  double pseudo;
  double degrees;
  bool exact;  // right angles come out exactly
};

TEST(GeoDirectionTest, DirectionInEveryUnit) {
  const DirectionCase cases[] = {
      {{1, 0}, 0, 0, true},
      {{1, 1}, kTan22_5, 45, false},
      {{0, 1}, 1, 90, true},
      {{-1, 1}, 1 + kTan22_5, 135, false},
      {{-1, 0}, 2, 180, true},
      {{-1, -1}, 2 + kTan22_5, 225, false},
      {{0, -1}, 3, 270, true},
      {{1, -1}, 3 + kTan22_5, 315, false},
      {{std::sqrt(3.0), 1}, 2 - std::sqrt(3.0), 30, false},  // tan 15 degrees
      {{1, -1e-8}, 0, 0, true},     // y within eps counts as the +x axis
      {{-1, -1e-8}, 2, 180, true},
      {{1e-8, -1}, 3, 270, true},
      {{-1e-8, 1}, 1, 90, true},
  };
  const GeoPoint2 origin{0, 0};
  for (const DirectionCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "to (" << c.to.x << ", " << c.to.y << ")");
    double pseudo = GeoDirection(GEO_DIRECTION_PSEUDO, origin, c.to);
    double degrees = GeoDirection(GEO_DIRECTION_DEGREES, origin, c.to);
    double radians = GeoDirection(GEO_DIRECTION_RADIANS, origin, c.to);
    EXPECT_NEAR(pseudo, c.pseudo, 1e-12);
    if (c.exact) {
      const double rightAngles[4] = {0, GEO_HALF_PI, GEO_PI, GEO_THREE_HALF_PI};
      EXPECT_EQ(degrees, c.degrees);
      // The exact cases are multiples of 90, so the division gives the index: 270 / 90 = 3.
      EXPECT_EQ(radians, rightAngles[static_cast<int>(c.degrees) / 90]);
    } else {
      EXPECT_NEAR(degrees, c.degrees, 1e-8);
      EXPECT_NEAR(radians, c.degrees * GEO_DEG_TO_RAD, 1e-9);
    }
  }
}

TEST(GeoDirectionTest, EqualPointsGiveZero) {
  for (int unit : {0, 1, 2}) {
    EXPECT_EQ(GeoDirection(unit, {3, 4}, {3, 4}), 0);
    // Points this close count as equal, so the tiny difference must not be turned into a direction
    // of its own.
    EXPECT_EQ(GeoDirection(unit, {3, 4}, {3 + 5e-8, 4 - 5e-8}), 0);
  }
}

TEST(GeoDirectionTest, DirectionIsTakenFromTheFirstPoint) {
  EXPECT_EQ(GeoDirection(GEO_DIRECTION_DEGREES, {5, 5}, {5, 2}), 270);
  EXPECT_EQ(GeoDirection(GEO_DIRECTION_DEGREES, {5, 2}, {5, 5}), 90);
}

TEST(GeoDirectionTest, PseudoAngleGrowsWithTheAngleAndDegreesRoundTrip) {
  // Below the first pseudo-angle, which is 0, so the strict comparison holds from the first step.
  double previous = -1;
  for (double angle = 0; angle < 360; angle += 0.5) {
    double r = angle * M_PI / 180;
    GeoPoint2 to{10 * std::cos(r), 10 * std::sin(r)};
    double pseudo = GeoDirection(GEO_DIRECTION_PSEUDO, {0, 0}, to);
    EXPECT_GT(pseudo, previous) << angle;
    EXPECT_GE(pseudo, 0);
    EXPECT_LT(pseudo, 4);
    previous = pseudo;
    EXPECT_NEAR(GeoDirection(GEO_DIRECTION_DEGREES, {0, 0}, to), angle, 1e-6) << angle;
    // The first argument 1 asks for radians, so the result is compared with r and not with the
    // degrees.
    EXPECT_NEAR(GeoPseudoToAngle(1, pseudo), r, 1e-8) << angle;
  }
}

struct QuadrantCase {
  int mode;
  // Only a vector uses both numbers. The angle cases give one, and the other is filled with zero.
  double value[2];
  int quadrant;
};

// An angle on an axis belongs to the quadrant it ends: 90 is in 1, 180 in 2, 270 in 3. Vectors go
// by the signs of x and y, so (0, -1) is in 4 although 270 degrees is in 3. Angles out of range
// are wrapped first, such as 6.5 - 4 = 2.5 for a pseudo-angle in 3, and an unknown mode gives 0.
TEST(GeoQuadrantTest, QuadrantOfVectorsAndAngles) {
  const QuadrantCase cases[] = {
      {GEO_QUADRANT_VECTOR, {1, 0}, 1},
      {GEO_QUADRANT_VECTOR, {0, 1}, 1},
      {GEO_QUADRANT_VECTOR, {-1e-7, 1}, 1},
      {GEO_QUADRANT_VECTOR, {-1, 0}, 2},
      {GEO_QUADRANT_VECTOR, {-1, -1}, 3},
      {GEO_QUADRANT_VECTOR, {0, -1}, 4},
      {GEO_QUADRANT_VECTOR, {1, -2e-7}, 4},
      {GEO_QUADRANT_VECTOR, {0, 0}, 1},
      {GEO_QUADRANT_DEGREES, {0}, 1},
      {GEO_QUADRANT_DEGREES, {90.000009}, 1},
      {GEO_QUADRANT_DEGREES, {90.00001}, 2},
      {GEO_QUADRANT_DEGREES, {180}, 2},
      {GEO_QUADRANT_DEGREES, {270}, 3},
      {GEO_QUADRANT_DEGREES, {270.0001}, 4},
      {GEO_QUADRANT_DEGREES, {359.99997}, 1},  // within tol of 360
      {GEO_QUADRANT_DEGREES, {360}, 1},
      {GEO_QUADRANT_DEGREES, {-90}, 3},
      {GEO_QUADRANT_DEGREES, {450}, 1},
      {GEO_QUADRANT_DEGREES, {-1e-8}, 1},
      {GEO_QUADRANT_DEGREES, {-10}, 4},
      {GEO_QUADRANT_RADIANS, {GEO_HALF_PI}, 1},
      {GEO_QUADRANT_RADIANS, {3.2}, 3},
      {GEO_QUADRANT_RADIANS, {GEO_THREE_HALF_PI}, 3},
      {GEO_QUADRANT_RADIANS, {6.283185}, 1},  // within tol of 2pi
      {GEO_QUADRANT_RADIANS, {-0.1}, 4},
      {GEO_QUADRANT_PSEUDO, {0.5}, 1},
      {GEO_QUADRANT_PSEUDO, {1}, 1},
      {GEO_QUADRANT_PSEUDO, {1.5}, 2},
      {GEO_QUADRANT_PSEUDO, {3.5}, 4},
      {GEO_QUADRANT_PSEUDO, {3.9999996}, 1},
      {GEO_QUADRANT_PSEUDO, {6.5}, 3},
      {1234, {1, 1}, 0},
  };
  for (const QuadrantCase& c : cases)
    EXPECT_EQ(GeoQuadrant(c.mode, c.value), c.quadrant) << "mode " << c.mode << " value " << c.value[0];
}

TEST(GeoQuadrantTest, FarOutAnglesEnd) {
  // So large that subtracting 360 leaves it unchanged, so wrapping by repeated subtraction would
  // never end. The true quadrant is lost to rounding, hence only the range is checked.
  double huge = 1e300;
  int quadrant = GeoQuadrant(GEO_QUADRANT_DEGREES, &huge);
  EXPECT_GE(quadrant, 1);
  EXPECT_LE(quadrant, 4);
}

struct PseudoCase {
  // 0 asks for degrees, 1 for radians.
  int flag;
  double pseudo;
  double angle;
};

TEST(GeoPseudoToAngleTest, ConvertsWithExactRightAngles) {
  // Values close to a whole number snap to the right angle, so equality is exact. Values from 4 on
  // wrap, as 5 does to 1 and so to 90 degrees, while -1 gives 0.
  const PseudoCase exact[] = {
      {0, 0.9999999, 90},  {0, 1.0000002, 90}, {0, 2, 180},  {0, 2.0000003, 180},
      {0, 3.0000004, 270}, {1, 1, GEO_HALF_PI}, {1, 2, GEO_PI}, {1, 3, GEO_THREE_HALF_PI},
      {0, 0, 0},           {0, -1, 0},          {0, 1e-7, 0},   {0, 4, 0},
      {0, 3.9999996, 0},   {0, 5, 90},          {1, 6, GEO_PI}, {0, 1e20, 0},
  };
  for (const PseudoCase& c : exact)
    EXPECT_EQ(GeoPseudoToAngle(c.flag, c.pseudo), c.angle) << c.flag << " " << c.pseudo;

  const double half = 2 * std::atan(0.5);  // the angle of a pseudo fraction of 0.5
  // Just outside the snapping range: 1.0000002 above still gives exactly 90, but 1.0000003 must
  // keep its small excess.
  const PseudoCase near[] = {
      {0, 0.5, half * GEO_RAD_TO_DEG},
      {0, 1.5, 90 + half * GEO_RAD_TO_DEG},
      {0, 2.5, 180 + half * GEO_RAD_TO_DEG},
      {0, 3.5, 270 + half * GEO_RAD_TO_DEG},
      {0, 4.5, half * GEO_RAD_TO_DEG},
      {1, 0.5, half},
      {1, 3.5, GEO_THREE_HALF_PI + half},
      {0, 1.0000003, 90 + 2 * std::atan(3e-7) * GEO_RAD_TO_DEG},
      {0, 0.9999997, 2 * std::atan(0.9999997) * GEO_RAD_TO_DEG},
      // Values on the widened bounds that escape the right-angle test stay
      // in their own quadrant.
      {1, 0.9999998, 2 * std::atan(0.9999998)},
      {0, 0.9999998, 2 * std::atan(0.9999998) * GEO_RAD_TO_DEG},
      {1, 1.9999996, GEO_HALF_PI + 2 * std::atan(0.9999996)},
  };
  for (const PseudoCase& c : near)
    EXPECT_NEAR(GeoPseudoToAngle(c.flag, c.pseudo), c.angle, 1e-9) << c.flag << " " << c.pseudo;
}

TEST(GeoHalfAngleTanTest, HalfAngleTangent) {
  EXPECT_NEAR(GeoHalfAngleTan(1), kTan22_5, 1e-15);
  EXPECT_NEAR(GeoHalfAngleTan(-1), -kTan22_5, 1e-15);
  EXPECT_NEAR(GeoHalfAngleTan(std::sqrt(3.0)), 1 / std::sqrt(3.0), 1e-15);  // 60 -> 30 degrees
  EXPECT_EQ(GeoHalfAngleTan(0), 0);
  // Within the tolerance a tangent counts as zero, while 2e-7 on the next line must already give
  // its half.
  EXPECT_EQ(GeoHalfAngleTan(5e-8), 0);
  EXPECT_NEAR(GeoHalfAngleTan(2e-7), 1e-7, 1e-20);  // no cancellation for small values
  EXPECT_NEAR(GeoHalfAngleTan(1e200), 1, 1e-15);    // no overflow for large ones
}

struct DirectionSweepCase {
  double a, b, sweep;
};

// The sweep is b - a, with 360 added when b lies before a: 10 - 350 + 360 = 20. A difference of
// -0.000001 is within the tolerance and stays as it is instead of becoming nearly a full turn.
TEST(GeoAngleSweepTest, CounterClockwiseSweepInDegrees) {
  const DirectionSweepCase cases[] = {
      {10, 350, 340}, {350, 10, 20}, {10, 10, 0}, {90, 0, 270}, {10.000001, 10, -0.000001},
  };
  for (const DirectionSweepCase& c : cases) EXPECT_NEAR(GeoAngleSweep(c.a, c.b), c.sweep, 1e-12);
}

}  // namespace
