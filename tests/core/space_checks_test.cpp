/*
 * Checks small helpers for geometry in space: vector length, whether two planes or two segments
 * are the same within a tolerance, and a line built from two points.
 */
#include "core/space_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(SpaceChecksTest, Length) {
  EXPECT_DOUBLE_EQ(GeoLength3({2, 3, 6}), 7);
  EXPECT_DOUBLE_EQ(GeoLength3({0, 0, 0}), 0);
}

// Turning all four signs keeps the plane, but doubling them does not count as equal, so both
// normals must have the same length.
TEST(SpaceChecksTest, PlanesCoincide) {
  struct Case {
    const char* name;
    GeoPlane p, q;
    bool result;
  };
  const Case cases[] = {
      {"same", {0, 0, 1, -2}, {0, 0, 1, -2}, true},
      {"opposite", {0, 0, 1, -2}, {0, 0, -1, 2}, true},
      {"within tolerance", {1, 0, 0, -5}, {1 + 5e-8, 0, 0, -5 - 4e-7}, true},
      {"mixed signs", {1, 1, 0, 0}, {1, -1, 0, 0}, false},
      {"parallel, other offset", {0, 0, 1, -2}, {0, 0, 1, -3}, false},
      {"scaled normal", {0, 0, 1, -2}, {0, 0, 2, -4}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GeoPlanesCoincide(c.p, c.q), c.result);
  }
}

TEST(SpaceChecksTest, SegmentsEqualInEitherOrder) {
  const GeoSegment3 s{{0, 0, 0}, {1, 2, 3}};
  EXPECT_TRUE(TevSegmentsEqual3(s, {{0, 0, 0}, {1, 2, 3}}));
  EXPECT_TRUE(TevSegmentsEqual3(s, {{1, 2, 3 + 5e-8}, {0, 0, 0}}));
  EXPECT_FALSE(TevSegmentsEqual3(s, {{0, 0, 0}, {1, 2, 4}}));
  // Both ends need a partner; a segment shrunk to one shared end is not equal.
  EXPECT_FALSE(TevSegmentsEqual3(s, {{0, 0, 0}, {0, 0, 0}}));
}

TEST(SpaceChecksTest, MakeLine) {
  GeoLine3 line;
  // The direction is the plain difference (3, 4, 0), not scaled to length 1.
  TevMakeLine3({1, 2, 3}, {4, 6, 3}, &line);
  EXPECT_EQ(line.point.x, 1);
  EXPECT_EQ(line.point.z, 3);
  EXPECT_EQ(line.direction.x, 3);
  EXPECT_EQ(line.direction.y, 4);
  EXPECT_EQ(line.direction.z, 0);
}

}  // namespace
