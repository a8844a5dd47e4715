/*
 * Checks how a line is cut to the pieces inside an outline, and how parallel strips are laid on
 * both sides of one of the outline's own lines until they have left it behind. The strips arrive
 * as segment records in a list that the fixture creates and frees, and a helper copies them into a
 * vector for comparison. The order in the list is part of the result: one side first, then the
 * other, each from the line outwards. Refused calls must leave the list empty, even when it held
 * records before.
 */
#include "core/strip_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/segment_record.h"

namespace {

// The strips of a list as records, in list order.
std::vector<TevSegmentRecord> Strips(TevList* list) {
  std::vector<TevSegmentRecord> strips;
  ListSeek(list, TEV_LIST_HEAD);
  for (int i = 0; i < ListCount(list); ++i) {
    // Copied by value, so the vector stays readable after a later call has emptied the list.
    strips.push_back(*static_cast<TevSegmentRecord*>(ListCurrent(list)));
    ListSeek(list, TEV_LIST_NEXT);
  }
  return strips;
}

class StripTest : public testing::Test {
 protected:
  void TearDown() override {
    // The records are freed before the list that leads to them.
    TevListFreeSegments(list_);
    ListDestroy(list_);
  }
  TevList* list_ = ListCreate();
};

// ---- one line -------------------------------------------------------------------

const GeoPoint2 kU[] = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const GeoBox kUBox{0, 0, 3, 3};

using ClipLineTest = StripTest;

// At y = 2 the line passes the notch between x = 1 and x = 2, which leaves the pieces 0 to 1 and 2
// to 3.
TEST_F(ClipLineTest, PiecesInsideAConcaveOutline) {
  ASSERT_EQ(TevClipLineInsidePolygon({0, 1, -2}, kU, 8, list_, kUBox, 5), TEV_STRIP_OK);
  std::vector<TevSegmentRecord> strips = Strips(list_);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_EQ(strips[0].x1, 0);
  EXPECT_EQ(strips[0].x2, 1);
  EXPECT_EQ(strips[1].x1, 2);
  EXPECT_EQ(strips[1].x2, 3);
  for (const TevSegmentRecord& s : strips) {
    EXPECT_EQ(s.y1, 2);
    EXPECT_EQ(s.y2, 2);
    EXPECT_EQ(s.colour, 5);
    EXPECT_EQ(s.flag, 0);
  }
  // Below the notch the line runs through in one piece, appended at the tail.
  ASSERT_EQ(TevClipLineInsidePolygon({0, 1, -0.5}, kU, 8, list_, kUBox, 0), TEV_STRIP_OK);
  strips = Strips(list_);
  ASSERT_EQ(strips.size(), 3u);
  EXPECT_EQ(strips[2].x1, 0);
  EXPECT_EQ(strips[2].x2, 3);
}

TEST_F(ClipLineTest, MissingTheBoxAddsNothing) {
  // The line y = 5 lies above the box, which ends at y = 3. That is an ordinary empty result, not
  // an error.
  ASSERT_EQ(TevClipLineInsidePolygon({0, 1, -5}, kU, 8, list_, kUBox, 0), TEV_STRIP_OK);
  EXPECT_EQ(ListCount(list_), 0);
}

TEST(TevClipSegmentToPolygonTest, StopsWhenEveryCornerMovedAway) {
  const GeoBox box{0, 0, 1, 1};
  // The call compares the new corner distances with these, stores the new ones in their place, and
  // gives true once every corner is farther away than before.
  double previous[4] = {0.5, 0.5, 0.5, 0.5};  // |x - 0.5| at the corners
  // Towards the box: the corners at x 0 come nearer.
  EXPECT_FALSE(TevClipSegmentToPolygon({1, 0, -0.4}, previous, box));
  EXPECT_DOUBLE_EQ(previous[0], 0.4);
  EXPECT_DOUBLE_EQ(previous[1], 0.6);
  // Past every corner, but the corners at x 0 are nearer than before.
  EXPECT_FALSE(TevClipSegmentToPolygon({1, 0, 0.1}, previous, box));
  // At x = -0.3 the near corners are 0.3 away. That is farther than the 0.1 stored by the call
  // before, but nearer than the 0.4 of the first call, so true also proves that a false answer
  // updates the distances.
  EXPECT_TRUE(TevClipSegmentToPolygon({1, 0, 0.3}, previous, box));
}

// ---- strips of an outline -----------------------------------------------------------

const GeoPoint2 kSquare[] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}};
const GeoLine2 kLines[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // x = 0, y = 0, no normal
const TevEntityOutline kSlab{kSquare, 4, {-0.5, -0.5, 0.5, 0.5}, kLines, 3};

// x positions of vertical strips, and their marks.
void ExpectVerticalStrips(const std::vector<TevSegmentRecord>& strips,
                          const std::vector<double>& xs, const std::vector<int>& marks) {
  // A failed assertion leaves only this helper, but it keeps the loop below from indexing past the
  // shorter vector.
  ASSERT_EQ(strips.size(), xs.size());
  for (size_t i = 0; i < xs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(strips[i].x1, xs[i], 1e-12);
    EXPECT_NEAR(strips[i].x2, xs[i], 1e-12);
    EXPECT_NEAR(strips[i].y1, -0.5, 1e-12);
    EXPECT_NEAR(strips[i].y2, 0.5, 1e-12);
    EXPECT_EQ(strips[i].colour, marks[i]);
    EXPECT_EQ(strips[i].flag, 0);
  }
}

// The first strip lies 0.05 from the line and the next 0.2 + 0.1 farther, at 0.35; 0.65 would be
// outside. The marks alternate from strip to strip and follow whether the starting numbers, -2 for
// side one and 1 for side two, are even or odd.
TEST_F(StripTest, StripsOnBothSidesSideOneFirst) {
  // Line x = 0: raising c moves it towards -x.
  ASSERT_EQ(TevStripLines(kSlab, 0, list_, 0.05, 0.2, 0.1, -2, 1, false, false), TEV_STRIP_OK);
  ExpectVerticalStrips(Strips(list_), {-0.05, -0.35, 0.05, 0.35}, {0, 1, 1, 0});
}

// The second edge lies 0.1 beyond the first: 0.05 and 0.15, then after the gap of 0.2 the next rib
// at 0.35 and 0.45. Both edges of a rib carry the same mark.
TEST_F(StripTest, PairsAddTheSecondEdgeOfEachRib) {
  ASSERT_EQ(TevStripLines(kSlab, 0, list_, 0.05, 0.2, 0.1, -1, 2, false, true), TEV_STRIP_OK);
  ExpectVerticalStrips(Strips(list_), {-0.05, -0.15, -0.35, -0.45, 0.05, 0.15, 0.35, 0.45},
                       {1, 1, 0, 0, 0, 0, 1, 1});
}

TEST_F(StripTest, NudgeShiftsTheOffsets) {
  ASSERT_EQ(TevStripLines(kSlab, 0, list_, 0.05, 0.2, 0.1, 0, 0, true, false), TEV_STRIP_OK);
  std::vector<TevSegmentRecord> strips = Strips(list_);
  ASSERT_EQ(strips.size(), 4u);
  EXPECT_NEAR(strips[0].x1, -(0.05 + 7.6e-6), 1e-12);
  // The nudge goes into the step as well as the first offset, and the tolerance of 1e-12 is fine
  // enough to see each part.
  EXPECT_NEAR(strips[1].x1, -(0.05 + 7.6e-6 + 0.3 + 7.7e-6 + 7.8e-6), 1e-12);
  EXPECT_NEAR(strips[2].x1, 0.05 + 7.6e-6, 1e-12);
}

TEST_F(StripTest, ListIsEmptiedFirst) {
  TevListAddSegment(list_, 9, 9, 9, 9, 9);
  // One of the two steps may be zero as long as their sum is not. The next offset, 0.75, is
  // already outside the square.
  ASSERT_EQ(TevStripLines(kSlab, 1, list_, 0.25, 0.5, 0, 0, 0, false, false), TEV_STRIP_OK);
  std::vector<TevSegmentRecord> strips = Strips(list_);
  ASSERT_EQ(strips.size(), 2u);  // y = -0.25 and y = 0.25
  EXPECT_NEAR(strips[0].y1, -0.25, 1e-12);
  EXPECT_NEAR(strips[0].x1, -0.5, 1e-12);
  EXPECT_NEAR(strips[0].x2, 0.5, 1e-12);
  EXPECT_NEAR(strips[1].y1, 0.25, 1e-12);
}

TEST_F(StripTest, SlantedLinesStayInsideAndParallel) {
  // Gives the normal length 1, so offsets are true distances. The corner (0.5, -0.5) is about
  // 0.707 from the line, which leaves room for a fourth, short strip at 0.7 on each side.
  const double h = std::sqrt(0.5);
  const GeoLine2 slanted[] = {{h, -h, 0}};
  const TevEntityOutline slab{kSquare, 4, {-0.5, -0.5, 0.5, 0.5}, slanted, 1};
  ASSERT_EQ(TevStripLines(slab, 0, list_, 0.1, 0.15, 0.05, 0, 0, false, false), TEV_STRIP_OK);
  std::vector<TevSegmentRecord> strips = Strips(list_);
  // Offsets 0.1, 0.3, 0.5 (and 0.7 beyond the corner at 0.707) on each side.
  ASSERT_EQ(strips.size(), 8u);
  for (const TevSegmentRecord& s : strips) {
    EXPECT_NEAR(s.x2 - s.x1, s.y2 - s.y1, 1e-9);  // parallel to y = x
    for (double v : {s.x1, s.y1, s.x2, s.y2}) {
      EXPECT_GE(v, -0.5 - 1e-9);
      EXPECT_LE(v, 0.5 + 1e-9);
    }
  }
}

TEST_F(StripTest, RefusesBadSteps) {
  struct Case {
    const char* name;
    int line;
    double first, a, b;
    int result;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A negative step is refused even when the sum is positive, as with -0.2 and 0.5. The last row
  // passes the argument checks with a step of 2e-7, but would need about 2.25 million ribs on each
  // side.
  const Case cases[] = {
      {"zero step", 0, 0.05, 0, 0, TEV_STRIP_BAD_ARGUMENT},
      {"step within the tolerance", 0, 0.05, 5e-8, 0, TEV_STRIP_BAD_ARGUMENT},
      {"negative step a", 0, 0.05, -0.2, 0.5, TEV_STRIP_BAD_ARGUMENT},
      {"negative step b", 0, 0.05, 0.5, -0.2, TEV_STRIP_BAD_ARGUMENT},
      {"negative sum", 0, 0.05, -0.2, -0.1, TEV_STRIP_BAD_ARGUMENT},
      {"step not a number", 0, 0.05, nan, 0.1, TEV_STRIP_BAD_ARGUMENT},
      {"infinite first offset", 0, inf, 0.2, 0.1, TEV_STRIP_BAD_ARGUMENT},
      {"line with no normal", 2, 0.05, 0.2, 0.1, TEV_STRIP_BAD_ARGUMENT},
      {"line index too big", 3, 0.05, 0.2, 0.1, TEV_STRIP_BAD_ARGUMENT},
      {"negative line index", -1, 0.05, 0.2, 0.1, TEV_STRIP_BAD_ARGUMENT},
      {"far too many strips", 0, 0.05, 1e-7, 1e-7, TEV_STRIP_TOO_MANY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each refusal something to clear, so the count of 0 below is not merely left over from
    // an empty list.
    TevListAddSegment(list_, 9, 9, 9, 9, 9);
    EXPECT_EQ(TevStripLines(kSlab, c.line, list_, c.first, c.a, c.b, 0, 0, false, true), c.result);
    EXPECT_EQ(ListCount(list_), 0);
  }
}

TEST_F(StripTest, ZeroStepIsRefusedBeforeTheNudgeCouldMakeItPositive) {
  // The nudge would turn the zero step into 1.55e-5, which is above the tolerance, so the check
  // has to look at the step as it was passed.
  EXPECT_EQ(TevStripLines(kSlab, 0, list_, 0.05, 0, 0, 0, 0, true, true), TEV_STRIP_BAD_ARGUMENT);
  EXPECT_EQ(ListCount(list_), 0);
}

TEST_F(StripTest, RefusesOutlinesItCannotFill) {
  const TevEntityOutline two{kSquare, 2, {-0.5, -0.5, 0.5, 0.5}, kLines, 3};
  EXPECT_EQ(TevStripLines(two, 0, list_, 0.05, 0.2, 0.1, 0, 0, false, false),
            TEV_STRIP_BAD_ARGUMENT);
  const TevEntityOutline noLines{kSquare, 4, {-0.5, -0.5, 0.5, 0.5}, nullptr, 0};
  EXPECT_EQ(TevStripLines(noLines, 0, list_, 0.05, 0.2, 0.1, 0, 0, false, false),
            TEV_STRIP_BAD_ARGUMENT);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN compares false with every number, so range checks written as plain comparisons would let
  // this box through.
  const TevEntityOutline badBox{kSquare, 4, {-0.5, nan, 0.5, 0.5}, kLines, 3};
  EXPECT_EQ(TevStripLines(badBox, 0, list_, 0.05, 0.2, 0.1, 0, 0, false, false),
            TEV_STRIP_BAD_ARGUMENT);
}

// A line far away on one side: its step is below the tolerance of the line
// values there, so the corner test alone would never end that side.
TEST_F(StripTest, FarLineEndsRatherThanLooping) {
  const GeoLine2 far[] = {{1, 0, 1e8}};  // x = -1e8
  const TevEntityOutline slab{kSquare, 4, {-0.5, -0.5, 0.5, 0.5}, far, 1};
  EXPECT_EQ(TevStripLines(slab, 0, list_, 0, 1, 0, 0, 0, false, false), TEV_STRIP_TOO_MANY);
  // Strips are not left behind when the call gives up halfway.
  EXPECT_EQ(ListCount(list_), 0);
  // Near enough, the approaching side fills the square and the receding one
  // ends after a few steps.
  const GeoLine2 near[] = {{1, 0, 1e5}};  // x = -1e5
  const TevEntityOutline nearSlab{kSquare, 4, {-0.5, -0.5, 0.5, 0.5}, near, 1};
  EXPECT_EQ(TevStripLines(nearSlab, 0, list_, 0.25, 0.5, 0, 0, 0, false, false), TEV_STRIP_OK);
  std::vector<TevSegmentRecord> strips = Strips(list_);
  ASSERT_EQ(strips.size(), 2u);
  // Doubles near 1e5 are about 1.5e-11 apart, so the 1e-12 used elsewhere would be too strict
  // here.
  EXPECT_NEAR(strips[0].x1, -0.25, 1e-6);
  EXPECT_NEAR(strips[1].x1, 0.25, 1e-6);
}

}  // namespace
