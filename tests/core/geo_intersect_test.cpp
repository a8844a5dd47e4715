/*
 * Checks the routines that intersect or classify segments, lines, rays, circles and arcs, mostly
 * from tables of named cases. Output points start at a marker value, so a test can tell a stored
 * point from one left alone. One-point results from the tables go through ExpectOnePoint. Routines
 * with up to two points are wrapped in a lambda of one common shape and go through CheckTwoPoints,
 * which compares the result, then the count, then as many points as the count announces. Several
 * cases sit just inside or just outside a limit, which pins the tolerance from both sides.
 */
#include "core/geo_intersect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/geo_expect.h"

namespace {

// No case expects a point near (99, 99), so a stray write to an output shows up.
const GeoPoint2 kUnset{99, 99};
const double kRoot3Half = std::sqrt(3.0) / 2;

// The error of 0 catches even a tiny change to the marker.
void ExpectUnset(const GeoPoint2& p) { ExpectPointNear(p, kUnset.x, kUnset.y, 0); }

// A one-point routine's result, and its output: the point when found,
// untouched otherwise.
void ExpectOnePoint(int result, int expected, const GeoPoint2& p, const GeoPoint2& point) {
  // A fatal failure leaves just this helper, not the calling test. The point is then not judged on
  // a wrong result, while the remaining cases of the table still run.
  ASSERT_EQ(result, expected);
  if (expected) ExpectPointNear(p, point.x, point.y, 1e-12);
  else ExpectUnset(p);
}

// ---- segment / segment ----------------------------------------------------

struct CrossCase {
  const char* name;
  GeoSegment2 a, b;
  int result;
  GeoPoint2 point;  // when result is 1
};

TEST(GeoCrossSegmentsTest, Cases) {
  // The near-end rows put the crossing at a known parameter of a: 1 + 1e-8 and -5e-8 still count,
  // 1 + 1e-6 and -2e-7 do not. An accepted point is not clamped to the end, as 1 + 1e-8 is
  // expected to within 1e-12. The start rows sit at x = 10 because near 0 a coordinate of -5e-8 is
  // stored as 0, which would hide the missing clamp. In the determinant row the directions (1, 0)
  // and (0.1, 5e-8) give 5e-8, so the segments count as parallel although they meet at (0.6, 0).
  const CrossCase cases[] = {
      {"x through the origin", {{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}, 1, {0, 0}},
      {"end to end", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, 1, {1, 0}},
      {"t junction", {{0, 0}, {2, 0}}, {{1, -1}, {1, 0}}, 1, {1, 0}},
      {"1e-8 beyond the end of a", {{0, 0}, {1, 0}}, {{1 + 1e-8, -1}, {1 + 1e-8, 1}}, 1, {1 + 1e-8, 0}},
      {"5e-8 before the start of a", {{10, 0}, {11, 0}}, {{10 - 5e-8, -1}, {10 - 5e-8, 1}}, 1, {10 - 5e-8, 0}},
      {"within eps of the origin: stored as 0", {{0, 0}, {1, 0}}, {{-5e-8, -1}, {-5e-8, 1}}, 1, {0, 0}},
      {"1e-6 beyond the end of a", {{0, 0}, {1, 0}}, {{1 + 1e-6, -1}, {1 + 1e-6, 1}}, 0, {}},
      {"2e-7 before the start of a", {{10, 0}, {11, 0}}, {{10 - 2e-7, -1}, {10 - 2e-7, 1}}, 0, {}},
      {"beyond the end of b", {{0, 0}, {1, 0}}, {{0.5, 0.5}, {0.5, 2}}, 0, {}},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, 0, {}},
      {"collinear overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, 0, {}},
      {"determinant within eps", {{0, 0}, {1, 0}}, {{0.5, -5e-8}, {0.6, 0}}, 0, {}},
      {"a is a point", {{1, 1}, {1, 1}}, {{0, 0}, {2, 2}}, 0, {}},
  };
  for (const CrossCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Neither the result nor the point may depend on which segment comes first, so the end
    // tolerances shown for a hold for b as well.
    for (bool swapped : {false, true}) {
      GeoPoint2 p = kUnset;
      const GeoSegment2& a = swapped ? c.b : c.a;
      const GeoSegment2& b = swapped ? c.a : c.b;
      SCOPED_TRACE(swapped ? "swapped" : "as given");
      ExpectOnePoint(GeoCrossSegments(a, b, &p), c.result, p, c.point);
    }
  }
}

TEST(GeoCrossSegmentsTest, CrossingNearZeroIsStoredAsExactZero) {
  // Computed naively, x comes out as about -1.4e-17.
  GeoPoint2 p;
  // Both segments pass through the origin, along y = 3x and y = -x / 3, but tenths have no exact
  // binary form, so rounding leaves a residue that must be cleared.
  ASSERT_EQ(GeoCrossSegments({{0.1, 0.3}, {-0.2, -0.6}}, {{-0.3, 0.1}, {0.3, -0.1}}, &p), 1);
  // An exact comparison is needed here, since a residue of 1e-17 would pass the 1e-12 bound of the
  // table test.
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
}

// ---- lines ------------------------------------------------------------------

struct LineRecordsCase {
  const char* name;
  // A record {a, b, c} stands for the line ax + by + c = 0, so multiplying all three by one factor
  // leaves the line unchanged.
  GeoLine2 a, b;
  int result;
  GeoPoint2 point;
};

TEST(GeoIntersectLineRecordsTest, Cases) {
  // The unnormalised row reads 3y - 6 = 0 and -4x + 8 = 0, which gives (2, 2) with no scaling
  // beforehand. Coincident lines are refused just like parallel ones, since they have no single
  // common point. A record with a = b = 0 has no direction and is refused too.
  const LineRecordsCase cases[] = {
      {"axes", {0, 1, 0}, {1, 0, 0}, 1, {0, 0}},
      {"diagonals", {1, -1, 0}, {1, 1, -2}, 1, {1, 1}},
      {"unnormalised", {0, 3, -6}, {-4, 0, 8}, 1, {2, 2}},
      {"parallel", {0, 1, 0}, {0, 2, -2}, 0, {}},
      {"same record", {1, 2, 3}, {1, 2, 3}, 0, {}},
      {"same within eps", {1, 2, 3}, {1, 2, 3 + 5e-8}, 0, {}},
      {"same line scaled", {1, 1, -2}, {2, 2, -4}, 0, {}},
      {"zero normal", {0, 0, 1}, {1, 0, 0}, 0, {}},
  };
  for (const LineRecordsCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoPoint2 p = kUnset;
    ExpectOnePoint(GeoIntersectLineRecords(c.a, c.b, &p), c.result, p, c.point);
  }
}

TEST(GeoIntersectLinesDetTest, RaysAreInfiniteLines) {
  // The first pair meets at parameter -5/3 of one ray and -1.5 of the other, so both parameters
  // are negative. The second pair meets at 0.5 and 2.5, and the point is right only if each
  // parameter is scaled by its own direction.
  GeoPoint2 p = kUnset;
  // Behind both origins, and with directions that are not unit.
  ASSERT_EQ(GeoIntersectLinesDet({0, 0, 3, 0}, {-5, 3, 0, 2}, &p), 1);
  ExpectPointNear(p, -5, 0, 1e-12);
  ASSERT_EQ(GeoIntersectLinesDet({2, 1, 1, 1}, {0, 4, 1, -1}, &p), 1);
  ExpectPointNear(p, 2.5, 1.5, 1e-12);

  // The calls above stored points, so the marker has to be put back before the refusals are
  // checked. Opposite directions and a zero direction both make the determinant 0.
  p = kUnset;
  EXPECT_EQ(GeoIntersectLinesDet({0, 0, 1, 1}, {5, 0, -2, -2}, &p), 0);
  EXPECT_EQ(GeoIntersectLinesDet({0, 0, 0, 0}, {5, 0, 1, 2}, &p), 0);
  ExpectUnset(p);

  // These are the two lines of the near-zero segment test, given as origin and direction, and they
  // must yield the same exact zeros.
  ASSERT_EQ(GeoIntersectLinesDet({0.1, 0.3, -0.3, -0.9}, {-0.3, 0.1, 0.6, -0.2}, &p), 1);
  EXPECT_EQ(p.x, 0.0);
  EXPECT_EQ(p.y, 0.0);
}

struct LineSegmentCase {
  const char* name;
  GeoLine2 line;
  GeoSegment2 segment;
  int result;
  GeoPoint2 point;
};

TEST(GeoIntersectLineSegmentTest, Cases) {
  // The sign of the line's equation at the two ends decides most rows. For x - y = 0 the ends (0,
  // 2) and (2, 0) give -2 and 2, so the crossing is halfway. The ends (3, 0) and (4, -1) give 3
  // and 5, so the line passes by. A segment lying along the line is refused, yet a segment of zero
  // length on it is accepted.
  const LineSegmentCase cases[] = {
      {"crossing", {1, -1, 0}, {{0, 2}, {2, 0}}, 1, {1, 1}},
      {"at an end", {1, 0, -1}, {{0, 0}, {1, 0}}, 1, {1, 0}},
      {"vertical segment", {0, 1, -0.5}, {{3, 0}, {3, 2}}, 1, {3, 0.5}},
      {"line misses the segment", {1, -1, 0}, {{3, 0}, {4, -1}}, 0, {}},
      {"parallel", {0, 1, -1}, {{0, 0}, {5, 0}}, 0, {}},
      {"on the line", {0, 1, 0}, {{0, 0}, {5, 0}}, 0, {}},
      {"zero normal", {0, 0, 1}, {{0, 0}, {5, 1}}, 0, {}},
      {"point segment on the line", {1, -1, 0}, {{2, 2}, {2, 2}}, 1, {2, 2}},
      // A point segment counts only when it satisfies the equation exactly.
      {"point segment 1e-12 off the line", {1, -1, 0}, {{2, 2 + 1e-12}, {2, 2 + 1e-12}}, 0, {}},
  };
  for (const LineSegmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoPoint2 p = kUnset;
    ExpectOnePoint(GeoIntersectLineSegment(c.line, c.segment, &p), c.result, p, c.point);
  }
}

TEST(GeoIntersectLineSegmentTest, ReversedSegmentGivesTheSamePoint) {
  const GeoLine2 line{0.3, -0.7, 0.11};
  // The line cuts this segment about 0.583 of the way from one end and 0.417 from the other.
  // Interpolating from whichever end comes first could round differently in the last bits.
  const GeoSegment2 forward{{-1.3, -2.9}, {2.7, 3.1}};
  const GeoSegment2 backward{forward.p2, forward.p1};
  GeoPoint2 p, q;
  ASSERT_EQ(GeoIntersectLineSegment(line, forward, &p), 1);
  ASSERT_EQ(GeoIntersectLineSegment(line, backward, &q), 1);
  // Exact equality is the point of the test: callers may pass a shared edge in either direction
  // and get one identical vertex.
  EXPECT_EQ(p.x, q.x);
  EXPECT_EQ(p.y, q.y);
}

struct ClassifyCase {
  const char* name;
  GeoSegment2 a, b;
  int code;
};

TEST(GeoClassifySegmentsTest, EveryCode) {
  const GeoSegment2 xAxis{{0, 0}, {3, 0}};
  // Straddling is judged against b's infinite line, which is why a segment at x = 5 straddles
  // although b ends at x = 3. When the collinear segments overlap in part, a.p2 lies on b and b.p1
  // lies on a, and the code for a's end is the one returned. In the short rows, a's ends lie 5e-5
  // on either side of b's line, so the product of sides is about -2.5e-9, too small to count as
  // straddling.
  const ClassifyCase cases[] = {
      {"straddles", {{1, -1}, {1, 1}}, xAxis, GEO_SEGMENTS_STRADDLE},
      {"straddles the line beyond b", {{5, -1}, {5, 1}}, xAxis, GEO_SEGMENTS_STRADDLE},
      {"one side", {{0, 1}, {1, 2}}, xAxis, GEO_SEGMENTS_ONE_SIDE},
      {"a within b", {{1, 0}, {2, 0}}, xAxis, GEO_SEGMENTS_A_ON_B},
      {"a.p1 on b", {{1, 0}, {1, 1}}, xAxis, GEO_SEGMENTS_A_START_ON_B},
      {"a.p2 on b", {{1, 1}, {1, 0}}, xAxis, GEO_SEGMENTS_A_END_ON_B},
      {"collinear, a.p2 inside b", {{-1, 0}, {2, 0}}, xAxis, GEO_SEGMENTS_A_END_ON_B},
      {"b within a", xAxis, {{1, 0}, {2, 0}}, GEO_SEGMENTS_B_ON_A},
      {"a.p1 on b's line beyond b", {{5, 0}, {5, 1}}, xAxis, GEO_SEGMENTS_A_START_ON_LINE},
      {"a.p2 on b's line beyond b", {{5, 1}, {5, 0}}, xAxis, GEO_SEGMENTS_A_END_ON_LINE},
      // A short a gives a product of sides within eps, so the end tests run.
      {"short a across b.p1", {{0, 0}, {1e-4, 0}}, {{5e-5, 0}, {5e-5, 1}}, GEO_SEGMENTS_B_START_ON_A},
      {"short a across b.p2", {{0, 0}, {1e-4, 0}}, {{5e-5, 1}, {5e-5, 0}}, GEO_SEGMENTS_B_END_ON_A},
      {"short a parallel near b's line", {{5, 1e-5}, {5 + 1e-5, 1e-5}}, xAxis, GEO_SEGMENTS_APART},
      {"b is a point on a", {{5, 0}, {5, 1}}, {{5, 0.5}, {5, 0.5}}, GEO_SEGMENTS_B_ON_A},
      {"b is a point off a", {{5, 0}, {5, 1}}, {{6, 0.5}, {6, 0.5}}, GEO_SEGMENTS_APART},
  };
  for (const ClassifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GeoClassifySegments(c.a, c.b), c.code);
  }
}

// ---- circles ----------------------------------------------------------------

struct TwoPointCase {
  const char* name;
  // Result and count are separate because the routines differ: the segment, ray and arc routines
  // return 1 even for two points, while GeoIntersectCircles returns the count itself.
  int result;
  int count;
  GeoPoint2 p1, p2;
};

// Runs a two-point routine, call(p1, p2, count), with unset outputs and a
// stale count, and checks its result, count and outputs against c.
template <class Call>
void CheckTwoPoints(const TwoPointCase& c, Call call, double error = 1e-9) {
  SCOPED_TRACE(c.name);
  GeoPoint2 p1 = kUnset, p2 = kUnset;
  // No case expects 7, so a routine that reports a miss without storing a count fails.
  int count = 7;
  ASSERT_EQ(call(&p1, &p2, &count), c.result);
  ASSERT_EQ(count, c.count);
  // A single point always belongs in p1, and p2 must then keep the marker.
  if (c.count >= 1) ExpectPointNear(p1, c.p1.x, c.p1.y, error);
  else ExpectUnset(p1);
  if (c.count == 2) ExpectPointNear(p2, c.p2.x, c.p2.y, error);
  else ExpectUnset(p2);
}

struct CircleSegmentCase {
  TwoPointCase expected;
  GeoSegment2 segment;
};

TEST(GeoIntersectCircleSegmentTest, Cases) {
  const GeoArc unitCircle{0, 0, 1, GEO_ARC_DEGREES, 0, 0};
  // The margin is half of the 1e-7 tolerance, so this line misses the circle by arithmetic but
  // still counts as tangent. The stored point is the foot of the perpendicular at height h, about
  // 1 + 2.5e-8, and not a point pulled back onto the circle.
  const double h = std::sqrt(1 + 5e-8);  // r² - h² = -5e-8
  // Points come in the order met from the segment's first end. From (0, 0) to (2, 0) the line
  // meets the circle at parameters -0.5 and 0.5, and the second, being the one in range, moves to
  // p1. At height 1.0000002 the difference of squares is about -4e-7, beyond the tolerance. A
  // point segment is refused even on the circle.
  const CircleSegmentCase cases[] = {
      {{"through the centre", 1, 2, {-1, 0}, {1, 0}}, {{-2, 0}, {2, 0}}},
      {{"reversed, in segment order", 1, 2, {1, 0}, {-1, 0}}, {{2, 0}, {-2, 0}}},
      {{"only the far point, moved first", 1, 1, {1, 0}, {}}, {{0, 0}, {2, 0}}},
      {{"only the near point", 1, 1, {0, -1}, {}}, {{0, -2}, {0, 0}}},
      {{"ends on the circle", 1, 2, {-1, 0}, {1, 0}}, {{-1, 0}, {1, 0}}},
      {{"inside", 0, 0, {}, {}}, {{-0.5, 0}, {0.5, 0}}},
      {{"misses", 0, 0, {}, {}}, {{-2, 2}, {2, 2}}},
      {{"tangent", 1, 1, {0, 1}, {}}, {{-2, 1}, {2, 1}}},
      {{"tangent within eps below zero", 1, 1, {0, h}, {}}, {{-2, h}, {2, h}}},
      {{"just missing", 0, 0, {}, {}}, {{-2, 1.0000002}, {2, 1.0000002}}},
      {{"tangent point beyond the segment", 0, 0, {}, {}}, {{1, 1}, {2, 1}}},
      {{"point segment", 0, 0, {}, {}}, {{1, 0}, {1, 0}}},
  };
  for (const CircleSegmentCase& c : cases) {
    auto call = [&](GeoPoint2* p1, GeoPoint2* p2, int* n) {
      return GeoIntersectCircleSegment(unitCircle, c.segment, p1, p2, n);
    };
    CheckTwoPoints(c.expected, call);
  }
}

struct CircleRayCase {
  TwoPointCase expected;
  GeoRay2 ray;
};

TEST(GeoIntersectCircleRayTest, Cases) {
  const GeoArc circle{1, 1, 2, GEO_ARC_DEGREES, 0, 0};
  // Order follows the ray's direction and its origin sets no limit: from x = 9 the two points lie
  // at parameters -10 and -6 and still count. The direction's length must cancel out, as with (4,
  // 0), where the parameters are 1 and 2.
  const CircleRayCase cases[] = {
      {{"long direction", 1, 2, {-1, 1}, {3, 1}}, {-5, 1, 4, 0}},
      {{"origin beyond the circle: the whole line counts", 1, 2, {-1, 1}, {3, 1}}, {9, 1, 1, 0}},
      {{"backwards", 1, 2, {3, 1}, {-1, 1}}, {0, 1, -1, 0}},
      {{"tangent", 1, 1, {1, 3}, {}}, {0, 3, 1, 0}},
      {{"misses", 0, 0, {}, {}}, {0, 4, 1, 0}},
      {{"zero direction", 0, 0, {}, {}}, {1, 1, 0, 0}},
  };
  for (const CircleRayCase& c : cases) {
    auto call = [&](GeoPoint2* p1, GeoPoint2* p2, int* n) {
      return GeoIntersectCircleRay(circle, c.ray, p1, p2, n);
    };
    CheckTwoPoints(c.expected, call);
  }
}

struct CirclesCase {
  TwoPointCase expected;  // result is the count
  GeoArc a, b;
};

TEST(GeoIntersectCirclesTest, Cases) {
  const int D = GEO_ARC_DEGREES;
  // With two points, p1 lies to the right of the way from a's centre to b's, so swapping the
  // circles swaps the points. For unit circles one apart they are at x = 0.5 and y = ±sqrt(1 -
  // 0.25). Touching circles give one point, whether from outside or inside. Equal centres give
  // none, even when the circles coincide.
  const CirclesCase cases[] = {
      {{"two points", 2, 2, {0.5, -kRoot3Half}, {0.5, kRoot3Half}}, {0, 0, 1, D, 0, 0}, {1, 0, 1, D, 0, 0}},
      {{"two points, b first", 2, 2, {0.5, kRoot3Half}, {0.5, -kRoot3Half}}, {1, 0, 1, D, 0, 0}, {0, 0, 1, D, 0, 0}},
      {{"b below and left of a", 2, 2, {0, 1}, {1, 0}}, {1, 1, 1, D, 0, 0}, {0, 0, 1, D, 0, 0}},
      {{"touching outside", 1, 1, {1, 0}, {}}, {0, 0, 1, D, 0, 0}, {2, 0, 1, D, 0, 0}},
      {{"touching inside", 1, 1, {2, 0}, {}}, {0, 0, 2, D, 0, 0}, {1, 0, 1, D, 0, 0}},
      {{"touching vertically", 1, 1, {5, 3}, {}}, {5, 5, 2, D, 0, 0}, {5, 0, 3, D, 0, 0}},
      {{"apart", 0, 0, {}, {}}, {0, 0, 1, D, 0, 0}, {3, 0, 1, D, 0, 0}},
      {{"one inside the other", 0, 0, {}, {}}, {0, 0, 3, D, 0, 0}, {0.5, 0, 1, D, 0, 0}},
      {{"concentric", 0, 0, {}, {}}, {2, 2, 1, D, 0, 0}, {2, 2, 3, D, 0, 0}},
      {{"identical", 0, 0, {}, {}}, {2, 2, 1, D, 0, 0}, {2, 2, 1, D, 0, 0}},
  };
  for (const CirclesCase& c : cases) {
    auto call = [&](GeoPoint2* p1, GeoPoint2* p2, int* n) {
      return GeoIntersectCircles(c.a, c.b, p1, p2, n);
    };
    CheckTwoPoints(c.expected, call);
  }
}

// ---- arcs -------------------------------------------------------------------

struct ArcSegmentCase {
  TwoPointCase expected;
  GeoArc arc;
  GeoSegment2 segment;
};

TEST(GeoIntersectArcSegmentTest, Cases) {
  const int D = GEO_ARC_DEGREES;
  const GeoSegment2 across{{-2, 0.5}, {2, 0.5}};
  const GeoSegment2 upright{{0.5, -2}, {0.5, 2}};
  const GeoPoint2 left{-kRoot3Half, 0.5};
  const GeoPoint2 right{kRoot3Half, 0.5};
  const GeoPoint2 low{0.5, -kRoot3Half};
  const GeoPoint2 high{0.5, kRoot3Half};
  // Arcs run counter-clockwise from start to end. The line y = 0.5 meets the unit circle at 30 and
  // 150 degrees: the arc 0 to 90 keeps the first, and 90 to 0, which goes the long way round,
  // keeps the second. The line x = 0.5 meets it at 300 and 60 degrees, so an arc between those
  // angles shows that both ends are included. Equal angles mean the full circle.
  const ArcSegmentCase cases[] = {
      {{"quarter arc keeps one point", 1, 1, right, {}}, {0, 0, 1, D, 0, 90}, across},
      {{"reversed arc keeps the other", 1, 1, left, {}}, {0, 0, 1, D, 90, 0}, across},
      {{"start equals end: full turn", 1, 2, left, right}, {0, 0, 1, D, 45, 45}, across},
      {{"sweep across 0", 1, 2, low, high}, {0, 0, 1, D, 270, 90}, upright},
      {{"sweep across 0, ends at the points", 1, 2, low, high}, {0, 0, 1, D, 300, 60}, upright},
      {{"both points outside the sweep", 0, 0, {}, {}}, {0, 0, 1, D, 90, 270}, upright},
      {{"radians", 1, 1, right, {}}, {0, 0, 1, GEO_ARC_RADIANS, 0, GEO_HALF_PI}, across},
      {{"pseudo-angles", 1, 1, left, {}}, {0, 0, 1, GEO_ARC_PSEUDO, 1, 2}, across},
      {{"segment inside the circle", 0, 0, {}, {}}, {0, 0, 1, D, 0, 90}, {{0.2, 0.2}, {0.3, 0.3}}},
      {{"boxes apart", 0, 0, {}, {}}, {0, 0, 1, D, 0, 90}, {{5, 5}, {6, 7}}},
      // No corner of either box lies in the other; the arc box's diagonal
      // straddles the segment's line.
      {{"crossing the box edge to edge", 1, 1, {0.8, std::sqrt(1 - 0.64)}, {}},
       {0, 0, 1, D, 0, 90},
       {{0.8 - 2, std::sqrt(1 - 0.64) - 0.1}, {0.8 + 2, std::sqrt(1 - 0.64) + 0.1}}},
  };
  for (const ArcSegmentCase& c : cases) {
    auto call = [&](GeoPoint2* p1, GeoPoint2* p2, int* n) {
      return GeoIntersectArcSegment(c.arc, c.segment, p1, p2, n);
    };
    CheckTwoPoints(c.expected, call, 1e-6);
  }
}

struct ArcRayCase {
  TwoPointCase expected;
  GeoArc arc;
  GeoRay2 ray;
};

TEST(GeoIntersectArcRayTest, Cases) {
  const int D = GEO_ARC_DEGREES;
  // The arc limits the result but the ray does not, so an origin at x = 7 changes nothing. The
  // tangent point (0, 1) is at 90 degrees, which is the included end of the arc 0 to 90 and
  // outside 180 to 270.
  const ArcRayCase cases[] = {
      {{"quarter arc", 1, 1, {kRoot3Half, 0.5}, {}}, {0, 0, 1, D, 0, 90}, {-2, 0.5, 1, 0}},
      {{"origin past the arc", 1, 1, {kRoot3Half, 0.5}, {}}, {0, 0, 1, D, 0, 90}, {7, 0.5, 3, 0}},
      {{"half arc across 0", 1, 2, {0, -1}, {0, 1}}, {0, 0, 1, D, 270, 90}, {0, -3, 0, 1}},
      {{"tangent on the arc", 1, 1, {0, 1}, {}}, {0, 0, 1, D, 0, 90}, {-5, 1, 1, 0}},
      {{"tangent off the arc", 0, 0, {}, {}}, {0, 0, 1, D, 180, 270}, {-5, 1, 1, 0}},
      {{"zero direction", 0, 0, {}, {}}, {0, 0, 1, D, 0, 90}, {0, 0, 0, 0}},
  };
  for (const ArcRayCase& c : cases) {
    auto call = [&](GeoPoint2* p1, GeoPoint2* p2, int* n) {
      return GeoIntersectArcRay(c.arc, c.ray, p1, p2, n);
    };
    CheckTwoPoints(c.expected, call, 1e-6);
  }
}

TEST(GeoIntersectArcLineTest, LineBecomesARay) {
  const GeoArc arc{0, 0, 1, GEO_ARC_DEGREES, 0, 90};
  GeoPoint2 p1 = kUnset, p2 = kUnset;
  int count = 7;
  // The ray runs to the right and meets the circle at 150 degrees first. That point is off the
  // quarter arc, so the one at 30 degrees moves into p1.
  EXPECT_EQ(GeoIntersectArcLine(arc, {0, 2, -1}, &p1, &p2, &count), 1);  // y = 0.5
  EXPECT_EQ(count, 1);
  ExpectPointNear(p1, kRoot3Half, 0.5, 1e-9);
  ExpectUnset(p2);

  const GeoArc full{0, 0, 1, GEO_ARC_DEGREES, 0, 0};
  EXPECT_EQ(GeoIntersectArcLine(full, {1, 0, 0}, &p1, &p2, &count), 1);  // x = 0
  EXPECT_EQ(count, 2);
  ExpectPointNear(p1, 0, 1, 1e-9);  // the line's direction (b, -a) runs down
  ExpectPointNear(p2, 0, -1, 1e-9);

  // The full circle stored both points, so they need the marker again. The count is left at 2,
  // which means the 0 expected below has to be written by the call.
  p1 = p2 = kUnset;
  EXPECT_EQ(GeoIntersectArcLine(arc, {0, 0, 1}, &p1, &p2, &count), 0);  // zero normal
  EXPECT_EQ(count, 0);
  ExpectUnset(p1);
  ExpectUnset(p2);
}

}  // namespace
