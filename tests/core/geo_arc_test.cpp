/*
 * Checks the arc functions: building an arc from three points, finding points and ends on it, its
 * box, its length, whether a direction lies in its sweep, and distances to it. Arcs run
 * counter-clockwise from start to end, in degrees, radians or pseudo-angles, and may pass angle 0.
 * Expected values are worked out by hand, except for the boxes, which are compared with a finely
 * sampled arc, and the round trips through GeoDirection.
 */
#include "core/geo_arc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/geo_direction.h"
#include "tests/core/geo_expect.h"

namespace {

// The three points may be given either way round, but the expected arc is the counter-clockwise
// one, so its start can belong to the last point given.
struct ThreePointCase {
  const char* name;
  GeoPoint2 start, middle, end;
  GeoPoint2 centre;
  double radius;
  double arcStart, arcEnd;  // radians
};

TEST(GeoArcThroughThreePointsTest, BothOrientations) {
  // From (1, 0) through (0, -1) to (-1, 0) runs clockwise, so the lower half is stored as pi to 0.
  // Its end is given as 0, not as two pi.
  const ThreePointCase cases[] = {
      {"upper half", {1, 0}, {0, 1}, {-1, 0}, {0, 0}, 1, 0, GEO_PI},
      {"lower half, swapped", {1, 0}, {0, -1}, {-1, 0}, {0, 0}, 1, GEO_PI, 0},
      {"right half passes 0", {0, -1}, {1, 0}, {0, 1}, {0, 0}, 1, GEO_THREE_HALF_PI, GEO_HALF_PI},
      {"left half", {0, -1}, {-1, 0}, {0, 1}, {0, 0}, 1, GEO_HALF_PI, GEO_THREE_HALF_PI},
      {"offset centre", {7, 7}, {5, 9}, {3, 7}, {5, 7}, 2, 0, GEO_PI},
      {"offset centre, clockwise input", {3, 7}, {5, 9}, {7, 7}, {5, 7}, 2, 0, GEO_PI},
  };
  for (const ThreePointCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoArc arc;
    ASSERT_EQ(GeoArcThroughThreePoints(c.start, c.middle, c.end, &arc), GEO_OK);
    EXPECT_EQ(arc.unit, GEO_ARC_RADIANS);
    ExpectPointNear({arc.cx, arc.cy}, c.centre.x, c.centre.y);
    EXPECT_NEAR(arc.radius, c.radius, 1e-12);
    EXPECT_NEAR(arc.start, c.arcStart, 1e-12);
    EXPECT_NEAR(arc.end, c.arcEnd, 1e-12);
    // The arc holds the middle point and ends at the given points.
    EXPECT_TRUE(GeoPointInArcSweep(arc, c.middle));
    GeoPoint2 s, e;
    GeoArcEndPoints(arc, &s, &e);
    // Either pairing of ends is accepted, because clockwise input comes back with its ends
    // exchanged.
    bool kept = GeoDistance2(s, c.start) < 1e-9 && GeoDistance2(e, c.end) < 1e-9;
    bool swapped = GeoDistance2(s, c.end) < 1e-9 && GeoDistance2(e, c.start) < 1e-9;
    EXPECT_TRUE(kept || swapped);
  }
}

TEST(GeoArcThroughThreePointsTest, CollinearPointsAreRefused) {
  // Recognisable values, so that the checks on the first and last field below can show that a
  // refused call left the arc alone.
  GeoArc arc{1, 2, 3, 1, 4, 5};
  EXPECT_EQ(GeoArcThroughThreePoints({0, 0}, {1, 1}, {2, 2}, &arc), GEO_ERR_COLLINEAR);
  // Two equal points fix no circle and are refused like three points on a line.
  EXPECT_EQ(GeoArcThroughThreePoints({0, 0}, {0, 0}, {2, 3}, &arc), GEO_ERR_COLLINEAR);
  EXPECT_EQ(arc.cx, 1);
  EXPECT_EQ(arc.end, 5);
}

struct PointAtCase {
  int unit;
  double angle;
  GeoPoint2 expected;  // on the circle of radius 2 about (10, 20)
};

TEST(GeoArcPointAtTest, EveryUnit) {
  // A pseudo-angle counts quarter turns in its whole part and has the tangent of half the
  // remaining angle as its fraction. For 1.5 the rest has cosine 0.6 and sine 0.8, so after a
  // quarter turn the direction is (-0.8, 0.6) and the point (10 - 1.6, 20 + 1.2). Values from 4 on
  // wrap: 4.5 is the same as 0.5.
  const PointAtCase cases[] = {
      {GEO_POINT_AT_DEGREES, 0, {12, 20}},
      {GEO_POINT_AT_DEGREES, 90, {10, 22}},
      {GEO_POINT_AT_DEGREES, 135, {10 - std::sqrt(2.0), 20 + std::sqrt(2.0)}},
      {GEO_POINT_AT_DEGREES, 180, {8, 20}},
      {GEO_POINT_AT_DEGREES, 270, {10, 18}},
      {GEO_POINT_AT_DEGREES, 300, {11, 20 - std::sqrt(3.0)}},
      {GEO_POINT_AT_DEGREES, 450, {10, 22}},
      {GEO_POINT_AT_DEGREES, -90, {10, 18}},
      {GEO_POINT_AT_DEGREES, 359.99999, {12, 20}},
      {GEO_POINT_AT_RADIANS, GEO_PI, {8, 20}},
      {GEO_POINT_AT_RADIANS, GEO_PI + GEO_HALF_PI / 3, {10 - std::sqrt(3.0), 19}},
      {GEO_POINT_AT_PSEUDO, 0, {12, 20}},
      {GEO_POINT_AT_PSEUDO, 0.5, {11.2, 21.6}},  // cos and sin of 2 atan(0.5): 0.6, 0.8
      {GEO_POINT_AT_PSEUDO, 1, {10, 22}},
      {GEO_POINT_AT_PSEUDO, 1.5, {8.4, 21.2}},
      {GEO_POINT_AT_PSEUDO, 2.5, {8.8, 18.4}},
      {GEO_POINT_AT_PSEUDO, 3.5, {11.6, 18.8}},
      {GEO_POINT_AT_PSEUDO, 4.5, {11.2, 21.6}},
      {GEO_POINT_AT_PSEUDO, 3.9999999, {12, 20}},
  };
  for (const PointAtCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "unit " << c.unit << " angle " << c.angle);
    GeoPoint2 p;
    GeoArcPointAt(c.unit, {10, 20}, 2, c.angle, &p);
    // The tolerance covers the cases just short of a full turn: 359.99999 degrees on radius 2 lies
    // about 3.5e-7 from (12, 20).
    ExpectPointNear(p, c.expected.x, c.expected.y, 1e-6);
  }
  GeoPoint2 p;
  // If the sign of the radius counted, the point would be (-1.2, -1.6), on the opposite side.
  GeoArcPointAt(GEO_POINT_AT_PSEUDO, {0, 0}, -2, 0.5, &p);  // pseudo-angles use |r|
  ExpectPointNear(p, 1.2, 1.6);
}

