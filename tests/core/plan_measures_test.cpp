// The cosine of two directions and the perimeter of a polygon, against
// values worked out by hand.
#include "core/plan_measures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(PlanMeasures, CosineOfTwoSegments) {
  struct Case {
    const char* name;
    GeoSegment2 a, b;
    double cosine;
  };
  // Lengths cancel out and only directions count. For 135 degrees the product of (3, 0) and (-2,
  // 2) is -6 and the lengths multiply to 6√2, giving -√0.5. A segment of no length gives 0 instead
  // of a division by zero.
  const Case cases[] = {
      {"same direction, other lengths", {{0, 0}, {2, 0}}, {{5, 5}, {9, 5}}, 1},
      {"opposite", {{0, 0}, {2, 0}}, {{9, 5}, {5, 5}}, -1},
      {"square", {{0, 0}, {2, 0}}, {{1, 1}, {1, 4}}, 0},
      {"60 degrees", {{0, 0}, {1, 0}}, {{0, 0}, {0.5, std::sqrt(3.0) / 2}}, 0.5},
      {"135 degrees", {{0, 0}, {3, 0}}, {{0, 0}, {-2, 2}}, -std::sqrt(0.5)},
      {"3-4-5 against x", {{0, 0}, {3, 4}}, {{0, 0}, {1, 0}}, 0.6},
      {"a segment of no length", {{1, 1}, {1, 1}}, {{0, 0}, {1, 0}}, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TevSegmentsCosine(c.a, c.b), c.cosine, 1e-12) << c.name;
    EXPECT_NEAR(TevSegmentsCosine(c.b, c.a), c.cosine, 1e-12) << c.name << ", swapped";
  }
}

TEST(PlanMeasures, CosineOfTwoVectorsLeavesThemUnit) {
  // The call changes its arguments: (3, 4) is divided by its length 5 and (0, -2) by 2, and the
  // product of the unit vectors is 0.8 * -1 = -0.8.
  GeoPoint2 a{3, 4}, b{0, -2};
  EXPECT_NEAR(TevVectorsCosine(&a, &b), -0.8, 1e-12);
  EXPECT_NEAR(a.x, 0.6, 1e-12);
  EXPECT_NEAR(a.y, 0.8, 1e-12);
  EXPECT_NEAR(b.x, 0.0, 1e-12);
  EXPECT_NEAR(b.y, -1.0, 1e-12);
  // A vector of no length has no direction: 0, and the other still scaled.
  GeoPoint2 none{0, 0}, c{0, 5};
  EXPECT_EQ(TevVectorsCosine(&none, &c), 0.0);
  EXPECT_EQ(none.x, 0.0);
  EXPECT_EQ(none.y, 0.0);
  EXPECT_NEAR(c.y, 1.0, 1e-12);
}

TEST(PlanMeasures, PerimeterClosesThePolygon) {
  struct Case {
    const char* name;
    std::vector<GeoPoint2> points;
    double perimeter;
  };
  // The side from the last point back to the first is counted, so the L adds up as 4 + 1 + 3 + 2 +
  // 1 + 3 = 14.
  const Case cases[] = {
      {"3-4-5 triangle", {{0, 0}, {3, 0}, {3, 4}}, 12},
      {"unit square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4},
      {"L of six corners", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 14},
      {"two points: there and back", {{0, 0}, {0, 2.5}}, 5},
      {"one point", {{7, 7}}, 0},
      {"none", {}, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(TevPolygonPerimeter(c.points.data(), static_cast<int>(c.points.size())), c.perimeter, 1e-12)
        << c.name;
  // A null array gives 0 even when the count says 3.
  EXPECT_EQ(TevPolygonPerimeter(nullptr, 3), 0.0);
}
