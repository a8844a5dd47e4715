#pragma once
// Rings shared by the polygon tests, their comparison, and a walk over every
// start and direction of a ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/core/geo_expect.h"

using Ring = std::vector<GeoPoint2>;

inline void ExpectRing(const Ring& actual, const Ring& expected, double error = 1e-9) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectPointNear(actual[i], expected[i].x, expected[i].y, error);
  }
}

// Calls test with every rotation of the ring and of its reverse, so that a
// result cannot hang on where the ring starts or which way it runs.
inline void ForEachStartAndWay(const Ring& ring, const std::function<void(const Ring&)>& test) {
  for (bool reversed : {false, true}) {
    for (size_t shift = 0; shift < ring.size(); ++shift) {
      Ring turned = ring;
      if (reversed) std::reverse(turned.begin(), turned.end());
      std::rotate(turned.begin(), turned.begin() + shift, turned.end());
      SCOPED_TRACE(testing::Message() << (reversed ? "reversed, " : "") << "shift " << shift);
      test(turned);
    }
  }
}

inline const Ring kUnitSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
inline const Ring kDiamond = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
// A U open at the top: the notch runs from x 1 to 2, down to y 1.
inline const Ring kUShape = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// Horizontal runs at height 1 with a collinear extra vertex.
inline const Ring kSteps = {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {0, 2}};
// A dip whose lowest vertex (3, 2) has both neighbours above.
inline const Ring kDip = {{0, 0}, {6, 0}, {6, 4}, {3, 2}, {0, 4}};
// A peak whose top vertex (3, 2) has both neighbours below.
inline const Ring kPeak = {{0, 0}, {3, 2}, {6, 0}, {6, 4}, {0, 4}};
// A square with a square hole, joined to the outside by a bridge along y 5.
inline const Ring kHoled = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 5}, {4, 5},
                            {4, 6}, {6, 6},  {6, 4},   {4, 4},  {4, 5}, {0, 5}};

// Points off the boundary that every point-in-polygon test must place
// alike, many of them level with vertices or horizontal runs.
struct InsideCase {
  const char* name;
  const Ring* ring;
  GeoPoint2 p;
  bool inside;
};

inline const InsideCase kInsideCases[] = {
    {"square centre", &kUnitSquare, {0.5, 0.5}, true},
    {"left of the square", &kUnitSquare, {-0.5, 0.5}, false},
    {"right of the square", &kUnitSquare, {1.5, 0.5}, false},
    {"above the square", &kUnitSquare, {0.5, 1.5}, false},
    {"below the square", &kUnitSquare, {0.5, -0.5}, false},
    {"far right of the square", &kUnitSquare, {5000, 0.5}, false},
    {"diamond: touches the bottom vertex only", &kDiamond, {0.5, 0}, false},
    {"diamond: level with both side vertices", &kDiamond, {1, 1}, true},
    {"diamond: below the top vertex", &kDiamond, {1, 0.5}, true},
    {"diamond: level with the top vertex, left", &kDiamond, {0.5, 2}, false},
    {"u: left arm", &kUShape, {0.5, 2}, true},
    {"u: notch", &kUShape, {1.5, 2}, false},
    {"u: right arm", &kUShape, {2.5, 2}, true},
    {"u: level with the notch floor", &kUShape, {0.5, 1}, true},
    {"u: below the notch", &kUShape, {1.5, 0.5}, true},
    {"steps: level with the runs", &kSteps, {1, 1}, true},
    {"steps: right of the runs", &kSteps, {5, 1}, false},
    {"steps: above the low part", &kSteps, {3, 1.5}, false},
    {"steps: below the runs", &kSteps, {3, 0.5}, true},
    {"dip: level with the touching vertex", &kDip, {1, 2}, true},
    {"dip: above the dip", &kDip, {3, 3}, false},
    {"peak: level with the touching vertex", &kPeak, {1, 2}, true},
    {"peak: below the peak", &kPeak, {3, 1}, false},
    {"holed: in the hole", &kHoled, {5, 5}, false},
    {"holed: in the hole, off the bridge's height", &kHoled, {5, 4.5}, false},
    {"holed: solid part", &kHoled, {2, 2}, true},
    {"holed: right of the hole at the bridge's height", &kHoled, {8, 5}, true},
    {"holed: above the hole", &kHoled, {5, 8}, true},
};
