#include "core/point_in_polygon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Ring = std::vector<GeoPoint2>;

const Ring kSquare = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Ring kDiamond = {{1, 0}, {2, 1}, {1, 2}, {0, 1}};
const Ring kU = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
// A dip whose lowest vertex (3, 2) only touches a ray at its height.
const Ring kDip = {{0, 0}, {6, 0}, {6, 4}, {3, 2}, {0, 4}};
// A peak whose top vertex (3, 2) has both neighbours below.
const Ring kPeak = {{0, 0}, {3, 2}, {6, 0}, {6, 4}, {0, 4}};
// Horizontal runs at height 1 with a collinear extra vertex.
const Ring kSteps = {{0, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {2, 2}, {0, 2}};
// A square with a square hole, joined to the outside by a bridge along y 5.
const Ring kHoled = {{0, 0},  {10, 0}, {10, 10}, {0, 10}, {0, 5}, {4, 5},
                     {4, 6},  {6, 6},  {6, 4},   {4, 4},  {4, 5}, {0, 5}};

struct Case {
  const char* name;
  const Ring* ring;
  GeoPoint2 p;
  bool inside;
};

TEST(TevPointInPolygonTest, Cases) {
  const Case cases[] = {
      {"square centre", &kSquare, {0.5, 0.5}, true},
      {"left of the square", &kSquare, {-0.5, 0.5}, false},
      {"right of the square", &kSquare, {1.5, 0.5}, false},
      {"below the square", &kSquare, {0.5, -0.5}, false},
      {"diamond: touches the bottom vertex only", &kDiamond, {0.5, 0}, false},
      {"diamond: level with both side vertices", &kDiamond, {1, 1}, true},
      {"diamond: level with the top vertex, left", &kDiamond, {0.5, 2}, false},
      {"u: left arm", &kU, {0.5, 2}, true},
      {"u: notch", &kU, {1.5, 2}, false},
      {"u: right arm", &kU, {2.5, 2}, true},
      {"u: level with the notch floor", &kU, {0.5, 1}, true},
      {"u: below the notch", &kU, {1.5, 0.5}, true},
      {"dip: level with the touching vertex", &kDip, {1, 2}, true},
      {"dip: above the dip", &kDip, {3, 3}, false},
      {"peak: level with the touching vertex", &kPeak, {1, 2}, true},
      {"peak: below the peak", &kPeak, {3, 1}, false},
      {"steps: level with the runs", &kSteps, {1, 1}, true},
      {"steps: right of the runs", &kSteps, {5, 1}, false},
      {"steps: above the low part", &kSteps, {3, 1.5}, false},
      {"holed: in the hole", &kHoled, {5, 5}, false},
      {"holed: in the hole, off the bridge's height", &kHoled, {5, 4.5}, false},
      {"holed: solid part", &kHoled, {2, 2}, true},
      {"holed: right of the hole at the bridge's height", &kHoled, {8, 5}, true},
      {"holed: above the hole", &kHoled, {5, 8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ring& ring = *c.ring;
    for (size_t shift = 0; shift < ring.size(); ++shift) {
      Ring turned = ring;
      std::rotate(turned.begin(), turned.begin() + shift, turned.end());
      EXPECT_EQ(TevPointInPolygon(c.p, turned.data(), int(turned.size())), c.inside)
          << "shift " << shift;
      std::reverse(turned.begin(), turned.end());
      EXPECT_EQ(TevPointInPolygon(c.p, turned.data(), int(turned.size())), c.inside)
          << "reversed, shift " << shift;
    }
  }
}

TEST(TevPointInPolygonTest, DegenerateInput) {
  EXPECT_FALSE(TevPointInPolygon({0.5, 0.5}, kSquare.data(), 2));
  EXPECT_FALSE(TevPointInPolygon({0.5, 0.5}, nullptr, 4));
  const Ring flat = {{0, 0}, {1, 0}, {2, 0}};
  EXPECT_FALSE(TevPointInPolygon({0.5, 0}, flat.data(), 3));
}

TEST(TevPointOnPolygonEdgeTest, Cases) {
  EXPECT_TRUE(TevPointOnPolygonEdge({0.5, 0}, kSquare.data(), 4));
  EXPECT_TRUE(TevPointOnPolygonEdge({0, 0.5}, kSquare.data(), 4));  // closing edge
  EXPECT_TRUE(TevPointOnPolygonEdge({1, 1}, kSquare.data(), 4));
  EXPECT_FALSE(TevPointOnPolygonEdge({0.5, 0.5}, kSquare.data(), 4));
  EXPECT_FALSE(TevPointOnPolygonEdge({0.5, 0}, kSquare.data(), 2));
}

TEST(TevClassifyPointPolygonTest, BoundaryIsNeverOutside) {
  const GeoPoint2 boundary[] = {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5},
                                {0, 0},   {1, 0},   {1, 1},   {0, 1}};
  for (const GeoPoint2& p : boundary) {
    SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
    int code = -1;
    EXPECT_TRUE(TevClassifyPointPolygon(p, kSquare.data(), 4, &code));
    EXPECT_TRUE(code == TEV_POINT_INSIDE || code == TEV_POINT_ON_BOUNDARY) << code;
  }
}

TEST(TevClassifyPointPolygonTest, InsideOutsideAndTooFew) {
  int code = -1;
  EXPECT_TRUE(TevClassifyPointPolygon({0.5, 0.5}, kSquare.data(), 4, &code));
  EXPECT_EQ(code, TEV_POINT_INSIDE);
  EXPECT_FALSE(TevClassifyPointPolygon({2, 2}, kSquare.data(), 4, &code));
  EXPECT_EQ(code, TEV_POINT_OUTSIDE);
  EXPECT_FALSE(TevClassifyPointPolygon({0.5, 0.5}, kSquare.data(), 2, &code));
  EXPECT_EQ(code, TEV_POINT_TOO_FEW_POINTS);
  EXPECT_TRUE(TevClassifyPointPolygon({0.5, 0.5}, kSquare.data(), 4, nullptr));
}

}  // namespace
