/*
 * Checks the plane angle routines, which work in degrees counterclockwise from the positive x
 * axis. Most tests walk a table of cases and name the current one through SCOPED_TRACE, so a
 * failure shows its row. TevNormalizeAngle, TevFoldAngle and TevSortSegmentEnds change their
 * argument in place, so the loops hand them a copy; the other routines return their result. The
 * tolerances matter throughout: a difference of about 1e-7 counts as none, so an angle a hair
 * below 0 stays negative and a nearly vertical line counts as vertical.
 */
#include "core/angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/geo_direction.h"

namespace {

struct LineAngleCase {
  const char* name;
  double x1, y1, x2, y2;
  double angle;
};

TEST(TevLineAngleTest, EveryDirection) {
  // When the x values agree within the tolerance the line counts as vertical, and only a y clearly
  // below gives 270. That is why a point to itself yields 90.
  const LineAngleCase cases[] = {
      {"right", 0, 0, 1, 0, 0},
      {"up", 0, 0, 0, 1, 90},
      {"left", 0, 0, -1, 0, 180},
      {"down", 0, 0, 0, -1, 270},
      {"first quadrant", 1, 1, 2, 2, 45},
      {"second quadrant", 0, 0, -1, 1, 135},
      {"third quadrant", 0, 0, -1, -1, 225},
      {"fourth quadrant", 0, 0, 1, -1, 315},
      {"30 degrees", 0, 0, std::sqrt(3.0), 1, 30},
      {"a point to itself", 4, 5, 4, 5, 90},
      {"x difference within 1e-7, up", 0, 0, 1e-8, 1, 90},
      {"x difference within 1e-7, down", 0, 0, 1e-8, -1, 270},
      {"slightly left of up stays up", 0, 0, -5e-8, 1, 90},
      // Below by less than tol(y2): counted as level.
      {"barely below", 0, 0, 1, -1e-8, std::atan(1e-8) * GEO_RAD_TO_DEG},
  };
  for (const LineAngleCase& c : cases) {
    SCOPED_TRACE(c.name);
    double angle = TevLineAngle(c.x1, c.y1, c.x2, c.y2);
    // Fine enough to tell the "barely below" result, about 5.7e-7, from a plain 0. Taken as a true
    // fourth quadrant angle it would come out just under 360 instead.
    EXPECT_NEAR(angle, c.angle, 1e-8);
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, 360.0);
  }
}

TEST(TevLineAngleTest, UsesTheRoundedDegreeFactor) {
  // atan(1) x 57.2957795131, not exactly 45: callers compare against the
  // same rounding elsewhere.
  EXPECT_DOUBLE_EQ(TevLineAngle(0, 0, 1, 1), std::atan(1.0) * 57.2957795131);
  // The rounded factor is slightly larger than 180 / pi, so the result lies about 1.4e-11 above
  // 45. A more exact factor would break the equality above.
  EXPECT_NE(TevLineAngle(0, 0, 1, 1), 45.0);
  EXPECT_EQ(TevLineAngle(0, 0, 0, -1), 270.0);  // right angles come out exactly
}

TEST(TevLineAngleTest, AgreesWithTheDirectionRoutine) {
  for (double degrees = 0; degrees < 360; degrees += 5) {
    SCOPED_TRACE(degrees);
    double r = degrees * GEO_DEG_TO_RAD;
    // The start lies away from the origin and the radius is not 1, so both routines have to work
    // from differences of the coordinates.
    GeoPoint2 to{3 + 2 * std::cos(r), -1 + 2 * std::sin(r)};
    EXPECT_NEAR(TevLineAngle(3, -1, to.x, to.y), GeoDirection(GEO_DIRECTION_DEGREES, {3, -1}, to),
                1e-7);
  }
}

// Shared by the tests of TevNormalizeAngle and TevFoldAngle.
struct NormalizeCase {
  double in, out;
};

TEST(TevNormalizeAngleTest, IntoTheToleratedTurn) {
  const NormalizeCase cases[] = {
      {-720.5, 359.5},
      {725, 5},
      {360, 0},
      {720, 0},
      {-90, 270},
      {0, 0},
      {-5e-8, -5e-8},              // within 1e-7 below 0: kept
      {-2e-7, 360 - 2e-7},         // further below: wrapped
      {359.99999, 359.99999},      // from 359.9999639 up: back unchanged
      {359.9999639, 359.9999639},
      {359.9999, 359.9999},
      {359.9999639 + 720, 359.9999639},
  };
  for (const NormalizeCase& c : cases) {
    SCOPED_TRACE(c.in);
    double a = c.in;
    TevNormalizeAngle(&a);
    // The tolerance is below 5e-8, so a kept -5e-8 is told apart from one set to 0.
    EXPECT_NEAR(a, c.out, 1e-9);
  }
  // Exactly, not merely near: the round trip through -3.6e-5 is exact.
  double a = 359.99999;
  TevNormalizeAngle(&a);
  EXPECT_EQ(a, 359.99999);
}

