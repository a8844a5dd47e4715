// The plain frame's span values against hand calculation: the fixed-end
// values of a span under a uniform and a point load, and their correction
// for the end fixity (propped and pinned spans).
#include "analysis/frame_analyzer.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/design/expect_relative.h"

TEST(FrameFixedEnds, SpanValuesAndEndFixity) {
  struct Case {
    const char* what;
    double gi, gj;
    double point, at;  // a point load P at a (0 for none)
    double uniform;
    double expected[4];  // Mi, Mj, Ri, Rj
  };
  const double l = 6;
  const Case cases[] = {
      {"uniform, fixed", 1, 1, 0, 0, 1, {3, -3, 3, 3}},
      {"mid-span point, fixed", 1, 1, 10, 3, 0, {7.5, -7.5, 5, 5}},
      // P a b² / L², -P a² b / L², P b² (3a + b) / L³, P a² (a + 3b) / L³
      {"point at a third", 1, 1, 10, 2, 0, {10 * 2 * 16 / 36.0, -10 * 4 * 4 / 36.0, 10 * 16 * 10 / 216.0, 10 * 4 * 14 / 216.0}},
      {"uniform, pinned at i (propped)", 0, 1, 0, 0, 1, {0, -4.5, 2.25, 3.75}},
      {"uniform, pinned at j", 1, 0, 0, 0, 1, {4.5, 0, 3.75, 2.25}},
      {"uniform, both pinned", 0, 0, 0, 0, 1, {0, 0, 3, 3}},
      {"mid-span point, propped", 0, 1, 10, 3, 0, {0, -3 * 10 * 6 / 16.0, 5 * 10 / 16.0, 11 * 10 / 16.0}},
  };
  for (const Case& c : cases) {
    double set[4] = {0, 0, 0, 0};
    if (c.point) TevAddPointLoadFixedEnds(c.point, c.at, l, set);
    if (c.uniform) TevAddUniformLoadFixedEnds(c.uniform, l, set);
    TevAdjustEndValuesForFixity(c.gi, c.gj, l, set);
    for (int k = 0; k < 4; ++k) TevExpectRelative(set[k], c.expected[k], std::string(c.what) + " " + std::to_string(k));
  }
}