TEST(GeoArcPointAtTest, AgreesWithDirectionInEveryUnit) {
  const GeoPoint2 centre{-3, 4};
  // 7.5 is exact in binary, so the loop lands precisely on 0, 90, 180 and 270 as well as between
  // them.
  for (double degrees = 0; degrees < 360; degrees += 7.5) {
    SCOPED_TRACE(degrees);
    GeoPoint2 p;
    GeoArcPointAt(GEO_POINT_AT_DEGREES, centre, 5, degrees, &p);
    EXPECT_NEAR(GeoDistance2(centre, p), 5, 1e-9);
    EXPECT_NEAR(GeoDirection(GEO_DIRECTION_DEGREES, centre, p), degrees, 1e-6);
    GeoPoint2 q;
    // The point goes to a pseudo-angle and back, so an error in either direction of the conversion
    // would move q away from p.
    GeoArcPointAt(GEO_POINT_AT_PSEUDO, centre, 5, GeoDirection(GEO_DIRECTION_PSEUDO, centre, p), &q);
    ExpectPointNear(q, p.x, p.y);
    GeoArcPointAt(GEO_POINT_AT_RADIANS, centre, 5, GeoDirection(GEO_DIRECTION_RADIANS, centre, p), &q);
    ExpectPointNear(q, p.x, p.y, 1e-8);
  }
}

