/*
 * Runs the in-place sorts of doubles, plane points and space points on small arrays and compares
 * the complete resulting order. Plane points are sorted along an axis, about a local origin or by
 * angle around a reference. Sorting only moves values, so the comparisons allow no numeric error.
 */
#include "core/point_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/geo_expect.h"

namespace {

using SortPoints = std::vector<GeoPoint2>;

void ExpectPoints(const SortPoints& actual, const SortPoints& expected) {
  // A size mismatch leaves only this helper, before the loop could index past the shorter list;
  // the calling test goes on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectPointNear(actual[i], expected[i].x, expected[i].y, 0);
  }
}

TEST(TevSortDoublesTest, AscendingWithCloseValuesKeptAsTheSchemeLeavesThem) {
  std::vector<double> values = {3, 1, 2, 1 + 5e-8};
  TevSortDoubles(values.data(), 4);
  EXPECT_EQ(values, (std::vector<double>{1, 1 + 5e-8, 2, 3}));
  std::vector<double> many = {5, -1, 4, 4, 0, 10, -7};
  TevSortDoubles(many.data(), int(many.size()));
  EXPECT_EQ(many, (std::vector<double>{-7, -1, 0, 4, 4, 5, 10}));
  // A null array must be left alone even though the count says 3.
  TevSortDoubles(nullptr, 3);
}

TEST(TevSortPointsTest, Cases) {
  struct Case {
    const char* name;
    SortPoints in, out;
  };
  // The first two points choose the axis for the whole array: (5, 1) and (0, 1.5) differ by 5 in x
  // and 0.5 in y, so x is used. A tie, 3 against 3, goes to y.
  const Case cases[] = {
      {"first two differ in y: by y", {{0, 0}, {0, 5}, {0, 2}}, {{0, 0}, {0, 2}, {0, 5}}},
      {"first two differ more in x: by x", {{5, 1}, {0, 1.5}, {2, 1.2}},
       {{0, 1.5}, {2, 1.2}, {5, 1}}},
      {"equal differences: by y", {{0, 3}, {3, 0}, {1, 1}}, {{3, 0}, {1, 1}, {0, 3}}},
      {"one point stays", {{4, 4}}, {{4, 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SortPoints points = c.in;
    TevSortPoints(points.data(), int(points.size()));
    ExpectPoints(points, c.out);
  }
  // The first two points differ more in y (9) than in x (2), so TevSortPoints would pick y here;
  // the fixed-axis sort must still use x.
  SortPoints byX = {{3, 0}, {1, 9}, {2, -4}};
  TevSortPointsByX(byX.data(), 3);
  ExpectPoints(byX, {{1, 9}, {2, -4}, {3, 0}});
  SortPoints byY = {{3, 0}, {1, 9}, {2, -4}};
  TevSortPointsByY(byY.data(), 3);
  ExpectPoints(byY, {{2, -4}, {3, 0}, {1, 9}});
}

// Far from the plan origin (at 9.4e6 m the drawing's tolerance is 0.94 m)
// crossings a few decimetres apart keep their order when taken about a
// local origin; about the plan origin the sort takes them for one place.
TEST(TevSortPointsTest, AboutALocalOriginFarAwayAsNearTheOrigin) {
  const double x0 = 9437184, y0 = -3145728;
  // The offsets are multiples of a quarter, which a double holds exactly at this size, so the
  // exact comparison stays valid.
  const SortPoints in = {{x0 + 3, y0}, {x0 + 0.25, y0}, {x0 + 2.5, y0}, {x0 + 0.75, y0}, {x0 + 1.5, y0}};
  const SortPoints sorted = {{x0 + 0.25, y0}, {x0 + 0.75, y0}, {x0 + 1.5, y0}, {x0 + 2.5, y0}, {x0 + 3, y0}};
  SortPoints points = in;
  TevSortPointsAbout(GeoLocalOrigin(x0, y0, x0 + 3, y0), points.data(), int(points.size()));
  ExpectPoints(points, sorted);
  // Along y the same, and near the origin as TevSortPoints.
  SortPoints alongY = {{y0, x0 + 3}, {y0, x0 + 0.25}, {y0, x0 + 2.5}};
  TevSortPointsAbout(GeoLocalOrigin(y0, x0, y0, x0 + 3), alongY.data(), 3);
  ExpectPoints(alongY, {{y0, x0 + 0.25}, {y0, x0 + 2.5}, {y0, x0 + 3}});
  SortPoints near = {{3, 1}, {0.25, 1}, {2.5, 1}}, plain = near;
  TevSortPointsAbout(GeoLocalOrigin(0.25, 1, 3, 1), near.data(), 3);
  TevSortPoints(plain.data(), 3);
  ExpectPoints(near, plain);
  // Comparing with a written-out order as well catches both sorts going wrong in the same way.
  ExpectPoints(near, {{0.25, 1}, {2.5, 1}, {3, 1}});
}

TEST(TevSortPointsByAngleTest, AroundTheReference) {
  SortPoints points = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}};
  TevSortPointsByAngle({0, 0}, points.data(), 5);
  // Angles run counter-clockwise from the positive x axis through a full turn, so (0, -1) counts
  // as 270 degrees and comes last, not as -90 and first.
  ExpectPoints(points, {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}});
}

TEST(TevSortPointsByAngleTest, ReferenceMayBeOneOfThePoints) {
  // The reference is read once: moving the points must not move it.
  SortPoints points = {{0, 0}, {1, 0}, {0, 1}, {-1, -1}};
  // Once (1, 0) moves into slot 0, a reference read again there would see (0, 1) at 135 degrees
  // and (0, 0) at 180, and swap them.
  TevSortPointsByAngle(points[0], points.data(), 4);
  ExpectPoints(points, {{1, 0}, {0, 0}, {0, 1}, {-1, -1}});
}

}  // namespace

namespace {

TEST(TevSortPoints3ByDistanceTest, NearestFirst) {
  std::vector<GeoPoint3> points = {{0, 0, 5}, {1, 0, 0}, {0, -3, 0}, {0, 0, 0}};
  TevSortPoints3ByDistance(points[1], points.data(), 4);  // the reference is copied first
  // Distances from (1, 0, 0) are 0, 1, sqrt(10) and sqrt(26).
  const std::vector<GeoPoint3> expected = {{1, 0, 0}, {0, 0, 0}, {0, -3, 0}, {0, 0, 5}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[i].x, expected[i].x);
    EXPECT_EQ(points[i].y, expected[i].y);
    EXPECT_EQ(points[i].z, expected[i].z);
  }
}

}  // namespace
