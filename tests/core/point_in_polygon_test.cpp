/*
 * Tests whether a point lies inside a polygon, on its edge, or in which class it falls. The
 * polygon comes as an array and a count without repeating the first point, so the closing edge is
 * implied. Fewer than three points make no polygon.
 */
#include "core/point_in_polygon.h"

#include <gtest/gtest.h>

#include "tests/core/polygon_rings.h"

namespace {

TEST(TevPointInPolygonTest, Cases) {
  for (const InsideCase& c : kInsideCases) {
    SCOPED_TRACE(c.name);
    // The answer must be the same for each turned form of the ring that the helper passes in.
    ForEachStartAndWay(*c.ring, [&c](const Ring& turned) {
      EXPECT_EQ(TevPointInPolygon(c.p, turned.data(), int(turned.size())), c.inside);
    });
  }
}

TEST(TevPointInPolygonTest, DegenerateInput) {
  EXPECT_FALSE(TevPointInPolygon({0.5, 0.5}, kUnitSquare.data(), 2));
  EXPECT_FALSE(TevPointInPolygon({0.5, 0.5}, nullptr, 4));
  // Three points on one line enclose no area, so even a point on that line is not inside.
  const Ring flat = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_FALSE(TevPointInPolygon({0.5, 0}, flat.data(), 3));
}

TEST(TevPointOnPolygonEdgeTest, Cases) {
  EXPECT_TRUE(TevPointOnPolygonEdge({0.5, 0}, kUnitSquare.data(), 4));
  EXPECT_TRUE(TevPointOnPolygonEdge({0, 0.5}, kUnitSquare.data(), 4));  // closing edge
  EXPECT_TRUE(TevPointOnPolygonEdge({1, 1}, kUnitSquare.data(), 4));
  EXPECT_FALSE(TevPointOnPolygonEdge({0.5, 0.5}, kUnitSquare.data(), 4));
  EXPECT_FALSE(TevPointOnPolygonEdge({0.5, 0}, kUnitSquare.data(), 2));
}

TEST(TevClassifyPointPolygonTest, BoundaryIsNeverOutside) {
  const GeoPoint2 boundary[] = {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5},
                                {0, 0},   {1, 0},   {1, 1},   {0, 1}};
  for (const GeoPoint2& p : boundary) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    int code = -1;
    EXPECT_TRUE(TevClassifyPointPolygon(p, kUnitSquare.data(), 4, &code));
    // Either code is accepted on the boundary; only an answer of outside would fail.
    EXPECT_TRUE(code == TEV_POINT_INSIDE || code == TEV_POINT_ON_BOUNDARY) << code;
  }
}

TEST(TevClassifyPointPolygonTest, InsideOutsideAndTooFew) {
  int code = -1;
  EXPECT_TRUE(TevClassifyPointPolygon({0.5, 0.5}, kUnitSquare.data(), 4, &code));
  EXPECT_EQ(code, TEV_POINT_INSIDE);
  EXPECT_FALSE(TevClassifyPointPolygon({2, 2}, kUnitSquare.data(), 4, &code));
  EXPECT_EQ(code, TEV_POINT_OUTSIDE);
  // Outside and too few points both return false, so only the code tells them apart.
  EXPECT_FALSE(TevClassifyPointPolygon({0.5, 0.5}, kUnitSquare.data(), 2, &code));
  EXPECT_EQ(code, TEV_POINT_TOO_FEW_POINTS);
  EXPECT_TRUE(TevClassifyPointPolygon({0.5, 0.5}, kUnitSquare.data(), 4, nullptr));
}

}  // namespace
