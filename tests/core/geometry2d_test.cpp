/*
 * Checks the plane geometry routines: makers, point tests, distances, line and ray records,
 * rotation, midpoints, polygon area and a flag swap. Larger groups of inputs sit in tables of
 * small case structs that one loop runs through, with the case name or the point printed on
 * failure where the table has one. Many cases lie just inside or just outside a tolerance, so they
 * pin its size and whether it grows with the coordinates. Where a routine reports an error, the
 * output is first filled with a marker value such as 9, which shows whether a refused call wrote
 * to it.
 */
#include "core/geometry2d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/geo_intersect.h"
#include "tests/core/geo_expect.h"

namespace {

// The makers for rays, arcs and the like fill a record owned by the caller. Those for rays and
// arcs also return its address, so a call can stand inside an expression, and the arc maker given
// a null record returns null. A tolerance of 0 in the point checks asks for exact values, since
// the makers only store what they are given.
TEST(GeoMakersTest, FillTheRecordInTheDocumentedArgumentOrder) {
  GeoRay2 ray;
  EXPECT_EQ(GeoMakeRay2(1, 2, 3, 4, &ray), &ray);  // x, dx, y, dy
  EXPECT_EQ(ray.x, 1);
  EXPECT_EQ(ray.dx, 2);
  EXPECT_EQ(ray.y, 3);
  EXPECT_EQ(ray.dy, 4);

  GeoBox box;
  GeoMakeBox(5, 6, 1, 2, &box);  // stored as given, not ordered
  double x1, y1, x2, y2;
  GeoBoxUnpack(&x1, &y1, &x2, &y2, box);
  EXPECT_EQ(x1, 5);
  EXPECT_EQ(y1, 6);
  EXPECT_EQ(x2, 1);
  EXPECT_EQ(y2, 2);

  GeoSegment2 segment;
  GeoMakeSegment2(1, 2, 3, 4, &segment);
  ExpectPointNear(segment.p1, 1, 2, 0);
  ExpectPointNear(segment.p2, 3, 4, 0);

  GeoArc arc;
  EXPECT_EQ(GeoMakeArc(1, 2, 3, GEO_ARC_DEGREES, 10, 20, &arc), &arc);
  EXPECT_EQ(arc.radius, 3);
  EXPECT_EQ(arc.unit, GEO_ARC_DEGREES);
  EXPECT_EQ(arc.end, 20);
  EXPECT_EQ(GeoMakeArc(1, 2, 3, 0, 10, 20, nullptr), nullptr);

  // The two links are plain addresses that come back unchanged. They point to locals here, so the
  // record does not own or free what it links to.
  int owner1 = 0, owner2 = 0;
  GeoLinkedPoint2 linked;
  GeoMakeLinkedPoint(7, 8, &owner1, &owner2, &linked);
  ExpectPointNear(linked.point, 7, 8, 0);
  EXPECT_EQ(linked.link1, &owner1);
  EXPECT_EQ(linked.link2, &owner2);

  GeoPoint2 p;
  GeoMakePoint2(4, 5, &p);
  GeoZeroRecord(&p);
  ExpectPointNear(p, 0, 0, 0);
  GeoZeroRecord(nullptr);
}

// The limit is 1e-7 for each coordinate, wherever the points lie. At x = 1e6 a limit that grew
// with the coordinate would be about 0.1 and would accept a gap of 1e-6, so the second case fails
// if a relative part is ever added.
TEST(GeoPointTestsTest, PointEqualityIsAbsoluteOnly) {
  EXPECT_TRUE(GeoPointsEqual2({0, 0}, {1e-7, -1e-7}));
  EXPECT_FALSE(GeoPointsEqual2({1e6, 0}, {1e6 + 1e-6, 0}));
  EXPECT_FALSE(GeoPointsEqual2({0, 0}, {0, 1.01e-7}));
}

TEST(GeoPointTestsTest, SegmentBoxIsOrdered) {
  GeoBox box;
  GeoSegmentBox({{3, -1}, {-2, 4}}, &box);
  ExpectBoxNear(box, {-2, -1, 3, 4}, 0);
}

// The box is written as x1, y1, x2, y2, with its corners in either order.
struct InBoxCase {
  GeoBox box;
  GeoPoint2 p;
  bool inside;
};

// The expected values fit a margin of tol(v) = 1e-7 * (1 + |v|) around each bound. For x = 10 that
// is 1.1e-6, so 10.000001 is inside and 10.0000012 is outside; for x = 0 it is 1e-7, so -1.1e-7 is
// outside.
TEST(GeoPointTestsTest, PointInBox) {
  const InBoxCase cases[] = {
      {{0, 0, 10, 5}, {5, 2}, true},
      {{0, 0, 10, 5}, {10.000001, 5.0000005}, true},  // within tol(10), tol(5)
      {{0, 0, 10, 5}, {10.0000012, 2}, false},
      {{0, 0, 10, 5}, {-1.1e-7, 2}, false},
      {{10, 5, 0, 0}, {5, 2}, true},                   // corners given either way
      {{1, 1, 1, 1}, {1 + 5e-8, 1}, true},             // equal corners: point equality
      {{1, 1, 1, 1}, {1 + 1.5e-7, 1}, false},
      {{1000, 1000, 1000, 1000}, {1000.00005, 1000}, false},  // no relative part then
  };
  for (const InBoxCase& c : cases)
    EXPECT_EQ(GeoPointInBox(c.box, c.p), c.inside) << c.p.x << ", " << c.p.y;
  // The segment box has no equal-corner rule: it keeps the relative widening.
  EXPECT_TRUE(GeoPointInSegmentBox({{1000, 1000}, {1000, 1000}}, {1000.00005, 1000}));
  // The margin at y = 2 is 3e-7, so a point 4e-7 above the box is refused.
  EXPECT_FALSE(GeoPointInSegmentBox({{0, 0}, {2, 2}}, {1, 2.0000004}));
}

struct OnSegmentCase {
  const char* name;
  GeoSegment2 segment;
  GeoPoint2 p;
  bool on;
};

// Sloping, horizontal, vertical and zero-length segments each have cases on both sides of the
// limit. In "general above first end" both coordinates lie within the segment's 0 to 2 ranges, so
// only the distance from the line, about 1.8e-7, can refuse the point. In "general beyond end" it
// is the other way round: (3, 3) is exactly on the line and only the ranges refuse it.
TEST(GeoPointTestsTest, PointOnSegment) {
  const OnSegmentCase cases[] = {
      {"general middle", {{0, 0}, {2, 2}}, {1, 1}, true},
      {"general off line", {{0, 0}, {2, 2}}, {1, 1.000001}, false},
      {"general end", {{0, 0}, {2, 2}}, {2, 2}, true},
      {"general beyond end", {{0, 0}, {2, 2}}, {3, 3}, false},
      {"general above first end", {{0, 0}, {2, 2}}, {5e-8, 3e-7}, false},
      {"general reversed", {{4, 1}, {0, 3}}, {2, 2}, true},
      {"horizontal", {{0, 0}, {10, 0}}, {5, 1e-7}, true},
      {"horizontal off", {{0, 0}, {10, 0}}, {5, 2e-7}, false},
      {"horizontal past end within tol", {{0, 0}, {10, 0}}, {10.000001, 0}, true},
      {"horizontal before start", {{0, 0}, {10, 0}}, {-2e-7, 0}, false},
      {"vertical", {{3, 5}, {3, -5}}, {3.0000003, 0}, true},  // tol(3) = 4e-7
      {"vertical off", {{3, 5}, {3, -5}}, {3.000001, 0}, false},
      {"vertical beyond", {{3, 5}, {3, -5}}, {3, 6}, false},
      {"degenerate", {{1, 1}, {1, 1}}, {1 + 1e-7, 1}, true},
      {"degenerate off", {{1, 1}, {1, 1}}, {1.0000003, 1}, false},
  };
  for (const OnSegmentCase& c : cases) EXPECT_EQ(GeoPointOnSegment(c.segment, c.p), c.on) << c.name;
}

TEST(GeoMeasuresTest, DistancesAndLengths) {
  EXPECT_DOUBLE_EQ(GeoDistance2({1, 1}, {4, 5}), 5.0);
  EXPECT_DOUBLE_EQ(GeoLengthSquared2(3, -4), 25.0);
}

struct LineDistanceCase {
  GeoSegment2 segment;
  GeoPoint2 p;
  double distance;
};

// The sign comes from the line in its normalised form, not from the order of the two points, so
// swapping the ends must not change the result. For the line y = 1 that form is y - 1 = 0: the
// point (0, 3) gives 2 and the origin gives -1.
TEST(GeoMeasuresTest, PointLineDistanceSignFollowsTheNormalisedLine) {
  const LineDistanceCase cases[] = {
      {{{0, 0}, {1, 0}}, {5, 2}, 2},
      {{{1, 0}, {0, 0}}, {5, 2}, 2},  // same line either way round
      {{{0, 1}, {1, 1}}, {0, 3}, 2},
      {{{0, 1}, {1, 1}}, {0, 0}, -1},  // the origin's side is negative (c <= 0)
      {{{1, 0}, {1, 1}}, {4, 0}, 3},
      {{{1, 1}, {1, 1}}, {4, 5}, 5},  // equal ends: distance to the point
  };
  for (const LineDistanceCase& c : cases)
    EXPECT_NEAR(GeoPointLineDistance(c.p, c.segment), c.distance, 1e-12);
}

// Unlike the line distance, this one has no sign: a point 4 below the ray gives 4. In braces a ray
// is x, y, dx, dy, whereas GeoMakeRay2 takes x, dx, y, dy; the compiler accepts either order, so
// mixing them up goes unnoticed. A direction too short to use gives 0, which a caller cannot tell
// from a point lying on the ray.
TEST(GeoMeasuresTest, PointRayDistanceAcceptsAnyDirectionLength) {
  EXPECT_DOUBLE_EQ(GeoPointRayDistance({3, -4}, {0, 0, 2, 0}), 4.0);
  EXPECT_DOUBLE_EQ(GeoPointRayDistance({0, 0}, {1, 1, -3, 3}), std::sqrt(2.0));
  EXPECT_EQ(GeoPointRayDistance({3, 4}, {0, 0, 0, 0}), 0.0);
  EXPECT_EQ(GeoPointRayDistance({3, 4}, {0, 0, 2e-4, 0}), 0.0);  // squared length within eps
}

// The coefficients are a = y1 - y2, b = x2 - x1 and c = x1 * y2 - x2 * y1, not scaled to unit
// length. For (1, 2) and (4, 6) that is -4, 3 and -2, and the first point gives -4 + 6 - 2 = 0.
// Points closer than the equality limit are refused and the record keeps its old values.
TEST(GeoLinesTest, LineThroughPoints) {
  GeoLine2 line{9, 9, 9};
  ASSERT_EQ(GeoLineThroughPoints({1, 2}, {4, 6}, &line), GEO_OK);
  EXPECT_EQ(line.a, -4);
  EXPECT_EQ(line.b, 3);
  EXPECT_EQ(line.c, 1 * 6 - 4 * 2);
  EXPECT_EQ(GeoLineValue({1, 2}, line), 0);
  EXPECT_EQ(GeoLineValue({4, 6}, line), 0);

  GeoLine2 untouched{9, 9, 9};
  EXPECT_EQ(GeoLineThroughPoints({1, 2}, {1 + 5e-8, 2 - 5e-8}, &untouched), GEO_ERR_SAME_POINTS);
  EXPECT_EQ(untouched.a, 9);
}

// Far from the origin (a national grid) a line keeps the digits of its
// points: two lines of a figure 5 m across cross where the figure says, to
// 1e-9 m and two steps of the doubles there (a point at 1e7 m is stored to
// 1.9e-9 m), wherever the figure lies within 1e7 m. (With c taken
// from products of both points' coordinates it was off by 1e-6 m at
// 1e5 m.)
TEST(GeoLinesTest, LinesFarFromTheOriginCrossWhereTheirFigureSays) {
  const GeoPoint2 places[] = {{0, 0}, {100000.3, 100000.7}, {500000.1, 4500000.1}, {-9999989.9, 9999989.3}};
  for (const GeoPoint2& o : places) {
    SCOPED_TRACE(std::to_string(o.x) + ", " + std::to_string(o.y));
    // The faces of a 0.5 column at (1, 2) of the figure against a beam's
    // slanted edge from (0, 0.25) to (5, 4.25): they cross at
    // x = 1.25, y = 0.25 + 0.8 * 1.25 = 1.25.
    GeoLine2 face, edge;
    ASSERT_EQ(GeoLineThroughPoints({o.x + 1.25, o.y + 1.75}, {o.x + 1.25, o.y + 2.25}, &face), GEO_OK);
    ASSERT_EQ(GeoLineThroughPoints({o.x, o.y + 0.25}, {o.x + 5, o.y + 4.25}, &edge), GEO_OK);
    GeoPoint2 p;
    ASSERT_EQ(GeoIntersectLineRecords(face, edge, &p), 1);
    // The allowance is 1e-9 plus twice the gap to the next double above |v|. Near 1e7 that gap is
    // about 1.9e-9, giving roughly 4.7e-9 in all; at the origin the gap is next to nothing and
    // 1e-9 remains.
    auto within = [](double v) { return 1e-9 + 2 * (std::nextafter(std::fabs(v), 1e300) - std::fabs(v)); };
    EXPECT_NEAR(p.x - o.x, 1.25, within(o.x));
    EXPECT_NEAR(p.y - o.y, 1.25, within(o.y));
    // Each line passes through its own points.
    EXPECT_NEAR(GeoLineValue({o.x + 5, o.y + 4.25}, edge) / std::hypot(edge.a, edge.b), 0, 1e-9);
  }
}

struct LineNormalizeCase {
  GeoLine2 in;
  int code;
  GeoLine2 out;
};

// Normalising divides by the length of (a, b) and then turns the signs so that c is not positive.
// For {3, 4, 10} the length is 5, giving 0.6, 0.8, 2, and the positive c flips all three. When c
// is 0 the sign of b decides instead. A refused line must come back unchanged.
TEST(GeoLinesTest, NormalizeLine) {
  const LineNormalizeCase cases[] = {
      {{0, -2, 0}, GEO_OK, {0, 1, 0}},
      {{3, 4, 10}, GEO_OK, {-0.6, -0.8, -2}},
      {{3, 4, -10}, GEO_OK, {0.6, 0.8, -2}},
      {{-3, -4, 0}, GEO_OK, {0.6, 0.8, 0}},  // through the origin: b made positive
      {{-3, 0, 0}, GEO_OK, {-1, 0, 0}},      // b zero: a keeps its sign
      {{0, 0, 5}, GEO_ERR_ZERO_NORMAL, {0, 0, 5}},
      {{2e-4, 0, 1}, GEO_ERR_ZERO_NORMAL, {2e-4, 0, 1}},  // a² + b² within eps
  };
  for (const LineNormalizeCase& c : cases) {
    GeoLine2 line = c.in;
    EXPECT_EQ(GeoNormalizeLine(&line), c.code);
    EXPECT_NEAR(line.a, c.out.a, 1e-15);
    EXPECT_NEAR(line.b, c.out.b, 1e-15);
    EXPECT_NEAR(line.c, c.out.c, 1e-15);
  }
}

// The normal (a, b) is turned to (b, -a) and c is chosen so that the point gives zero. For {1, 2,
// -3} through (4, -1) this is 2x - y - 9 = 0, and the two normals have a dot product of 2 - 2 = 0.
TEST(GeoLinesTest, PerpendicularPassesThroughThePoint) {
  GeoLine2 perpendicular;
  GeoPerpendicularRecord({0, 1, 0}, {3, 5}, &perpendicular);
  EXPECT_EQ(perpendicular.a, 1);
  EXPECT_EQ(perpendicular.b, 0);
  EXPECT_EQ(perpendicular.c, -3);

  GeoLine2 slanted{1, 2, -3};
  GeoPerpendicularRecord(slanted, {4, -1}, &perpendicular);
  EXPECT_EQ(GeoLineValue({4, -1}, perpendicular), 0);
  EXPECT_EQ(slanted.a * perpendicular.a + slanted.b * perpendicular.b, 0);
}

// A ray through two points keeps their full difference as its direction, here (3, 4), until
// GeoNormalizeRay divides it by its length of 5. The start point is not moved by this.
TEST(GeoRaysTest, RayThroughPointsAndNormalize) {
  GeoRay2 ray{9, 9, 9, 9};
  EXPECT_EQ(GeoRayThroughPoints({1, 1}, {1, 1 + 5e-8}, &ray), GEO_ERR_SAME_POINTS);
  EXPECT_EQ(ray.x, 9);
  ASSERT_EQ(GeoRayThroughPoints({1, 1}, {4, 5}, &ray), GEO_OK);
  EXPECT_EQ(ray.dx, 3);
  EXPECT_EQ(ray.dy, 4);
  ASSERT_EQ(GeoNormalizeRay(&ray), GEO_OK);
  EXPECT_DOUBLE_EQ(ray.dx, 0.6);
  EXPECT_DOUBLE_EQ(ray.dy, 0.8);
  EXPECT_EQ(ray.x, 1);

  // The squared length is 2e-8, which counts as zero, so the direction is left as it was rather
  // than divided by a tiny number.
  GeoRay2 zero{1, 1, 1e-4, -1e-4};
  EXPECT_EQ(GeoNormalizeRay(&zero), GEO_ERR_ZERO_DIRECTION);
  EXPECT_EQ(zero.dx, 1e-4);
}

// One function converts both ways. The line is always the second argument and the ray the third,
// and the code in front decides which of them is read and which is written. A line becomes a ray
// that starts at the foot of the perpendicular from the origin and runs along the unit vector of
// (b, -a).
TEST(GeoRaysTest, ConvertLineToRayAndBack) {
  GeoRay2 ray;
  GeoLine2 horizontal{0, 1, -2};  // y = 2
  ASSERT_EQ(GeoConvertLine(GEO_LINE_TO_RAY, &horizontal, &ray), GEO_OK);
  EXPECT_DOUBLE_EQ(ray.x, 0);
  EXPECT_DOUBLE_EQ(ray.y, 2);
  EXPECT_DOUBLE_EQ(ray.dx, 1);
  EXPECT_DOUBLE_EQ(ray.dy, 0);

  GeoLine2 diagonal{1, 1, -2};  // foot of the perpendicular from the origin: (1, 1)
  ASSERT_EQ(GeoConvertLine(GEO_LINE_TO_RAY, &diagonal, &ray), GEO_OK);
  EXPECT_DOUBLE_EQ(ray.x, 1);
  EXPECT_DOUBLE_EQ(ray.y, 1);
  EXPECT_DOUBLE_EQ(ray.dx, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(ray.dy, -std::sqrt(0.5));

  GeoLine2 line;
  GeoRay2 source{1, 2, 3, 4};
  ASSERT_EQ(GeoConvertLine(GEO_RAY_TO_LINE, &line, &source), GEO_OK);
  EXPECT_EQ(line.a, -4);
  EXPECT_EQ(line.b, 3);
  EXPECT_EQ(line.c, 1 * 4 - 2 * 3);
  EXPECT_EQ(GeoLineValue({1 + 3, 2 + 4}, line), 0);

  GeoLine2 degenerate{1e-8, -1e-8, 5};
  GeoRay2 untouched{7, 7, 7, 7};
  EXPECT_EQ(GeoConvertLine(GEO_LINE_TO_RAY, &degenerate, &untouched), GEO_ERR_ZERO_NORMAL);
  EXPECT_EQ(untouched.x, 7);
  // A code that is neither of the two conversions returns 1.
  EXPECT_EQ(GeoConvertLine(2, &line, &untouched), 1);
}

// Angles are in degrees and positive turns are anticlockwise. Turning (2, 1) by 90 about (1, 1)
// takes the offset (1, 0) to (0, 1), which gives (1, 2).
TEST(GeoPointsTest, RotatePoint) {
  GeoPoint2 out;
  GeoRotatePoint2(90, {1, 1}, {2, 1}, &out);
  ExpectPointNear(out, 1, 2);
  GeoRotatePoint2(-90, {1, 1}, {2, 1}, &out);
  ExpectPointNear(out, 1, 0);
  GeoRotatePoint2(180, {0, 0}, {3, 4}, &out);
  ExpectPointNear(out, -3, -4);

  // Taking the centre away and adding it back would round off the last digits, so an angle this
  // close to zero has to copy the point instead. The comparison is exact for that reason.
  GeoPoint2 p{1.2345678901234, -9.87654321};
  GeoRotatePoint2(5e-8, {100, 100}, p, &out);  // no turn: an exact copy
  EXPECT_EQ(out.x, p.x);
  EXPECT_EQ(out.y, p.y);

  // The output is the input point itself, so the new x must not be used when y is worked out.
  GeoRotatePoint2(90, {0, 0}, p, &p);  // in place
  ExpectPointNear(p, 9.87654321, 1.2345678901234);
}

TEST(GeoPointsTest, MidpointKeepsTheFirstCoordinateWhenTheHalfDifferenceIsTiny) {
  GeoPoint2 out;
  GeoMidpoint2({1, 1}, {3, 5}, &out);
  ExpectPointNear(out, 2, 3, 0);
  // Half the difference in x is 7.5e-8, which is below the limit, so x stays exactly that of the
  // first point. In y half the difference is 1, and the midpoint is taken as usual.
  GeoPoint2 p{1000.1, 2};
  GeoMidpoint2(p, {p.x + 1.5e-7, 4}, &out);
  EXPECT_EQ(out.x, p.x);
  EXPECT_EQ(out.y, 3);
}

struct AreaCase {
  const char* name;
  std::vector<GeoPoint2> points;
  double area;
};

// The last point has to repeat the first, within the equality limit, or the area is 0. The result
// does not depend on the direction of the ring: the clockwise triangle still gives +2. In the case
// closed within eps, the ring counts as the triangle (0, 0), (4, 0), (4, 4) with area 8.
TEST(GeoPolygonAreaTest, AreaOfClosedRings) {
  const AreaCase cases[] = {
      {"unit square closed", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1},
      {"unit square not closed", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0},
      {"clockwise triangle", {{0, 0}, {0, 2}, {2, 0}, {0, 0}}, 2},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}, {0, 0}}, 3},
      {"far from origin", {{1e6, 1e6}, {1e6 + 2, 1e6}, {1e6 + 2, 1e6 + 3}, {1e6, 1e6 + 3}, {1e6, 1e6}}, 6},
      {"closed within eps", {{0, 0}, {4, 0}, {4, 4}, {5e-8, -5e-8}}, 8},
      {"two points", {{0, 0}, {0, 0}}, 0},
  };
  for (const AreaCase& c : cases)
    EXPECT_NEAR(GeoPolygonArea(c.points.data(), static_cast<int>(c.points.size())), c.area, 1e-6)
        << c.name;
  EXPECT_EQ(GeoPolygonArea(nullptr, 5), 0);
}

// The field in front of the flag lets the test see that the swap changes the flag and nothing
// before it.
struct FlagRecord {
  double x;
  std::int32_t flag;
};

TEST(GeoSwapFlagTest, StoresTheNewValueAndReturnsTheOld) {
  FlagRecord record{1.5, 7};
  EXPECT_EQ(GeoSwapFlag(&record, 4), 7);
  EXPECT_EQ(record.flag, 4);
  EXPECT_EQ(GeoSwapFlag(&record, 7), 4);
  EXPECT_EQ(record.flag, 7);
  EXPECT_EQ(record.x, 1.5);
}

}  // namespace
