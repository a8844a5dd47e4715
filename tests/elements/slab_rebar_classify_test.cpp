// Where a reinforcement line runs in its slab, seen across it at its
// middle: along the short or the long span, in a square-ish or a long slab.
#include <gtest/gtest.h>

#include <string>

#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "platform/program_resources.h"

namespace {

class SlabRebarClassifyTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // A slab whose outline is the rectangle from the origin, set by hand.
  TEV_SLAB_ENTITY& Slab(double width, double depth) {
    slab_ = std::make_unique<TEV_SLAB_ENTITY>(&drawing_, TEV_SLAB_FLOOR);
    const GeoPoint2 corners[] = {{0, 0}, {0, depth}, {width, depth}, {width, 0}};
    slab_->AddPoints(4);
    for (int i = 0; i < 4; ++i) slab_->SetPointXY(i, corners[i].x, corners[i].y);
    slab_->box = {0, 0, width, depth};
    return *slab_;
  }
  static TevSlabRebarLine Line(GeoPoint2 p, GeoPoint2 q) {
    TevSlabRebarLine line;
    GeoLine2 l{q.y - p.y, p.x - q.x, 0};
    l.c = -(l.a * p.x + l.b * p.y);
    line.SetLine(l);
    line.SetSegment({p, q});
    return line;
  }

  TevDrawing drawing_;
  std::unique_ptr<TEV_SLAB_ENTITY> slab_;
};

TEST_F(SlabRebarClassifyTest, TheSpansAcrossAndAlongTheLineGiveItsClass) {
  struct Case {
    double width, depth;
    GeoPoint2 p, q;
    int expected;
    const char* what;
  };
  const Case cases[] = {
      {4, 4, {0, 2}, {4, 2}, 1, "a square slab: along the shorter span, the spans equal"},
      {4, 3, {0, 1.5}, {4, 1.5}, 3, "spans within twice each other, along the longer"},
      {4, 3, {2, 0}, {2, 3}, 1, "the same slab, along the shorter"},
      {10, 4, {5, 0}, {5, 4}, 2, "a long slab, along the shorter span"},
      {10, 4, {0, 2}, {10, 2}, 4, "a long slab, along the longer span"},
      {8, 4, {0, 2}, {8, 2}, 3, "exactly twice counts as within twice"},
      {4, 4, {0, 6}, {4, 6}, 0, "a line beside the slab"},
  };
  for (const Case& c : cases) {
    TEV_SLAB_ENTITY& slab = Slab(c.width, c.depth);
    EXPECT_EQ(slab.ClassifyReinforcementLine(Line(c.p, c.q)), c.expected) << c.what;
  }
}

TEST_F(SlabRebarClassifyTest, TheStoredSegmentIsMeasuredNotTheSlabsWholeSpan) {
  // Half the slab's length: measured along, it is the shorter span here.
  TEV_SLAB_ENTITY& slab = Slab(10, 4);
  EXPECT_EQ(slab.ClassifyReinforcementLine(Line({0, 2}, {5, 2})), 3);
}

}  // namespace