TEST(GeoArcEndPointsTest, MapsTheArcUnit) {
  // One quarter arc written in three units; all must end at (0, 2) and (-2, 0).
  const GeoArc arcs[] = {
      {0, 0, 2, GEO_ARC_DEGREES, 90, 180},
      {0, 0, 2, GEO_ARC_RADIANS, GEO_HALF_PI, GEO_PI},
      {0, 0, 2, GEO_ARC_PSEUDO, 1, 2},
  };
  for (const GeoArc& arc : arcs) {
    SCOPED_TRACE(arc.unit);
    GeoPoint2 s, e;
    GeoArcEndPoints(arc, &s, &e);
    ExpectPointNear(s, 0, 2);
    ExpectPointNear(e, -2, 0);
  }
}

// The box of an arc found by walking it finely; the sides the walk reaches
// are the true extremes to within r (1 - cos(step / 2)).
GeoBox SampledBox(const GeoArc& arc) {
  // The angles are read as degrees whatever the unit of the arc says, so pass degree arcs only.
  double start = arc.start;
  double sweep = arc.end - arc.start;
  // An end at or below the start means the arc passes 0: 340 to 20 gives -320 + 360 = 40. Equal
  // angles become a full turn.
  if (sweep <= 0) sweep += 360;
  // Starts inside out, so the first sample sets all four sides.
  GeoBox box{1e300, 1e300, -1e300, -1e300};
  // Even a full turn is cut into steps of 0.005 degrees. On radius 2 that misses an extreme by
  // about 2e-9 at most, far below the 1e-6 the box test allows.
  const int steps = 72000;
  for (int i = 0; i <= steps; ++i) {
    double a = (start + sweep * i / steps) * M_PI / 180;
    double x = arc.cx + arc.radius * std::cos(a);
    double y = arc.cy + arc.radius * std::sin(a);
    box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
  }
  return box;
}

TEST(GeoArcBoxTest, EveryPairOfQuadrants) {
  // Two angles per quadrant so that same-quadrant arcs go both ways round.
  const double angles[] = {20, 70, 110, 160, 200, 250, 290, 340, 0, 90, 180, 270};
  for (double start : angles) {
    for (double end : angles) {
      // Equal angles are left out because SampledBox would walk the whole circle for them.
      if (start == end) continue;
      SCOPED_TRACE(::testing::Message() << start << " -> " << end);
      GeoArc arc{3, -2, 2, GEO_ARC_DEGREES, start, end};
      GeoBox box;
      GeoArcBox(arc, &box);
      ExpectBoxNear(box, SampledBox(arc), 1e-6);
    }
  }
}

TEST(GeoArcBoxTest, QuarterArcAndNearlyFullTurn) {
  GeoBox box;
  GeoArcBox({0, 0, 1, GEO_ARC_DEGREES, 0, 90}, &box);
  ExpectBoxNear(box, {0, 0, 1, 1});
  // From 10 round to 5 is 355 degrees and passes all four axis directions, so the box is that of
  // the whole circle. An error of 0 asks for the sides without any rounding.
  GeoArcBox({0, 0, 1, GEO_ARC_DEGREES, 10, 5}, &box);
  ExpectBoxNear(box, {-1, -1, 1, 1}, 0);
}

struct LengthCase {
  GeoArc arc;
  double length;
};

// The length is the radius times the sweep in radians. From 350 to 10 the sweep is 20 degrees, not
// -340, and equal angles give 0 rather than a full circle.
TEST(GeoArcLengthTest, LengthInEachUnit) {
  const LengthCase cases[] = {
      {{0, 0, 2, GEO_ARC_DEGREES, 0, 90}, M_PI},
      {{0, 0, 1, GEO_ARC_RADIANS, 0, GEO_PI}, M_PI},
      {{0, 0, 1, GEO_ARC_DEGREES, 350, 10}, 20 * M_PI / 180},  // passes 0
      {{0, 0, 3, GEO_ARC_RADIANS, GEO_THREE_HALF_PI, GEO_HALF_PI}, 3 * M_PI},
      {{0, 0, 1, GEO_ARC_DEGREES, 10, 10}, 0},
      {{0, 0, 1, GEO_ARC_PSEUDO, 0, 2}, 0},  // pseudo-angles have no length
  };
  for (const LengthCase& c : cases) EXPECT_NEAR(GeoArcLength(c.arc), c.length, 1e-9);
}

struct SweepCase {
  const char* name;
  GeoArc arc;
  GeoPoint2 p;
  bool inside;
};

