#include "core/point_sort.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/core/geo_expect.h"

namespace {

using SortPoints = std::vector<GeoPoint2>;

void ExpectPoints(const SortPoints& actual, const SortPoints& expected) {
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
  TevSortDoubles(nullptr, 3);
}

TEST(TevSortPointsTest, Cases) {
  struct Case {
    const char* name;
    SortPoints in, out;
  };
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
  SortPoints byX = {{3, 0}, {1, 9}, {2, -4}};
  TevSortPointsByX(byX.data(), 3);
  ExpectPoints(byX, {{1, 9}, {2, -4}, {3, 0}});
  SortPoints byY = {{3, 0}, {1, 9}, {2, -4}};
  TevSortPointsByY(byY.data(), 3);
  ExpectPoints(byY, {{2, -4}, {3, 0}, {1, 9}});
}

TEST(TevSortPointsByAngleTest, AroundTheReference) {
  SortPoints points = {{0, 1}, {1, 0}, {-1, 0}, {0, -1}, {1, 1}};
  TevSortPointsByAngle({0, 0}, points.data(), 5);
  ExpectPoints(points, {{1, 0}, {1, 1}, {0, 1}, {-1, 0}, {0, -1}});
}

TEST(TevSortPointsByAngleTest, ReferenceMayBeOneOfThePoints) {
  // The reference is read once: moving the points must not move it.
  SortPoints points = {{0, 0}, {1, 0}, {0, 1}, {-1, -1}};
  TevSortPointsByAngle(points[0], points.data(), 4);
  ExpectPoints(points, {{1, 0}, {0, 0}, {0, 1}, {-1, -1}});
}

}  // namespace

namespace {

TEST(TevSortPoints3ByDistanceTest, NearestFirst) {
  std::vector<GeoPoint3> points = {{0, 0, 5}, {1, 0, 0}, {0, -3, 0}, {0, 0, 0}};
  TevSortPoints3ByDistance(points[1], points.data(), 4);  // the reference is copied first
  const std::vector<GeoPoint3> expected = {{1, 0, 0}, {0, 0, 0}, {0, -3, 0}, {0, 0, 5}};
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(points[i].x, expected[i].x);
    EXPECT_EQ(points[i].y, expected[i].y);
    EXPECT_EQ(points[i].z, expected[i].z);
  }
}

}  // namespace