TEST(TevNormalizeAngleTest, AlwaysEndsAndStaysInRange) {
  // Near 1e20 neighbouring doubles lie 16384 apart, so adding or subtracting 360 changes nothing,
  // and a loop taking off one turn at a time would never end.
  for (double v : {1e20, -1e20, 1e300, -7.5e9, 123456789.25}) {
    SCOPED_TRACE(v);
    double a = v;
    TevNormalizeAngle(&a);
    // The lower bound is not 0, because values within the tolerance below 0 are kept as they are.
    EXPECT_GE(a, -GEO_EPS);
    EXPECT_LT(a, 360.0);
  }
  // 1e9 is 2777777 whole turns and 280 degrees, so the result is 310.
  double a = 1e9 + 30;  // reduced exactly
  TevNormalizeAngle(&a);
  EXPECT_NEAR(a, std::fmod(1e9 + 30, 360.0), 1e-9);

  // Infinity and NaN have no angle to reduce to; they come back as they went in.
  double inf = std::numeric_limits<double>::infinity();
  TevNormalizeAngle(&inf);
  EXPECT_TRUE(std::isinf(inf));
  double nan = std::numeric_limits<double>::quiet_NaN();
  TevNormalizeAngle(&nan);
  EXPECT_TRUE(std::isnan(nan));
}

TEST(TevCcwSweepTest, WholeTurnsAwayAndNonFiniteEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    double start, end, sweep;
  } cases[] = {
      {"plain", 30, 120, 90},
      {"across the seam", 300, 60, 120},
      {"equal ends", 45, 45, 0},
      {"two turns back", 10, -700, 10},
      {"far back ends at once", 15, -7.5e9, 225},
      {"too far for a step to count", 0, -1e300, 0},
      {"infinite end", 0, -inf, 0},
      {"infinite start", inf, 10, 0},
      {"not a number", std::nan(""), 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The way from start to end counterclockwise: 300 to 60 gives -240 + 360 = 120. For the far
    // end, -7.5e9 is the direction 240, less 15 makes 225. Equal ends sweep 0 here, whereas
    // TevAngleInArc takes them as a full turn. Ends that are not finite, or too large for 360 to
    // change them, also give 0.
    double sweep = TevCcwSweep(c.start, c.end);
    EXPECT_NEAR(sweep, c.sweep, 1e-9);
    EXPECT_GE(sweep, 0.0);
    EXPECT_LT(sweep, 360.0);
  }
}

TEST(TevFoldAngleTest, LineAndReverseShareAnAngle) {
  // Angles above the widened 90 and up to the widened 270 are turned by 180, so 135 becomes 315
  // and 180 becomes 0. The rest stay, which leaves directions pointing right or straight up.
  const NormalizeCase cases[] = {
      {270, 90},
      {180, 0},
      {135, 315},
      {90.000001, 90.000001},     // within the widened 90.0000091
      {90.00001, 270.00001},
      {270.00002, 90.00002},      // up to the widened 270.0000271
      {270.00003, 270.00003},
      {0, 0},
      {300, 300},
  };
  for (const NormalizeCase& c : cases) {
    SCOPED_TRACE(c.in);
    double a = c.in;
    TevFoldAngle(&a);
    EXPECT_NEAR(a, c.out, 1e-9);
  }
  for (double degrees = 0; degrees < 360; degrees += 7) {
    SCOPED_TRACE(degrees);
    double r = degrees * GEO_DEG_TO_RAD;
    // The same line measured from either end gives angles 180 apart, which have to fold to one
    // value.
    double forward = TevLineAngle(0, 0, std::cos(r), std::sin(r));
    double backward = TevLineAngle(std::cos(r), std::sin(r), 0, 0);
    TevFoldAngle(&forward);
    TevFoldAngle(&backward);
    EXPECT_NEAR(forward, backward, 1e-7);
  }
}

struct InArcCase {
  double start, end, test;
  bool strict, inclusive;  // TevAngleInArc, TevAngleInArcEx
};

