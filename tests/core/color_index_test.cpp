/*
 * Pins the conversion of a colour index to red, green and blue bytes with tables of expected
 * values, run through one helper. The tables cover fixed colours with their overrides, a hue wheel
 * from 10 to 229, and a grey ramp from 230 on. A negative index and INT_MAX then test the ends of
 * the int range.
 */
#include "core/color_index.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

struct ColorCase {
  int index;
  int red, green, blue;
};

void ExpectColor(const ColorCase& c) {
  // 99 occurs in none of the expected colours, so a byte the conversion leaves unwritten fails the
  // comparison.
  std::uint8_t r = 99, g = 99, b = 99;
  TevColorIndexToRgb(c.index, &r, &g, &b);
  EXPECT_EQ(r, c.red) << "index " << c.index;
  EXPECT_EQ(g, c.green) << "index " << c.index;
  EXPECT_EQ(b, c.blue) << "index " << c.index;
}

// 26 and 28 lie inside the hue wheel and 500 inside the grey ramp, so the overrides must win over
// the ranges.
TEST(ColorIndexTest, FixedColoursAndOverrides) {
  const ColorCase cases[] = {
      {500, 0, 0, 0},       {28, 210, 210, 210},  {26, 230, 230, 230}, {0, 0, 0, 0},
      {1, 255, 0, 0},       {2, 255, 255, 0},     {3, 0, 255, 0},      {4, 0, 255, 255},
      {5, 0, 0, 255},       {6, 255, 0, 255},     {7, 255, 255, 255},  {8, 76, 76, 76},
      {9, 0, 0, 0},
  };
  for (const ColorCase& c : cases) ExpectColor(c);
}

TEST(ColorIndexTest, HueWheelMovesWithinEachRunOfTen) {
  const ColorCase cases[] = {
      {10, 255, 0, 0},    // hue 0, full value and saturation
      {11, 255, 130, 127},  // hue already moved; half saturation
      {27, 76, 54, 38},   // value 0.3, half saturation
      {50, 255, 255, 0},  // sector 1 at its start
      {90, 0, 255, 0},    // sector 2 at its start
      {229, 38, 19, 29},  // the last: sector 5, value 0.15
      // The rule's own checking values.
      {12, 165, 8, 0},    {13, 165, 89, 82},  {14, 127, 12, 0},     {16, 76, 11, 0},
      {18, 38, 7, 0},     {19, 38, 23, 19},   {20, 255, 63, 0},     {30, 255, 127, 0},
      {100, 0, 255, 63},  {101, 127, 255, 162}, {150, 0, 127, 255},
  };
  for (const ColorCase& c : cases) ExpectColor(c);
}

// The grey starts at 170 for index 230 and falls by about 28.33 per index. At 237 it is -28.33,
// truncated to -28, whose low byte is 228. Index 233 expects 84 although exact arithmetic gives
// 85, so reordering the floating-point steps can break it.
TEST(ColorIndexTest, GreyRampWrapsThroughTheLowByte) {
  const ColorCase cases[] = {
      {230, 170, 170, 170}, {231, 141, 141, 141}, {232, 113, 113, 113}, {233, 84, 84, 84},
      {234, 56, 56, 56},    {239, 171, 171, 171}, {251, 87, 87, 87},    {374, 186, 186, 186},
      {235, 28, 28, 28},    {236, 0, 0, 0},       {237, 228, 228, 228}, {238, 200, 200, 200},
      {240, 143, 143, 143}, {499, 229, 229, 229}, {501, 172, 172, 172},
  };
  for (const ColorCase& c : cases) ExpectColor(c);
}

TEST(ColorIndexTest, IndexesOutsideTheTableStillWriteEveryByte) {
  ExpectColor({-5, 0, 0, 0});
  std::uint8_t r, g, b;
  TevColorIndexToRgb(INT_MAX, &r, &g, &b);  // no overflow in the conversion
  EXPECT_EQ(r, g);
  EXPECT_EQ(g, b);
}

}  // namespace
