/*
 * Checks the space geometry routines: lines, planes, their intersections, distances, spherical
 * coordinates, local frames, vectors and spline sampling. Most tests call a routine with figures
 * that can be worked out by hand, and fill the output with 7s or 9s first when they need to know
 * whether a failed call wrote to it. That matters because the routines differ: some leave the
 * output alone, while others write zeros. The spline tests share a fixture that owns a list of
 * control points and a list of samples and frees both after each test.
 */
#include "core/geometry3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/view_matrix.h"
#include "tests/core/geo3_expect.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The ByAxis makers take both values for x, then both for y, then both for z, while
// GeoMakeSegment3 takes one whole point after the other. All the arguments are numbers, so calling
// the wrong one compiles. The same 1 to 6 gives a first point of (1, 3, 5) from one and (1, 2, 3)
// from the other.
TEST(Geo3MakersTest, AxisMakersTakeTheirArgumentsAxisByAxis) {
  GeoLine3 line;
  EXPECT_EQ(GeoMakeLine3ByAxis(1, 2, 3, 4, 5, 6, &line), &line);  // x, dx, y, dy, z, dz
  ExpectPoint3Near(line.point, 1, 3, 5, 0);
  ExpectPoint3Near(line.direction, 2, 4, 6, 0);

  GeoSegment3 segment;
  GeoMakeSegment3ByAxis(1, 2, 3, 4, 5, 6, &segment);  // x1, x2, y1, y2, z1, z2
  ExpectPoint3Near(segment.p1, 1, 3, 5, 0);
  ExpectPoint3Near(segment.p2, 2, 4, 6, 0);

  GeoMakeSegment3(1, 2, 3, 4, 5, 6, &segment);
  ExpectPoint3Near(segment.p1, 1, 2, 3, 0);
  ExpectPoint3Near(segment.p2, 4, 5, 6, 0);
  EXPECT_EQ(GeoMakePoint3(1, 2, 3, nullptr), nullptr);
}

// As in the plane, the limit of 1e-7 does not grow with the coordinates, so a gap of 1e-6 at x =
// 1e6 still separates two points. The distance is that of the offsets 3, 4 and 12, which is 13.
TEST(Geo3PointsTest, EqualityIsAbsolutePerCoordinate) {
  EXPECT_TRUE(GeoPointsEqual3({1, 2, 3}, {1 + 0.9e-7, 2 - 0.9e-7, 3}));
  EXPECT_FALSE(GeoPointsEqual3({1, 2, 3}, {1, 2, 3 + 1.1e-7}));
  EXPECT_FALSE(GeoPointsEqual3({1e6, 0, 0}, {1e6 + 1e-6, 0, 0}));
  EXPECT_DOUBLE_EQ(GeoDistance3({1, 2, 3}, {4, 6, 15}), 13);
}

TEST(Geo3LinesTest, LineFromPointsAndNormalisation) {
  GeoLine3 line{{9, 9, 9}, {9, 9, 9}};
  EXPECT_EQ(GeoLine3FromPoints({1, 1, 1}, {1, 1, 1 + 5e-8}, &line), GEO_ERR_SAME_POINTS);
  ExpectPoint3Near(line.point, 9, 9, 9, 0);  // unwritten

  // The direction is the plain difference of the points, (0, 3, 4), and has length 5 until the
  // line is normalised.
  ASSERT_EQ(GeoLine3FromPoints({1, 1, 1}, {1, 4, 5}, &line), GEO_OK);
  ExpectPoint3Near(line.direction, 0, 3, 4, 0);
  EXPECT_EQ(GeoNormalizeLine3(&line), GEO_OK);
  ExpectPoint3Near(line.direction, 0, 0.6, 0.8);

  // Nearly unit directions are left exactly as they are.
  line.direction = {1 + 5e-8, 0, 0};
  EXPECT_EQ(GeoNormalizeLine3(&line), GEO_OK);
  EXPECT_EQ(line.direction.x, 1 + 5e-8);

  line.direction = {2e-4, 0, 0};  // squared length 4e-8 counts as zero
  EXPECT_EQ(GeoNormalizeLine3(&line), GEO_ERR_ZERO_DIRECTION);
  EXPECT_EQ(line.direction.x, 2e-4);
}

