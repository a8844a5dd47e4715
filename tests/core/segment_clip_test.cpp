/*
 * Checks the plane geometry that finds where segments, lines and arcs meet, and the clipping that
 * cuts a segment to a box or to a screen area. Tables of named cases run through one loop, and
 * SCOPED_TRACE names the row that fails. Results come back through pointers: the crossing tests
 * preload the point with a marker to see whether a call wrote it, and the clipping tests compare
 * the segment that was changed in place, including which end comes first.
 */
#include "core/segment_clip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/core/geo_expect.h"

namespace {

// Preloaded into output points. No crossing expected here lies at (99, 99), so finding it after a
// call shows that the call left the output alone.
const GeoPoint2 kClipUnset{99, 99};

// ---- crossings -----------------------------------------------------------------

struct InteriorCase {
  const char* name;
  GeoSegment2 s, t;
  // flagA tells that the crossing lies in the interior of s, flagB in that of t. Where t merely
  // ends on the middle of s they are true and false, and one of them is enough for a true result.
  bool result, flagA, flagB;
  GeoPoint2 point;
};

TEST(TevSegmentsCrossInteriorTest, Cases) {
  const InteriorCase cases[] = {
      {"x", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, true, true, true, {1, 1}},
      {"end to end of both", {{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, false, false, false, {}},
      {"t: t's end on s's interior", {{0, 0}, {2, 0}}, {{1, -1}, {1, 0}}, true, true, false,
       {1, 0}},
      {"t: s's end on t's interior", {{1, -1}, {1, 0}}, {{0, 0}, {2, 0}}, true, false, true,
       {1, 0}},
      {"parallel", {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, false, false, false, {}},
      {"lines cross beyond s", {{0, 0}, {1, 0}}, {{2, -1}, {2, 1}}, false, false, false, {}},
  };
  for (const InteriorCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoPoint2 p = kClipUnset;
    // Both start true, so the rows that expect false prove that the call clears the flags even
    // when it finds no crossing.
    bool a = true, b = true;
    EXPECT_EQ(TevSegmentsCrossInterior(c.s, c.t, &p, &a, &b), c.result);
    EXPECT_EQ(a, c.flagA);
    EXPECT_EQ(b, c.flagB);
    GeoPoint2 expected = c.result ? c.point : kClipUnset;
    ExpectPointNear(p, expected.x, expected.y, 1e-12);
  }
}

TEST(TevSegmentsCrossNotAtEndsTest, Cases) {
  GeoPoint2 p = kClipUnset;
  EXPECT_TRUE(TevSegmentsCrossNotAtEnds({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, &p));
  ExpectPointNear(p, 1, 1);
  p = kClipUnset;
  EXPECT_TRUE(TevSegmentsCrossNotAtEnds({{0, 0}, {2, 0}}, {{1, -1}, {1, 0}}, &p));
  ExpectPointNear(p, 1, 0);
  // Reset once for the three refusals that follow: a shared end twice, then lines that meet only
  // at x = 3, beyond the first segment. The exact comparison after them covers all three calls.
  p = kClipUnset;
  EXPECT_FALSE(TevSegmentsCrossNotAtEnds({{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, &p));
  EXPECT_FALSE(TevSegmentsCrossNotAtEnds({{0, 0}, {1, 0}}, {{0, 1}, {0, 0}}, &p));
  EXPECT_FALSE(TevSegmentsCrossNotAtEnds({{0, 0}, {1, 0}}, {{3, 1}, {3, -1}}, &p));
  ExpectPointNear(p, kClipUnset.x, kClipUnset.y, 0);
}

// The sides run head to tail: bottom, right, top, left.
const GeoSegment2 kQuad[4] = {
    {{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}, {{10, 10}, {0, 10}}, {{0, 10}, {0, 0}}};

// What counts is meeting a side, so a segment wholly inside gives false just as one wholly outside
// does.
TEST(TevIntersectSegmentBoxTest, Cases) {
  EXPECT_TRUE(TevIntersectSegmentBox({{5, 5}, {15, 5}}, kQuad));
  EXPECT_TRUE(TevIntersectSegmentBox({{-5, 5}, {15, 5}}, kQuad));
  EXPECT_TRUE(TevIntersectSegmentBox({{10, -5}, {10, 5}}, kQuad));  // along a side, meets the next
  EXPECT_FALSE(TevIntersectSegmentBox({{2, 2}, {8, 8}}, kQuad));    // wholly inside
  EXPECT_FALSE(TevIntersectSegmentBox({{12, 2}, {18, 8}}, kQuad));
}

TEST(TevCurveCrossesQuadTest, Cases) {
  // Equal start and end angles mean a full turn here: the circle has to meet the quads around (1,
  // 0) and (-1, 0), while the quarter from 0 to 90 degrees reaches only the first.
  const GeoArc circle{0, 0, 1, GEO_ARC_DEGREES, 0, 0};
  const GeoArc quarter{0, 0, 1, GEO_ARC_DEGREES, 0, 90};
  const GeoSegment2 right[4] = {
      {{0.5, -0.1}, {2, -0.1}}, {{2, -0.1}, {2, 0.1}}, {{2, 0.1}, {0.5, 0.1}}, {{0.5, 0.1}, {0.5, -0.1}}};
  const GeoSegment2 left[4] = {
      {{-2, -0.1}, {-0.5, -0.1}}, {{-0.5, -0.1}, {-0.5, 0.1}}, {{-0.5, 0.1}, {-2, 0.1}}, {{-2, 0.1}, {-2, -0.1}}};
  // The corners lie about 0.707 from the centre, within the radius of 1, so the circle goes round
  // this quad without touching a side.
  const GeoSegment2 inner[4] = {
      {{-0.5, -0.5}, {0.5, -0.5}}, {{0.5, -0.5}, {0.5, 0.5}}, {{0.5, 0.5}, {-0.5, 0.5}}, {{-0.5, 0.5}, {-0.5, -0.5}}};
  EXPECT_TRUE(TevCurveCrossesQuad(circle, right));
  EXPECT_TRUE(TevCurveCrossesQuad(circle, left));
  EXPECT_TRUE(TevCurveCrossesQuad(quarter, right));
  EXPECT_FALSE(TevCurveCrossesQuad(quarter, left));
  EXPECT_FALSE(TevCurveCrossesQuad(circle, inner));
}

TEST(TevLineMeetsBoxTest, FirstEdgeInOrderBottomRightTopLeft) {
  const GeoBox box{0, 0, 10, 5};
  GeoPoint2 p = kClipUnset;
  // A line is a, b, c with ax + by + c = 0. This one meets the bottom at (3, 0) and the top at (3,
  // 5), and the bottom is asked first.
  ASSERT_TRUE(TevLineMeetsBox(box, {1, 0, -3}, &p));  // x = 3
  ExpectPointNear(p, 3, 0);
  ASSERT_TRUE(TevLineMeetsBox(box, {0, 1, -2}, &p));  // y = 2: bottom is parallel
  ExpectPointNear(p, 10, 2);
  p = kClipUnset;
  EXPECT_FALSE(TevLineMeetsBox(box, {1, 0, -20}, &p));
  ExpectPointNear(p, kClipUnset.x, kClipUnset.y, 0);
}

// ---- clipping ----------------------------------------------------------------------

struct ClipCase {
  const char* name;
  GeoSegment2 in;
  bool result;
  GeoSegment2 out;  // equal to in when the answer is false
};

const GeoBox kBox{0, 0, 10, 10};

// An end inside the box becomes p1 and the crossing p2, so (15, 5)-(5, 5) comes back turned round
// as (5, 5)-(10, 5). With both ends outside, the crossings follow the side order bottom, right,
// top, left. A segment that only touches a corner still gives true and shrinks to a point.
TEST(TevClipSegmentToBoxTest, Cases) {
  const ClipCase cases[] = {
      {"inside", {{1, 1}, {5, 5}}, true, {{1, 1}, {5, 5}}},
      {"outside", {{20, 20}, {30, 25}}, false, {{20, 20}, {30, 25}}},
      {"crossing: crossings in edge order", {{-5, 5}, {15, 5}}, true, {{10, 5}, {0, 5}}},
      {"first end inside", {{5, 5}, {15, 5}}, true, {{5, 5}, {10, 5}}},
      {"only the second end inside starts there", {{15, 5}, {5, 5}}, true, {{5, 5}, {10, 5}}},
      {"touches the lower right corner", {{8, -2}, {12, 2}}, true, {{10, 0}, {10, 0}}},
      {"misses the corner", {{11, -2}, {13, 2}}, false, {{11, -2}, {13, 2}}},
      {"diagonal through two corners", {{12, -2}, {-2, 12}}, true, {{10, 0}, {0, 10}}},
      {"end on the border, going out", {{5, 0}, {5, 20}}, true, {{5, 0}, {5, 10}}},
      {"along the bottom border", {{-5, 0}, {15, 0}}, true, {{10, 0}, {0, 0}}},
      {"crossing a corner and a side", {{-1, 1}, {1, -1}}, true, {{0, 0}, {0, 0}}},
      {"huge coordinates", {{-1e300, 5}, {1e300, 5}}, true, {{10, 5}, {0, 5}}},
      {"ends on opposite sides", {{5, -5}, {5, 15}}, true, {{5, 0}, {5, 10}}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    GeoSegment2 s = c.in;
    EXPECT_EQ(TevClipSegmentToBox(kBox, &s), c.result);
    ExpectPointNear(s.p1, c.out.p1.x, c.out.p1.y, 1e-9);
    ExpectPointNear(s.p2, c.out.p2.x, c.out.p2.y, 1e-9);
  }
}

TEST(TevClipScreenSegmentTest, Cases) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The right edge lies at x = 640 itself, not 639, as the row that crosses it shows. Rows with
  // 3e9 exceed a 32-bit integer, so the clip must not depend on converting such values first.
  const TevScreenArea area{640, 480, false};
  const ClipCase cases[] = {
      {"inside", {{10, 10}, {100, 200}}, true, {{10, 10}, {100, 200}}},
      {"half a pixel left still truncates to 0", {{-0.5, 10}, {100, 10}}, true,
       {{-0.5, 10}, {100, 10}}},
      {"crossing the right edge", {{600, 100}, {700, 100}}, true, {{600, 100}, {640, 100}}},
      {"outside", {{700, 100}, {800, 100}}, false, {{700, 100}, {800, 100}}},
      {"huge coordinates", {{-1e300, 100}, {1e300, 100}}, true, {{640, 100}, {0, 100}}},
      {"beyond the integer range, inside end", {{3e9, 100}, {320, 100}}, true,
       {{320, 100}, {640, 100}}},
      {"beyond the integer range, both outside", {{-3e9, -3e9}, {3e10, -5e9}}, false,
       {{-3e9, -3e9}, {3e10, -5e9}}},
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.name);
    double x1 = c.in.p1.x, y1 = c.in.p1.y, x2 = c.in.p2.x, y2 = c.in.p2.y;
    EXPECT_EQ(TevClipScreenSegment(&x1, &y1, &x2, &y2, area), c.result);
    EXPECT_NEAR(x1, c.out.p1.x, 1e-6);
    EXPECT_NEAR(y1, c.out.p1.y, 1e-6);
    EXPECT_NEAR(x2, c.out.p2.x, 1e-6);
    EXPECT_NEAR(y2, c.out.p2.y, 1e-6);
  }
  // A coordinate that is not a number counts as outside.
  double x1 = nan, y1 = 5, x2 = 10, y2 = 5;
  EXPECT_FALSE(TevClipScreenSegment(&x1, &y1, &x2, &y2, area));
  // A refused segment keeps its coordinates.
  EXPECT_EQ(x2, 10);
}

TEST(TevClipScreenSegmentTest, PrintingLeavesTheSegment) {
  const TevScreenArea printing{640, 480, true};
  // Both ends lie far outside 640 by 480, so true with unchanged values can only come from the
  // printing flag.
  double x1 = 1e6, y1 = 1e6, x2 = 2e6, y2 = 3e6;
  EXPECT_TRUE(TevClipScreenSegment(&x1, &y1, &x2, &y2, printing));
  EXPECT_EQ(x1, 1e6);
  EXPECT_EQ(y2, 3e6);
}

}  // namespace
