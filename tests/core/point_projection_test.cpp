/*
 * Compares projections of a point on a line with feet worked out by hand or from a dot product.
 * The projecting functions overwrite the point they are given, so the tests hand them a copy and
 * then inspect it. Feet lie on the endless line through the segment, while the distance function
 * measures to the segment itself.
 */
#include "core/point_projection.h"

#include <gtest/gtest.h>

#include "tests/core/geo_expect.h"

namespace {

const GeoSegment2 kAlongX{{0, 0}, {10, 0}};

// Past an end the two expectations part: for (12, 3) the foot is (12, 0), but the distance runs to
// the end (10, 0) and is sqrt(4 + 9) = 3.6055.
struct ProjectCase {
  const char* name;
  GeoSegment2 segment;
  GeoPoint2 p;
  GeoPoint2 foot;
  double distance;
};

TEST(TevProjectPointOnSegmentTest, CasesWithDistance) {
  const ProjectCase cases[] = {
      {"above the middle", kAlongX, {5, 3}, {5, 0}, 3},
      {"beyond the second end", kAlongX, {12, 3}, {12, 0}, 3.605551275463989},
      {"before the first end", kAlongX, {-2, 3}, {-2, 0}, 3.605551275463989},
      {"on the segment", kAlongX, {4, 0}, {4, 0}, 0},
      {"diagonal", {{0, 0}, {4, 4}}, {0, 4}, {2, 2}, 2.8284271247461903},
      {"zero-length segment", {{1, 1}, {1, 1}}, {4, 5}, {1, 1}, 5},
  };
  for (const ProjectCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoPoint2 p = c.p;
    TevProjectPointOnSegment(&p, c.segment);
    ExpectPointNear(p, c.foot.x, c.foot.y, 1e-9);
    EXPECT_NEAR(TevPointSegmentDistance(c.p, c.segment), c.distance, 1e-9);
  }
}

double Dot(const GeoPoint2& a, const GeoPoint2& b) { return a.x * b.x + a.y * b.y; }

TEST(TevPointToSegmentExTest, SignedAlongTheFirstEnd) {
  struct Case {
    const char* name;
    GeoSegment2 segment;
    GeoPoint2 p;
  };
  const Case cases[] = {
      {"ahead", kAlongX, {5, 3}},
      {"behind", kAlongX, {-2, 3}},
      {"beyond the end", kAlongX, {12, -3}},
      {"vertical, behind", {{0, 0}, {0, 10}}, {3, -4}},
      {"across the seam: segment near 360, behind", {{0, 0}, {10, -1}}, {-5, 0.6}},
      {"across the seam: segment near 0, behind", {{0, 0}, {10, 1}}, {-5, 1}},
      {"segment near 0, ahead", {{0, 0}, {10, 1}}, {5, -3}},
      {"leftwards, ahead", {{4, 4}, {-6, 4}}, {0, 0}},
      {"leftwards, behind", {{4, 4}, {-6, 4}}, {7, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GeoPoint2& a = c.segment.p1;
    GeoPoint2 ab{c.segment.p2.x - a.x, c.segment.p2.y - a.y};
    // The ratio is 0 at p1, 1 at p2 and not clamped: (-2, 3) against kAlongX gives -20 / 100 =
    // -0.2.
    double expected = Dot({c.p.x - a.x, c.p.y - a.y}, ab) / Dot(ab, ab);
    GeoPoint2 p = c.p;
    EXPECT_NEAR(TevPointToSegmentEx(c.segment, &p), expected, 1e-9);
    ExpectPointNear(p, a.x + expected * ab.x, a.y + expected * ab.y, 1e-9);
  }
  // Equal ends would make the formula above divide 0 by 0, so this case stands apart: ratio
  // exactly 0, foot on the shared end.
  GeoPoint2 p{3, 4};
  EXPECT_EQ(TevPointToSegmentEx({{1, 1}, {1, 1}}, &p), 0.0);
  ExpectPointNear(p, 1, 1, 0);
}

TEST(TevFootOnLineTest, FootAndZeroNormal) {
  GeoPoint2 p{0, 0};
  // With a*x + b*y + c = 0, the origin gives -2; divided by 1 + 1 this moves the point by (1, 1).
  EXPECT_EQ(TevFootOnLine({1, 1, -2}, &p), 1);
  ExpectPointNear(p, 1, 1);
  p = {3, 7};
  EXPECT_EQ(TevFootOnLine({0, 1, -2}, &p), 1);
  ExpectPointNear(p, 3, 2);
  p = {3, 7};
  EXPECT_EQ(TevFootOnLine({0, 0, 5}, &p), 0);
  ExpectPointNear(p, 3, 7, 0);
}

TEST(GeoNormalizedLineTest, UnitNormal) {
  GeoLine2 line{9, 9, 9};
  ASSERT_EQ(GeoNormalizedLine({0, 1}, {4, 1}, &line), GEO_OK);
  EXPECT_NEAR(line.a, 0, 1e-12);
  EXPECT_NEAR(line.b, 1, 1e-12);
  EXPECT_NEAR(line.c, -1, 1e-12);
  ASSERT_EQ(GeoNormalizedLine({0, 0}, {3, 4}, &line), GEO_OK);
  EXPECT_NEAR(line.a * line.a + line.b * line.b, 1, 1e-12);
  EXPECT_NEAR(line.a * 3 + line.b * 4 + line.c, 0, 1e-12);
  // Equal points define no direction, so the call must report the error and leave the caller's
  // line as it was.
  GeoLine2 untouched{9, 9, 9};
  EXPECT_EQ(GeoNormalizedLine({1, 1}, {1, 1}, &untouched), GEO_ERR_SAME_POINTS);
  EXPECT_EQ(untouched.a, 9);
}

}  // namespace
