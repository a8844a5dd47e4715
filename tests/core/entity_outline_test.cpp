/*
 * Checks the area centroid, the vertex average and the mean radius on outlines small enough to
 * work out by hand, then on an empty one.
 */
#include "core/entity_outline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/geo_expect.h"

namespace {

TEST(TevEntityOutlineTest, CentroidCentreAndRadius) {
  // An extra point on the bottom edge moves the vertex average, not the
  // area centroid.
  const GeoPoint2 points[] = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  const TevEntityOutline outline{points, 5, {0, 0, 2, 2}, nullptr, 0};
  double x = -1, y = -1;
  ASSERT_EQ(TevEntityCentroid(outline, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  GeoPoint2 centre{};
  ASSERT_EQ(TevEntityVertexCentre(outline, &centre), 0);
  // The average of y is (0 + 0 + 0 + 2 + 2) / 5 = 0.8, while the area centroid stays at 1.
  ExpectPointNear(centre, 1, 0.8);

  const TevEntityOutline square{points + 2, 3, {0, 0, 2, 2}, nullptr, 0};  // (2,0) (2,2) (0,2)
  ASSERT_EQ(TevEntityVertexCentre(square, &centre), 0);
  ExpectPointNear(centre, 4.0 / 3, 4.0 / 3);
  // (2,2) lies at distance r from the average; (2,0) and (0,2) both lie at r2, which therefore
  // counts twice.
  double r = std::hypot(2 - 4.0 / 3, 2 - 4.0 / 3);
  double r2 = std::hypot(2 - 4.0 / 3, 0 - 4.0 / 3);
  EXPECT_NEAR(TevEntityMeanRadius(square), (r + 2 * r2) / 3, 1e-12);
}

TEST(TevEntityOutlineTest, EmptyOutlineIsRefusedNotDividedByZero) {
  const TevEntityOutline empty{nullptr, 0, {0, 0, 0, 0}, nullptr, 0};
  GeoPoint2 centre{7, 7};
  EXPECT_EQ(TevEntityVertexCentre(empty, &centre), 1);
  // Zero tolerance: a refused call must leave the output exactly as it was.
  ExpectPointNear(centre, 7, 7, 0);
  EXPECT_EQ(TevEntityMeanRadius(empty), 0.0);
  double x = 7, y = 7;
  EXPECT_EQ(TevEntityCentroid(empty, &x, &y), 1);
  EXPECT_EQ(x, 7);
}

}  // namespace