// Two equal points also give a zero cross product, so the check for equal points has to come
// before the collinear one for the caller to get the more exact code.
TEST(Geo3PlanesTest, PlaneThroughPointsAndItsFailures) {
  GeoPlane plane;
  EXPECT_EQ(GeoPlaneThroughPoints({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, &plane),
            GEO_ERR_PLANE_COLLINEAR);
  EXPECT_EQ(GeoPlaneThroughPoints({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, &plane),
            GEO_ERR_PLANE_SAME_POINTS);
  EXPECT_EQ(GeoPlaneThroughPoints({0, 0, 0}, {1, 1, 1}, {1, 1, 1}, &plane),
            GEO_ERR_PLANE_SAME_POINTS);

  // The edges (1, 0, 0) and (0, 1, 0) have the cross product (0, 0, 1), and d is minus the normal
  // times the first point, so z = 2 becomes 0, 0, 1, -2.
  ASSERT_EQ(GeoPlaneThroughPoints({0, 0, 2}, {1, 0, 2}, {0, 1, 2}, &plane), GEO_OK);
  EXPECT_DOUBLE_EQ(plane.a, 0);
  EXPECT_DOUBLE_EQ(plane.b, 0);
  EXPECT_DOUBLE_EQ(plane.c, 1);
  EXPECT_DOUBLE_EQ(plane.d, -2);
}

// Here a failure does overwrite the output: the cross product of two parallel directions is zero,
// and that zero plane is stored. A caller must look at the return code before using the plane, and
// cannot count on its earlier values.
TEST(Geo3PlanesTest, ZeroNormalStillWritesThePlane) {
  GeoPlane plane{9, 9, 9, 9};
  EXPECT_EQ(GeoPlaneFromPointDirs({1, 2, 3}, {1, 0, 0}, {2, 0, 0}, &plane),
            GEO_ERR_PLANE_COLLINEAR);
  EXPECT_EQ(plane.a, 0);
  EXPECT_EQ(plane.d, 0);
}

// All four coefficients are divided by the length of the normal, here 5. Unlike GeoNormalizeLine,
// the signs are not turned, so d stays positive at 2. A normal of 1e-4 has a squared length of
// 1e-8, counts as zero and leaves the plane as it was.
TEST(Geo3PlanesTest, NormalisePlane) {
  GeoPlane plane{0, 3, 4, 10};
  EXPECT_EQ(GeoNormalizePlane(&plane), GEO_OK);
  EXPECT_DOUBLE_EQ(plane.b, 0.6);
  EXPECT_DOUBLE_EQ(plane.c, 0.8);
  EXPECT_DOUBLE_EQ(plane.d, 2);

  GeoPlane flat{1e-4, 0, 0, 5};
  EXPECT_EQ(GeoNormalizePlane(&flat), GEO_ERR_PLANE_COLLINEAR);
  EXPECT_EQ(flat.d, 5);
}

// The direction is the cross product of the normals in the order given: (0, 0, 1) and (1, 0, 0)
// give (0, 1, 0), so swapping the planes would reverse the line.
TEST(Geo3IntersectionTest, TwoPlanesMeetInTheLineNearestTheOrigin) {
  GeoLine3 line;
  ASSERT_EQ(GeoIntersectPlanes({0, 0, 1, 0}, {1, 0, 0, -1}, &line), 1);
  ExpectPoint3Near(line.point, 1, 0, 0);
  ExpectPoint3Near(line.direction, 0, 1, 0);

  // An oblique pair: the point lies on both planes and is the foot from the origin.
  GeoPlane p1{1, 1, 0, -2}, p2{0, 1, 1, -3};
  // The planes are x + y = 2 and y + z = 3, with a line direction along (1, -1, 1). The point of
  // that line nearest the origin is (1/3, 5/3, 4/3), where the product with the direction is 1/3 -
  // 5/3 + 4/3 = 0.
  ASSERT_EQ(GeoIntersectPlanes(p1, p2, &line), 1);
  const GeoPoint3& q = line.point;
  EXPECT_NEAR(q.x + q.y - 2, 0, 1e-12);
  EXPECT_NEAR(q.y + q.z - 3, 0, 1e-12);
  EXPECT_NEAR(q.x * line.direction.x + q.y * line.direction.y + q.z * line.direction.z, 0, 1e-12);

  EXPECT_EQ(GeoIntersectPlanes({0, 0, 1, 0}, {0, 0, 2, -4}, &line), 0);  // parallel
}

// The planes x = 1, y = 2 and x + y + z = 6 leave z = 3. In the second call the third plane is x +
// y = 6, whose normal lies in the plane of the other two, so there is no single point.
TEST(Geo3IntersectionTest, ThreePlanes) {
  GeoPoint3 p;
  ASSERT_EQ(GeoIntersectThreePlanes({1, 0, 0, -1}, {0, 1, 0, -2}, {1, 1, 1, -6}, &p), 1);
  ExpectPoint3Near(p, 1, 2, 3);
  EXPECT_EQ(GeoIntersectThreePlanes({1, 0, 0, -1}, {0, 1, 0, -2}, {1, 1, 0, -6}, &p), 0);
}

// The height along the line is 2t, which reaches 4 at t = 2 and gives (2, 2, 4). A line that runs
// level with the plane finds nothing and leaves the point alone.
TEST(Geo3IntersectionTest, LineAndPlane) {
  GeoPoint3 p{7, 7, 7};
  ASSERT_EQ(GeoLine3PlaneIntersection({{0, 0, 0}, {1, 1, 2}}, {0, 0, 1, -4}, &p), 1);
  ExpectPoint3Near(p, 2, 2, 4);
  p = {7, 7, 7};
  EXPECT_EQ(GeoLine3PlaneIntersection({{0, 0, 0}, {1, 1, 0}}, {0, 0, 1, -4}, &p), 0);
  ExpectPoint3Near(p, 7, 7, 7, 0);
}

TEST(Geo3IntersectionTest, SegmentAndPlaneAcceptsAPointWithinOneRangeOnly) {
  GeoPoint3 p;
  // x = 5 lies beyond the segment, but y and z are within their (constant) ranges.
  ASSERT_EQ(GeoSegment3PlaneIntersection({{0, 0, 0}, {1, 0, 0}}, {1, 0, 0, -5}, &p), 1);
  ExpectPoint3Near(p, 5, 0, 0);

  // A sloping segment whose line meets the plane outside every range.
  EXPECT_EQ(GeoSegment3PlaneIntersection({{0, 0, 0}, {1, 1, 1}}, {0, 0, 1, -5}, &p), 0);
  ASSERT_EQ(GeoSegment3PlaneIntersection({{0, 0, 0}, {2, 2, 2}}, {0, 0, 1, -1}, &p), 1);
  ExpectPoint3Near(p, 1, 1, 1);

  // The segment stays at height 0, parallel to the plane z = 1, so there is no crossing to test.
  EXPECT_EQ(GeoSegment3PlaneIntersection({{0, 0, 0}, {1, 1, 0}}, {0, 0, 1, -1}, &p), 0);

  // Equal ends: the point itself when it lies in the plane.
  ASSERT_EQ(GeoSegment3PlaneIntersection({{1, 2, 3}, {1, 2, 3}}, {0, 0, 1, -3}, &p), 1);
  ExpectPoint3Near(p, 1, 2, 3, 0);
  EXPECT_EQ(GeoSegment3PlaneIntersection({{1, 2, 3}, {1, 2, 3}}, {0, 0, 1, -4}, &p), 0);
}

// The two forms read their last values differently. The first takes two points on the line, the
// second a GeoLine3 holding a point and a direction of any length, so {0, 0, 9} is a direction
// there. In both, the distance from the z axis is the length of (3, 4), which is 5.
TEST(Geo3DistanceTest, PointFromLineInBothForms) {
  EXPECT_NEAR(GeoPointLineDistance3({3, 4, 7}, {0, 0, 0}, {0, 0, 1}), 5, 1e-12);
  EXPECT_NEAR(GeoPointLineDistance3({3, 4, 7}, GeoLine3{{0, 0, 5}, {0, 0, 9}}), 5, 1e-12);
  EXPECT_NEAR(GeoPointLineDistance3({1, 1, 0}, {0, 0, 0}, {2, 2, 0}), 0, 1e-12);
  // A line of equal points measures from the point.
  EXPECT_NEAR(GeoPointLineDistance3({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5, 1e-12);
}

// The point is compared only when found is 1, so cases that find nothing leave it empty.
struct Lines3Case {
  const char* name;
  int mode;
  GeoSegment3 a, b;
  int found;
  GeoPoint3 point;
};

// Mode 1 needs the crossing to lie on both segments, mode 0 treats both as endless lines, and mode
// 2 limits only the second one. Any two lines crossing in plan must also agree in height: in
// "heights differ" both pass (1, 1), but one at height 1 and the other at 0. The last two cases
// are parallel or a single point in plan and need their height to be solved; z = x and z = 2 - x
// meet at x = 1, z = 1.
TEST(Geo3LinesIntersectionTest, Table) {
  const Lines3Case cases[] = {
      {"crossing at height 1", 1, {{0, 0, 0}, {2, 2, 2}}, {{0, 2, 1}, {2, 0, 1}}, 1, {1, 1, 1}},
      {"heights differ", 1, {{0, 0, 0}, {2, 2, 2}}, {{0, 2, 0}, {2, 0, 0}}, 0, {}},
      {"beyond b, mode 1", 1, {{0, 0, 0}, {4, 0, 0}}, {{1, 1, 0}, {1, 2, 0}}, 0, {}},
      {"beyond b, mode 0", 0, {{0, 0, 0}, {4, 0, 0}}, {{1, 1, 0}, {1, 2, 0}}, 1, {1, 0, 0}},
      {"beyond a, mode 2", 2, {{0, 0, 0}, {0.5, 0, 0}}, {{1, -1, 0}, {1, 1, 0}}, 1, {1, 0, 0}},
      {"beyond b, mode 2", 2, {{0, 0, 0}, {4, 0, 0}}, {{1, 1, 0}, {1, 2, 0}}, 0, {}},
      {"unknown mode", 7, {{0, 0, 0}, {2, 2, 2}}, {{0, 2, 1}, {2, 0, 1}}, 0, {}},
      {"end to end", 1, {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, 1, {1, 0, 0}},
      {"vertical pair in one plane", 1, {{0, 0, 0}, {0, 0, 2}}, {{0, -1, 1}, {0, 1, 1}}, 1,
       {0, 0, 1}},
      {"parallel in plan, sloping", 1, {{0, 0, 0}, {2, 0, 2}}, {{0, 0, 2}, {2, 0, 0}}, 1,
       {1, 0, 1}},
  };
  for (const Lines3Case& c : cases) {
    SCOPED_TRACE(c.name);
    GeoPoint3 p{9, 9, 9};
    ASSERT_EQ(GeoIntersectLines3(c.mode, c.a, c.b, &p), c.found);
    if (c.found) ExpectPoint3Near(p, c.point.x, c.point.y, c.point.z, 1e-9);
  }
}

// What is left in the point after a miss depends on the path taken. Lines that are parallel in
// plan clear it to the origin, while lines that cross in plan but miss leave it as it was, so the
// point means nothing unless the result is 1.
TEST(Geo3LinesIntersectionTest, ParallelBranchWritesTheOriginWhenNothingIsFound) {
  GeoPoint3 p{9, 9, 9};
  // Coinciding lines.
  EXPECT_EQ(GeoIntersectLines3(1, {{0, 0, 0}, {0, 0, 2}}, {{0, 0, 1}, {0, 0, 3}}, &p), 0);
  ExpectPoint3Near(p, 0, 0, 0, 0);
  // Parallel separate lines.
  p = {9, 9, 9};
  EXPECT_EQ(GeoIntersectLines3(1, {{0, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {1, 1, 0}}, &p), 0);
  ExpectPoint3Near(p, 0, 0, 0, 0);
  // Crossing lines whose plan parameters miss: point untouched.
  p = {9, 9, 9};
  // In plan the lines cross at (1, 1), but their heights there are 1 and 0.
  EXPECT_EQ(GeoIntersectLines3(1, {{0, 0, 0}, {2, 2, 2}}, {{0, 2, 0}, {2, 0, 0}}, &p), 0);
  ExpectPoint3Near(p, 9, 9, 9, 0);
}

// The segment form refuses the crossing at (1, 0, 0) because it lies below the second segment,
// which runs from y = 1 to y = 2.
TEST(Geo3LinesIntersectionTest, WrappersUseModesOneAndZero) {
  GeoPoint3 p;
  EXPECT_EQ(GeoIntersectSegments3({{0, 0, 0}, {4, 0, 0}}, {{1, 1, 0}, {1, 2, 0}}, &p), 0);
  // The second pair of values in each argument is a direction, not an end point. The line through
  // (1, 1, 0) along (0, 1, 0) meets the x axis at (1, 0, 0); read as an end point, (0, 1, 0) would
  // make the two lines parallel.
  ASSERT_EQ(GeoIntersectLines3Rec({{0, 0, 0}, {4, 0, 0}}, {{1, 1, 0}, {0, 1, 0}}, &p), 1);
  ExpectPoint3Near(p, 1, 0, 0);
}

// Overlapping segments on one line report no crossing, as there is no single point to give. The
// last call crosses 1e-8 beyond the end of the first segment and still counts, so the ends have a
// small margin.
TEST(Geo3CrossLocalTest, PlanCrossingOfTwoSegments) {
  GeoPoint2 p;
  ASSERT_EQ(GeoCrossSegmentsLocal({{-1, -1}, {1, 1}}, {{-1, 1}, {1, -1}}, &p), 1);
  EXPECT_EQ(p.x, 0);  // snapped to exactly zero
  EXPECT_EQ(p.y, 0);
  EXPECT_EQ(GeoCrossSegmentsLocal({{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, &p), 0);  // collinear
  EXPECT_EQ(GeoCrossSegmentsLocal({{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, &p), 0);
  EXPECT_EQ(GeoCrossSegmentsLocal({{0, 0}, {1, 0}}, {{1 + 1e-8, -1}, {1 + 1e-8, 1}}, &p), 1);
}

struct SphericalCase {
  GeoVector3 v;
  GeoSpherical expected;
};

// The azimuth is measured from the x axis and runs from 0 up to a full turn, so (0, -2, 0) gives 3
// * pi / 2 and not the -pi / 2 that atan2 returns. The polar angle is measured down from the z
// axis. On the z axis and at the origin, where no azimuth exists, it is stored as 0.
TEST(Geo3SphericalTest, CartesianToSphericalStoresAxisAnglesExactly) {
  const SphericalCase cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 0, -3}, {3, 0, kPi}},
      {{0, 0, 3}, {3, 0, 0}},
      {{-2, 0, 0}, {2, kPi, kPi / 2}},
      {{2, 0, 0}, {2, 0, kPi / 2}},
      {{0, 2, 0}, {2, kPi / 2, kPi / 2}},
      {{0, -2, 0}, {2, 3 * kPi / 2, kPi / 2}},
      {{1, -1, 0}, {std::sqrt(2.0), 7 * kPi / 4, kPi / 2}},
      {{0, -1, 1}, {std::sqrt(2.0), 3 * kPi / 2, kPi / 4}},
      {{-1, 0, -1}, {std::sqrt(2.0), kPi, 3 * kPi / 4}},
  };
  for (const SphericalCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.v.x << "," << c.v.y << "," << c.v.z);
    GeoSpherical s;
    GeoCartesianToSpherical(c.v, &s);
    EXPECT_DOUBLE_EQ(s.r, c.expected.r);
    EXPECT_DOUBLE_EQ(s.azimuth, c.expected.azimuth);
    EXPECT_DOUBLE_EQ(s.polar, c.expected.polar);
  }
  GeoSpherical s;
  GeoCartesianToSpherical({0, 1, 0}, &s);
  // EXPECT_DOUBLE_EQ lets values differ by a few steps of a double. This check does not: the angle
  // has to be exactly the double nearest to pi / 2.
  EXPECT_EQ(s.polar, 1.5707963267948966);
}

// Going to spherical coordinates and back must return the same angles. The failures then check
// each refusal in turn with v set to 9s, which must survive all three.
TEST(Geo3SphericalTest, RoundTripAndFailures) {
  GeoVector3 v{9, 9, 9};
  ASSERT_EQ(GeoSphericalToCartesian({2, kPi / 3, kPi / 4}, &v), GEO_OK);
  GeoSpherical back;
  GeoCartesianToSpherical(v, &back);
  EXPECT_NEAR(back.r, 2, 1e-12);
  EXPECT_NEAR(back.azimuth, kPi / 3, 1e-12);
  EXPECT_NEAR(back.polar, kPi / 4, 1e-12);

  v = {9, 9, 9};
  EXPECT_EQ(GeoSphericalToCartesian({1, -0.1, 1}, &v), GEO_ERR_NEGATIVE_ANGLE);
  EXPECT_EQ(GeoSphericalToCartesian({1, 1, -0.1}, &v), GEO_ERR_NEGATIVE_ANGLE);
  EXPECT_EQ(GeoSphericalToCartesian({1, 1, kPi + 1e-3}, &v), GEO_ERR_POLAR_RANGE);
  ExpectPoint3Near(v, 9, 9, 9, 0);

  // A zero radius gives the origin before any angle is checked.
  EXPECT_EQ(GeoSphericalToCartesian({0, -5, -5}, &v), GEO_OK);
  ExpectPoint3Near(v, 0, 0, 0, 0);

  // Whole turns of azimuth are taken off, even a great many of them.
  ASSERT_EQ(GeoSphericalToCartesian({1, 2 * kPi * 3 + kPi / 2, kPi / 2}, &v), GEO_OK);
  ExpectPoint3Near(v, 0, 1, 0, 1e-9);
  // Taking off one turn at a time would never end here, because 1e300 minus 2 * pi is still 1e300
  // in a double. The call must reduce the angle in one step and return.
  ASSERT_EQ(GeoSphericalToCartesian({1, 1e300, kPi / 2}, &v), GEO_OK);
}

// The frame has its origin at the first point and its z axis along the normal of the plane through
// all three. The loop also takes the fourth corner of the parallelogram, (2, 1, 4), so that a
// point not used to build the frame is tested too. Each point must come back through the inverse
// matrix.
TEST(Geo3LocalFrameTest, PlanePointsGetZeroHeightAndComeBack) {
  const GeoPoint3 p1{1, 2, 3}, p2{4, 0, 5}, p3{-1, 3, 2};
  ViewMatrix to_local, from_local;
  GeoLocalFrame(p1, p2, p3, &to_local, &from_local);
  ExpectPoint3Near(Transformed(to_local, p1), 0, 0, 0, 1e-9);
  for (const GeoPoint3& p : {p2, p3, GeoPoint3{p2.x + p3.x - p1.x, p2.y + p3.y - p1.y,
                                               p2.z + p3.z - p1.z}}) {
    GeoPoint3 local = Transformed(to_local, p);
    EXPECT_NEAR(local.z, 0, 1e-8);
    ExpectPoint3Near(Transformed(from_local, local), p.x, p.y, p.z, 1e-8);
  }
  // Off the plane: the local z is the signed distance along the normal.
  GeoVector3 n;
  // The arguments are p2 - p1 and p3 - p1, in that order. Swapping them would turn the normal
  // round, and the height expected below would be -2.
  GeoCross3({3, -2, 2}, {-2, 1, -1}, &n);
  GeoNormalizeVector3(n, &n);
  GeoPoint3 above{p1.x + 2 * n.x, p1.y + 2 * n.y, p1.z + 2 * n.z};
  EXPECT_NEAR(Transformed(to_local, above).z, 2, 1e-8);
}

TEST(Geo3VectorsTest, CrossNormaliseAndOrderBox) {
  GeoVector3 v;
  GeoCross3({1, 0, 0}, {0, 1, 0}, &v);
  ExpectPoint3Near(v, 0, 0, 1, 0);
  GeoNormalizeVector3({0, 3, 4}, &v);
  ExpectPoint3Near(v, 0, 0.6, 0.8);
  // A vector too short to normalise gives the zero vector, where GeoNormalizeLine3 would report an
  // error and keep the direction.
  GeoNormalizeVector3({1e-4, 0, 0}, &v);
  ExpectPoint3Near(v, 0, 0, 0, 0);

  GeoSegment3 box;
  GeoOrderBox3({{3, -1, 5}, {-2, 4, 5}}, &box);
  ExpectPoint3Near(box.p1, -2, -1, 5, 0);
  ExpectPoint3Near(box.p2, 3, 4, 5, 0);
}

// A list of numbered control points, freed with the fixture.
class Geo3SplineTest : public ::testing::Test {
 protected:
  // Both lists are freed along with their points, so a test must not free a point it has added. If
  // no samples were made, out_ is still null here.
  void TearDown() override {
    GeoFreeNumberedPointList3(control_);
    GeoFreeNumberedPointList3(out_);
  }

  // Adds a point at the end of the control list, which then owns it. A failed ASSERT leaves only
  // this helper, not the test that called it.
  void AddControl(double x, double y, double z) {
    GeoNumberedPoint3* p = GeoNewNumberedPoint3();
    ASSERT_NE(p, nullptr);
    p->point = {x, y, z};
    ASSERT_EQ(ListInsert(control_, TEV_LIST_TAIL, p), 1);
  }

  // Copies the samples out in list order, so a test can index them. A list that was never made
  // gives an empty vector.
  std::vector<GeoNumberedPoint3> Samples() const {
    std::vector<GeoNumberedPoint3> samples;
    for (const TevListNode* n = out_ ? out_->head : nullptr; n; n = n->next) {
      samples.push_back(*static_cast<const GeoNumberedPoint3*>(n->item));
    }
    return samples;
  }

  // GoogleTest builds a new fixture for each test, so every test starts with an empty control
  // list.
  TevList* control_ = ListCreate();
  // Null asks GeoSplinePoints to make the list itself; a list already here gets the samples added
  // to it.
  TevList* out_ = nullptr;
};

// Each run of four neighbouring control points makes one span, so four points give a single one.
// Requests for 10 and 9 both give 10 steps and so 11 points, which fits rounding the request up to
// a multiple of n - 2 = 2. The count is passed in as the request and comes back as the number of
// points made.
TEST_F(Geo3SplineTest, OneSpanSampledElevenTimes) {
  AddControl(0, 0, 0);
  AddControl(1, 2, 0);
  AddControl(2, 2, 6);
  AddControl(3, 0, 0);
  for (int requested : {10, 9}) {
    SCOPED_TRACE(requested);
    // The earlier samples have to go before the next round, and the pointer must be cleared as
    // well, or the call would append to a list that has been freed.
    GeoFreeNumberedPointList3(out_);
    out_ = nullptr;
    int count = requested;
    ASSERT_EQ(GeoSplinePoints(4, control_, &count, &out_), GEO_OK);
    EXPECT_EQ(count, 11);
    std::vector<GeoNumberedPoint3> samples = Samples();
    ASSERT_EQ(samples.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(samples[i].number, i);
    // B(0) = (P0 + 4 P1 + P2) / 6 and B(1) = (P1 + 4 P2 + P3) / 6.
    ExpectPoint3Near(samples[0].point, 1, 10.0 / 6, 1);
    ExpectPoint3Near(samples[10].point, 2, 10.0 / 6, 4);
  }
}

// Six control points make three spans of two steps each. The first sample is followed by two for
// each span, 7 in all; repeating the joints would give 9. The call walks the control list, but
// must leave its current position where the caller had put it.
TEST_F(Geo3SplineTest, JointsAreNotRepeatedAndTheControlCursorStays) {
  for (int i = 0; i < 6; ++i) AddControl(i, i * i, 0);
  ListSeek(control_, TEV_LIST_HEAD);
  void* cursor = ListCurrent(control_);
  int count = 8;  // a multiple of n - 2 = 4; 8 / 3 = 2 samples per span
  ASSERT_EQ(GeoSplinePoints(6, control_, &count, &out_), GEO_OK);
  EXPECT_EQ(count, 1 + 3 * 2);
  EXPECT_EQ(ListCount(out_), count);
  EXPECT_EQ(ListCurrent(control_), cursor);
  std::vector<GeoNumberedPoint3> samples = Samples();
  // The end of each span is the start of the next: points advance along x.
  for (size_t i = 1; i < samples.size(); ++i) EXPECT_GT(samples[i].point.x, samples[i - 1].point.x);
}

// Each call breaks one condition: a missing list, too few points for a span, more points than the
// list holds, and no samples asked for. A refused call must not make an output list, so out_ is
// still null at the end.
TEST_F(Geo3SplineTest, DegenerateInputIsRefused) {
  for (int i = 0; i < 4; ++i) AddControl(i, 0, 0);
  int count = 10;
  EXPECT_EQ(GeoSplinePoints(4, nullptr, &count, &out_), GEO_ERR_SPLINE_INPUT);
  EXPECT_EQ(GeoSplinePoints(3, control_, &count, &out_), GEO_ERR_SPLINE_INPUT);  // no span
  EXPECT_EQ(GeoSplinePoints(5, control_, &count, &out_), GEO_ERR_SPLINE_INPUT);  // beyond the list
  count = 0;
  EXPECT_EQ(GeoSplinePoints(4, control_, &count, &out_), GEO_ERR_SPLINE_INPUT);  // no samples
  EXPECT_EQ(out_, nullptr);
  EXPECT_EQ(count, 0);
}

// With a list passed in, the new samples go behind what it already holds. The count covers only
// the 3 new points, while the list has 4, and the earlier point stays at the head. It now belongs
// to out_ and is freed with it.
TEST_F(Geo3SplineTest, SamplesAreAppendedToAGivenList) {
  for (int i = 0; i < 4; ++i) AddControl(i, 0, 0);
  out_ = ListCreate();
  GeoNumberedPoint3* existing = GeoNewNumberedPoint3();
  ASSERT_EQ(ListInsert(out_, TEV_LIST_TAIL, existing), 1);
  int count = 2;
  ASSERT_EQ(GeoSplinePoints(4, control_, &count, &out_), GEO_OK);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(ListCount(out_), 4);
  EXPECT_EQ(out_->head->item, existing);
}

}  // namespace
