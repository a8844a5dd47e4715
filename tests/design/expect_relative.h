#pragma once
// The design tests compare with hand values to a relative tolerance (1e-9
// unless a case says otherwise; an absolute one below 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

inline void TevExpectRelative(double actual, double expected, const std::string& what, double tolerance = 1e-9) {
  EXPECT_NEAR(actual, expected, tolerance * std::max(1.0, std::fabs(expected))) << what;
}
