/*
 * Checks that two values, doubles or 32-bit integers, change places through their pointers.
 */
#include "core/swap_values.h"

#include <gtest/gtest.h>

namespace {

TEST(TevSwapTest, ExchangesBothKinds) {
  double a = 1.5, b = -2.25;
  TevSwapDoubles(&a, &b);
  EXPECT_EQ(a, -2.25);
  EXPECT_EQ(b, 1.5);
  std::int32_t i = 7, j = -9;
  TevSwapInts(&i, &j);
  EXPECT_EQ(i, -9);
  EXPECT_EQ(j, 7);
}

}  // namespace
