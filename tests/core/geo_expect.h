/*
 * Checks a point or a box one coordinate at a time against an inclusive bound, so an error of 0
 * demands exact equality and each wrong coordinate is reported.
 */
#pragma once
// Comparisons of geometry records for the geometry tests.
#include <gtest/gtest.h>

#include "core/geometry2d.h"

inline void ExpectPointNear(const GeoPoint2& p, double x, double y, double error = 1e-9) {
  EXPECT_NEAR(p.x, x, error);
  EXPECT_NEAR(p.y, y, error);
}

inline void ExpectBoxNear(const GeoBox& box, const GeoBox& expected, double error = 1e-9) {
  EXPECT_NEAR(box.x1, expected.x1, error);
  EXPECT_NEAR(box.y1, expected.y1, error);
  EXPECT_NEAR(box.x2, expected.x2, error);
  EXPECT_NEAR(box.y2, expected.y2, error);
}