TEST(TevAngleInArcTest, StrictAndInclusive) {
  // The arc runs counterclockwise from start to end, so 350 to 10 holds 0 but 10 to 350 does not.
  // The two routines differ only at the ends: within the tolerance of an end the strict one says
  // no and the inclusive one yes.
  const InArcCase cases[] = {
      {350, 10, 0, true, true},
      {10, 350, 0, false, false},
      {0, 90, 0, false, true},
      {0, 90, 90, false, true},
      {0, 90, 45, true, true},
      {0, 90, 1e-8, false, true},
      {0, 90, 90.000005, false, true},   // within tol(90) of the end
      {0, 90, 90.001, false, false},
      {0, 90, -315, true, true},         // normalised first
      {350, 10, 355, true, true},
      {350, 10, 180, false, false},
      {350, 10, 359.99999, true, true},
      {350, 10, 10, false, true},
      {350, 10, 350, false, true},
      {90, 90, 180, true, true},         // equal ends: a full turn less one direction
      {90, 90, 90, false, true},
      {-10, 10, 0, true, true},          // -10 is 350
      {0, 360, 180, true, true},         // 360 is 0: a full turn
  };
  for (const InArcCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << " .. " << c.end << " test " << c.test);
    EXPECT_EQ(TevAngleInArc(c.start, c.end, c.test), c.strict);
    EXPECT_EQ(TevAngleInArcEx(c.start, c.end, c.test), c.inclusive);
  }
}

TEST(TevAngleDifferenceTest, AcrossTheSeam) {
  // The shorter way round counts: 358 one way, 360 - 358 = 2 the other, so the result is at most
  // 180.
  EXPECT_DOUBLE_EQ(TevAngleDifference(359, 1), 2);
  EXPECT_DOUBLE_EQ(TevAngleDifference(1, 359), 2);
  EXPECT_DOUBLE_EQ(TevAngleDifference(90, 270), 180);
  EXPECT_DOUBLE_EQ(TevAngleDifference(10, 20), 10);
  EXPECT_DOUBLE_EQ(TevAngleDifference(0, 180), 180);
  EXPECT_DOUBLE_EQ(TevAngleDifference(45, 45), 0);
  // A NaN yields a huge number instead of another NaN, which would compare false with everything.
  EXPECT_DOUBLE_EQ(TevAngleDifference(std::numeric_limits<double>::quiet_NaN(), 1), 1.7e200);
}

struct MirrorCase {
  double angle;
  int axis;
  double mirrored;
};

TEST(TevMirrorAngleTest, AboutEitherAxis) {
  // About x the angle becomes its negative, about y 180 less the angle, and then it is normalised:
  // 400 about y gives -220, which is 140.
  const MirrorCase cases[] = {
      {30, TEV_MIRROR_ABOUT_X, 330},
      {30, TEV_MIRROR_ABOUT_Y, 150},
      {0, TEV_MIRROR_ABOUT_X, 0},
      {0, TEV_MIRROR_ABOUT_Y, 180},
      {90, TEV_MIRROR_ABOUT_Y, 90},
      {270, TEV_MIRROR_ABOUT_X, 90},
      {200, TEV_MIRROR_ABOUT_Y, 340},
      {-30, TEV_MIRROR_ABOUT_X, 30},
      {400, TEV_MIRROR_ABOUT_Y, 140},
      {30, 3, 30},
      {-400, 0, -400},  // unknown axis: as given, not normalised
  };
  for (const MirrorCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.angle << " axis " << c.axis);
    EXPECT_NEAR(TevMirrorAngle(c.angle, c.axis), c.mirrored, 1e-7);
  }
}

struct SortCase {
  const char* name;
  GeoSegment2 segment;
  bool swapped;
};

TEST(TevSortSegmentEndsTest, PointsRightOrStraightUp) {
  // The ends are swapped when the direction lies above the widened 90 and up to the widened 270,
  // the range TevFoldAngle turns. Straight down is therefore swapped, while down and right at 315
  // is not.
  const SortCase cases[] = {
      {"left", {{1, 0}, {0, 0}}, true},
      {"down (270 is not above 270.0000271)", {{0, 1}, {0, 0}}, true},
      {"up", {{0, 0}, {0, 1}}, false},
      {"right", {{0, 0}, {1, 0}}, false},
      {"up and left", {{0, 0}, {-1, 1}}, true},
      {"down and left", {{0, 0}, {-1, -1}}, true},
      {"down and right", {{0, 0}, {1, -1}}, false},
      {"up, leaning left within tolerance", {{0, 0}, {-1e-8, 1}}, false},
  };
  for (const SortCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoSegment2 s = c.segment;
    TevSortSegmentEnds(&s);
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // loop body.
    const GeoSegment2& expected = c.swapped ? GeoSegment2{c.segment.p2, c.segment.p1} : c.segment;
    // Compared exactly, since the ends are only exchanged and never computed anew.
    EXPECT_EQ(s.p1.x, expected.p1.x);
    EXPECT_EQ(s.p1.y, expected.p1.y);
    EXPECT_EQ(s.p2.x, expected.p2.x);
    EXPECT_EQ(s.p2.y, expected.p2.y);
  }
}

}  // namespace
