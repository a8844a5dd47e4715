/*
 * Exercises polygon overlap, polygon intersection and the removal of the part of a segment that
 * lies inside a polygon. The polygon tests feed pairs of rings and compare either a yes or no or
 * the exact output ring. The cutting tests follow a record through its three outcomes: dropped,
 * kept with its ends possibly moved, or split into the record itself and a newly allocated second
 * one.
 */
#include "core/polygon_cut.h"

#include <gtest/gtest.h>

#include "tests/core/polygon_rings.h"

namespace {

// Corners run counter-clockwise from (x1, y1) as long as x1 < x2 and y1 < y2. ExpectRing compares
// vertex by vertex, so this start and direction matter wherever a Square is an expected result.
Ring Square(double x1, double y1, double x2, double y2) {
  return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

// ---- polygons against polygons ----------------------------------------------

TEST(TevPolygonsIntersectTest, Cases) {
  struct Case {
    const char* name;
    Ring a, b;
    bool result;
  };
  // Neither a corner test nor an edge test would do alone: in the cross no corner lies inside the
  // other bar, and with a inside b no edges meet. Touching along an edge counts as intersecting.
  const Case cases[] = {
      {"overlapping", Square(0, 0, 2, 2), Square(1, 1, 3, 3), true},
      {"disjoint", Square(0, 0, 1, 1), Square(2, 2, 3, 3), false},
      {"sharing an edge", Square(0, 0, 1, 1), Square(1, 0, 2, 1), true},
      {"a inside b", Square(1, 1, 2, 2), Square(0, 0, 3, 3), true},
      {"cross without corners inside", Square(0, 1, 3, 2), Square(1, 0, 2, 3), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TevPolygonsIntersect(c.a.data(), int(c.a.size()), c.b.data(), int(c.b.size())),
              c.result);
  }
}

TEST(TevPolygonIntersectionTest, Cases) {
  struct Case {
    const char* name;
    Ring a, b, result;
  };
  // The diamond has its left half in the square, and its corners (2, 0) and (2, 2) coincide with
  // the square's; each must appear once in the result.
  const Case cases[] = {
      {"disjoint", Square(0, 0, 1, 1), Square(2, 2, 3, 3), {}},
      {"b inside a gives b", Square(0, 0, 3, 3), Square(1, 1, 2, 2), Square(1, 1, 2, 2)},
      {"a inside b gives a", Square(1, 1, 2, 2), Square(0, 0, 3, 3), Square(1, 1, 2, 2)},
      {"equal squares", Square(0, 0, 1, 1), Square(0, 0, 1, 1), Square(0, 0, 1, 1)},
      {"overlapping squares", Square(0, 0, 2, 2), Square(1, 1, 3, 3),
       {{2, 1}, {2, 2}, {1, 2}, {1, 1}}},
      {"square and diamond", Square(0, 0, 2, 2), {{2, 0}, {3, 1}, {2, 2}, {1, 1}},
       {{2, 0}, {2, 2}, {1, 1}}},
      {"cross of two bars", Square(0, 1, 3, 2), Square(1, 0, 2, 3),
       {{2, 1}, {2, 2}, {1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The stale point must be gone afterwards, also when the result is empty.
    Ring out = {{9, 9}};
    int count = TevPolygonIntersection(c.a.data(), int(c.a.size()), c.b.data(), int(c.b.size()),
                                       &out);
    EXPECT_EQ(count, int(c.result.size()));
    ExpectRing(out, c.result);
  }
  Ring out = {{9, 9}};
  Ring a = Square(0, 0, 1, 1);
  // Two points enclose nothing, so the count is 0 and the output is emptied even though the other
  // ring is valid.
  EXPECT_EQ(TevPolygonIntersection(a.data(), 2, a.data(), 4, &out), 0);
  EXPECT_TRUE(out.empty());
}

// ---- cutting a segment ------------------------------------------------------

struct CutCase {
  const char* name;
  TevSegmentRecord in;
  int result;
  // Left empty in the drop rows, where the test does not look at the record again.
  TevSegmentRecord kept;    // the record after the cut (when not dropped)
  TevSegmentRecord second;  // the new record of a split
};

TEST(TevCutSegmentByPolygonTest, Cases) {
  const Ring square = Square(0, 0, 10, 10);
  // The diagonal row follows y = x + 1: it enters at (0, 1) and leaves at (9, 10), and those
  // become the inner ends of the two pieces. A border run counts as inside and is dropped, while
  // passing through just a corner still splits the segment there.
  const CutCase cases[] = {
      {"wholly inside", {2, 2, 8, 8, 3, 1}, TEV_CUT_DROP, {}, {}},
      {"along the border", {0, 0, 10, 0, 3, 1}, TEV_CUT_DROP, {}, {}},
      {"outside", {20, 0, 30, 5, 3, 1}, TEV_CUT_KEPT, {20, 0, 30, 5, 3, 1}, {}},
      {"first end inside", {5, 5, 15, 5, 3, 1}, TEV_CUT_KEPT, {10, 5, 15, 5, 3, 1}, {}},
      {"second end inside", {-5, 5, 5, 5, 3, 1}, TEV_CUT_KEPT, {-5, 5, 0, 5, 3, 1}, {}},
      {"crossing two sides", {-5, 5, 15, 5, 3, 7}, TEV_CUT_SPLIT, {-5, 5, 0, 5, 3, 7},
       {10, 5, 15, 5, 3, 7}},
      {"crossing diagonally", {-2, -1, 12, 13, 4, 0}, TEV_CUT_SPLIT, {-2, -1, 0, 1, 4, 0},
       {9, 10, 12, 13, 4, 0}},
      {"touching a corner", {-5, 5, 5, -5, 2, 1}, TEV_CUT_SPLIT, {-5, 5, 0, 0, 2, 1},
       {0, 0, 5, -5, 2, 1}},
  };
  for (const CutCase& c : cases) {
    SCOPED_TRACE(c.name);
    TevSegmentRecord record = c.in;
    TevSegmentRecord* second = reinterpret_cast<TevSegmentRecord*>(&record);  // must be reset
    int result = TevCutSegmentByPolygon(square.data(), 4, &record, &second);
    // A wrong code ends the test here, because the checks below rely on it to know whether a
    // second record exists.
    ASSERT_EQ(result, c.result);
    if (result == TEV_CUT_DROP) {
      EXPECT_EQ(second, nullptr);
      continue;
    }
    EXPECT_NEAR(record.x1, c.kept.x1, 1e-9);
    EXPECT_NEAR(record.y1, c.kept.y1, 1e-9);
    EXPECT_NEAR(record.x2, c.kept.x2, 1e-9);
    EXPECT_NEAR(record.y2, c.kept.y2, 1e-9);
    EXPECT_EQ(record.colour, c.kept.colour);
    EXPECT_EQ(record.flag, c.kept.flag);
    if (result != TEV_CUT_SPLIT) {
      EXPECT_EQ(second, nullptr);
      continue;
    }
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(second->x1, c.second.x1, 1e-9);
    EXPECT_NEAR(second->y1, c.second.y1, 1e-9);
    EXPECT_NEAR(second->x2, c.second.x2, 1e-9);
    EXPECT_NEAR(second->y2, c.second.y2, 1e-9);
    // The new piece must carry the colour and flag of the segment it was cut from.
    EXPECT_EQ(second->colour, c.second.colour);
    EXPECT_EQ(second->flag, c.second.flag);
    // The caller owns the second record of a split and has to release it.
    TevFreeSegmentRecord(second);
  }
}

TEST(TevCutSegmentByPolygonTest, TooFewPointsKeepsTheSegment) {
  const Ring square = Square(0, 0, 10, 10);
  TevSegmentRecord record{2, 2, 8, 8, 1, 1};
  TevSegmentRecord* second = nullptr;
  // With four points this segment would lie wholly inside and be dropped; with a count of 2 it
  // must survive unchanged.
  EXPECT_EQ(TevCutSegmentByPolygon(square.data(), 2, &record, &second), TEV_CUT_KEPT);
  EXPECT_EQ(record.x1, 2);
  EXPECT_EQ(second, nullptr);
}

}  // namespace