// Only the direction from the centre counts, not the distance: (0, 3) is inside although the
// radius is 1.
TEST(GeoPointInArcSweepTest, SweepIncludingArcsThatPassZero) {
  const GeoArc passesZero{0, 0, 1, GEO_ARC_DEGREES, 350, 10};
  const GeoArc quarter{0, 0, 1, GEO_ARC_DEGREES, 0, 90};
  const double r350 = 350 * M_PI / 180;
  // Lies 0.00001 degrees before the start of the arc at 350, and is expected inside because the
  // limits carry a tolerance.
  const double r349 = 349.99999 * M_PI / 180;
  const SweepCase cases[] = {
      {"0 in 350..10", passesZero, {1, 0}, true},
      {"180 in 350..10", passesZero, {-1, 0}, false},
      {"355 in 350..10", passesZero, {std::cos(r350 + 0.08), std::sin(r350 + 0.08)}, true},
      {"5 in 350..10", passesZero, {std::cos(0.08), std::sin(0.08)}, true},
      {"11 in 350..10", passesZero, {std::cos(0.192), std::sin(0.192)}, false},
      {"just before start", passesZero, {std::cos(r349), std::sin(r349)}, true},
      {"45 in quarter", quarter, {1, 1}, true},
      {"135 in quarter", quarter, {-1, 1}, false},
      {"end of quarter", quarter, {0, 3}, true},
      {"radians", {0, 0, 1, GEO_ARC_RADIANS, GEO_HALF_PI, GEO_PI}, {-1, 1}, true},
      {"radians outside", {0, 0, 1, GEO_ARC_RADIANS, GEO_HALF_PI, GEO_PI}, {1, -1}, false},
      {"pseudo", {0, 0, 1, GEO_ARC_PSEUDO, 1, 2}, {-1, 1}, true},
      {"pseudo outside", {0, 0, 1, GEO_ARC_PSEUDO, 1, 2}, {1, 1}, false},
      {"pseudo passes 0", {5, 5, 1, GEO_ARC_PSEUDO, 3.5, 0.5}, {6, 5}, true},
  };
  for (const SweepCase& c : cases) EXPECT_EQ(GeoPointInArcSweep(c.arc, c.p), c.inside) << c.name;
}

struct DistanceCase {
  const char* name;
  GeoArc arc;
  GeoPoint2 p;
  double distance;
};

// Within the sweep the distance is the gap to the circle, from either side: (0.3, 0.4) is 0.5 from
// the centre, so 1 - 0.5. Outside the sweep it is the distance to the nearer end: (3, -1) to (1,
// 0) gives the root of 4 + 1.
TEST(GeoPointArcDistanceTest, CircleInsideTheSweepNearerEndOutside) {
  const GeoArc quarter{0, 0, 1, GEO_ARC_DEGREES, 0, 90};
  const DistanceCase cases[] = {
      {"outside the circle within the sweep", quarter, {2, 2}, 2 * std::sqrt(2.0) - 1},
      {"inside the circle within the sweep", quarter, {0.3, 0.4}, 0.5},
      {"beyond the start", quarter, {3, -1}, std::sqrt(5.0)},
      {"beyond the end", quarter, {-2, 0.5}, std::sqrt(4.25)},
      {"radians passing 0", {0, 0, 1, GEO_ARC_RADIANS, GEO_THREE_HALF_PI, GEO_HALF_PI}, {3, 0}, 2},
      {"radians passing 0, outside", {0, 0, 1, GEO_ARC_RADIANS, GEO_THREE_HALF_PI, GEO_HALF_PI},
       {-3, 0}, std::sqrt(10.0)},
      {"pseudo", {1, 1, 2, GEO_ARC_PSEUDO, 0, 1}, {2, 2}, 2 - std::sqrt(2.0)},
  };
  for (const DistanceCase& c : cases)
    EXPECT_NEAR(GeoPointArcDistance(c.arc, c.p), c.distance, 1e-9) << c.name;
}

// The ends are all that counts here, even for a point on the sweep. From (-1, -1) both (1, 0) and
// (0, 1) are the root of 5 away.
TEST(GeoArcEndDistanceTest, DistanceToTheNearerEnd) {
  const GeoArc quarter{0, 0, 1, GEO_ARC_DEGREES, 0, 90};
  EXPECT_NEAR(GeoArcEndDistance(quarter, {3, 0}), 2, 1e-9);
  EXPECT_NEAR(GeoArcEndDistance(quarter, {0, 4}), 3, 1e-9);
  EXPECT_NEAR(GeoArcEndDistance(quarter, {-1, -1}), std::sqrt(5.0), 1e-9);  // a tie
}

}  // namespace
