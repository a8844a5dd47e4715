// The reinforcement detail makers: each shape's vertices by hand from its
// lengths and directions, the labels it writes (texts in centimetres,
// totals, the bar text in the face "Symbol"), the shape kinds' angle
// table, and the crank along the bar that has no inclined length.
#include "annotation/steel_makers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annotation/steel_entity.h"
#include "model/drawing.h"
#include "tests/annotation/curve_test_support.h"

namespace steel_makers_test {

constexpr double kNear = 1e-6;
const double kHook = 0.05 * std::sqrt(0.5);  // a 0.05 leg at 45 degrees, each way

std::vector<std::string> Texts(const TEV_STEEL_ENTITY& bar) {
  std::vector<std::string> texts;
  for (const TEV_STEEL_LABEL& label : bar.Labels()) texts.push_back(label.Text());
  return texts;
}

void ExpectVertices(const TEV_STEEL_ENTITY& bar, const std::vector<GeoPoint2>& want, const std::string& what) {
  ASSERT_EQ(bar.PointCount(), static_cast<int>(want.size())) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(bar.X[i], want[i].x, kNear) << what << ", vertex " << i;
    EXPECT_NEAR(bar.Y[i], want[i].y, kNear) << what << ", vertex " << i;
  }
}

class MakerTest : public CurveTest {
 protected:
  void SetUp() override {
    CurveTest::SetUp();
    TevRegisterSteelEntity();
  }
  int Entities() const { return ListCount(drawing_.Entities()); }
};

// Straight bars: hooks bent back over the bar without legs, the legs up
// or down, the main segment drawn longer by the allowances but labelled
// with its own length, and the labels each case writes.
TEST_F(MakerTest, StraightBarsTakeTheirHooksLegsAndLabels) {
  struct Case {
    const char* what;
    double c, d, e, f;
    bool up, show;
    std::vector<GeoPoint2> vertices;
    std::vector<std::string> texts;
  } cases[] = {
      {"no legs, hooks over the bar",
       0.05, 0, 2, 0, true, true,
       {{kHook, kHook}, {0, 0}, {0, 0}, {2, 0}, {2, 0}, {2 - kHook, kHook}},
       {"10", "200", "10", "L=220", "3∅16"}},
      {"no hooks", 0, 0, 2, 0, true, true,
       {{0, 0}, {0, 0}, {0, 0}, {2, 0}, {2, 0}, {2, 0}},
       {"200", "L=200", "3∅16"}},
      {"legs up, main drawn 0.2 longer",
       0.05, 0.3, 2, 0.4, true, true,
       {{kHook, 0.3 - kHook}, {0, 0.3}, {0, 0}, {2.2, 0}, {2.2, 0.4}, {2.2 - kHook, 0.4 - kHook}},
       {"10", "30", "200", "40", "10", "L=290", "3∅16"}},
      {"legs down", 0.05, 0.3, 2, 0.4, false, true,
       {{kHook, -0.3 + kHook}, {0, -0.3}, {0, 0}, {2.2, 0}, {2.2, -0.4}, {2.2 - kHook, -0.4 + kHook}},
       {"10", "30", "200", "40", "10", "L=290", "3∅16"}},
      {"lengths not shown", 0.05, 0.3, 2, 0.4, true, false,
       {{kHook, 0.3 - kHook}, {0, 0.3}, {0, 0}, {2.2, 0}, {2.2, 0.4}, {2.2 - kHook, 0.4 - kHook}},
       {"L=290", "3∅16"}},
  };
  const std::string barText = TevBarMarkText(3, 16, false);
  for (const Case& c : cases) {
    TEV_STEEL_ENTITY* bar = TevMakeBarEntity(drawing_, 0, c.c, c.d, c.e, c.f, c.up, 0, 0, 0.1, 0.12,
                                             barText.c_str(), 4, 6, 2, c.show);
    ASSERT_NE(bar, nullptr) << c.what;
    ExpectVertices(*bar, c.vertices, c.what);
    EXPECT_EQ(Texts(*bar), c.texts) << c.what;
    EXPECT_EQ(bar->color, 4) << c.what;
    EXPECT_EQ(bar->AnchorIndex(), 2) << c.what;
    EXPECT_NEAR(bar->textHeight, 0.12, kNear) << c.what;
    EXPECT_EQ(bar->Labels().back().Face(), "Symbol") << c.what;
  }
}

// A straight bar's labels carry the colours, faces, places and alignments
// the bar asks for: hooks, legs and main length in the label colour, the
// total in its own colour.
TEST_F(MakerTest, AStraightBarsLabelsSitWhereTheyBelong) {
  TEV_STEEL_ENTITY* bar = TevMakeBarEntity(drawing_, 0, 0.05, 0.3, 2, 0.4, true, 0, 0, 0.1, 0.12, "x", 4, 6, 2, true);
  ASSERT_EQ(bar->Labels().size(), 7u);
  struct Want {
    int segment;
    double fraction;
    int horizontal, vertical, color;
    double across, alongX;
  } want[] = {
      {1, 0, 2, 0, 6, 0, 0.01},       {2, 1, 0, 24, 6, 0.012, 0.01},  {3, 0.2, 0, 24, 6, 0.012, 0},
      {4, 0, 2, 24, 6, 0.012, -0.01}, {5, 1, 0, 0, 6, 0, -0.01},      {3, 0.6, 0, 24, 2, 0.012, 0},
      {3, 0.55, 2, 24, 6, 0.012, 0},
  };
  for (size_t i = 0; i < 7; ++i) {
    const TEV_STEEL_LABEL& l = bar->Labels()[i];
    EXPECT_EQ(l.segment, want[i].segment) << i;
    EXPECT_NEAR(l.fraction, want[i].fraction, kNear) << i;
    EXPECT_EQ(l.horizontalAlign, want[i].horizontal) << i;
    EXPECT_EQ(l.verticalAlign, want[i].vertical) << i;
    EXPECT_EQ(l.color, want[i].color) << i;
    EXPECT_NEAR(l.across, want[i].across, kNear) << i;
    EXPECT_NEAR(l.alongX, want[i].alongX, kNear) << i;
  }
  // The main length's label at a fifth of the drawn 2.2 m.
  EXPECT_NEAR(bar->Labels()[2].x, 0.44, kNear);
}

// A cranked bar: two inclined segments of rise / sin(angle); a crank along
// the bar (a multiple of 180 degrees) has no such length and makes no bar.
TEST_F(MakerTest, CrankedBarsRiseAtTheirAngleAndRefuseACrankAlongTheBar) {
  const double s = 0.3 / std::sin(M_PI / 4);  // 0.4243
  TEV_STEEL_ENTITY* bar = TevMakeBentBarEntity(drawing_, 0, 0, 0, 1, 1, 1, 0, 0.3, 45, false, 0, 0, 0, 0, 0.1,
                                               "2Φ12", 5, 6, 7, true, 1);
  ASSERT_NE(bar, nullptr);
  ExpectVertices(*bar,
                 {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {1.3, -0.3}, {2.3, -0.3}, {2.6, 0}, {3.6, 0}, {3.6, 0}, {3.6, 0}},
                 "crank down");
  EXPECT_NEAR(bar->SegmentLengths()[3], s, kNear);
  EXPECT_EQ(Texts(*bar), (std::vector<std::string>{"100", "42", "42", "100", "100", "L=385", "2Φ12"}));

  TEV_STEEL_ENTITY* up = TevMakeBentBarEntity(drawing_, 0, 0, 0, 1, 1, 1, 0, 0.3, 45, true, 0, 0, 0, 0, 0.1,
                                              "2Φ12", 5, 6, 7, false, 1);
  ASSERT_NE(up, nullptr);
  EXPECT_NEAR(up->Y[4], 0.3, kNear) << "flipped, the crank rises";
  EXPECT_EQ(Texts(*up), (std::vector<std::string>{"L=385", "2Φ12"}));
  EXPECT_EQ(up->Labels()[0].verticalAlign, 0);

  // Legs shorten the straights by the allowance and move the start; the
  // middle straight is drawn shorter by the reduction, half each side.
  TEV_STEEL_ENTITY* legs = TevMakeBentBarEntity(drawing_, 0, 0.05, 0.4, 1, 1, 1, 0.4, 0.3, 45, false, 0, 0, 0.1,
                                                0.2, 0.1, "", 5, 6, 7, true, 0.5);
  ASSERT_NE(legs, nullptr);
  EXPECT_NEAR(legs->X[2], 0.2, kNear);
  const std::vector<double> lengths = {0.05, 0.2, 0.9, s, 0.8, s, 0.9, 0.2, 0.05};
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(legs->SegmentLengths()[i], lengths[i], kNear) << i;

  const int before = Entities();
  for (double angle : {0.0, 180.0, -180.0, 360.0, 540.0, 180.0 + 5e-8})
    EXPECT_EQ(TevMakeBentBarEntity(drawing_, 0, 0, 0, 1, 1, 1, 0, 0.3, angle, false, 0, 0, 0, 0, 0.1, "", 5, 6, 7,
                                   true, 1),
              nullptr)
        << angle;
  EXPECT_EQ(Entities(), before) << "a refused crank leaves nothing in the drawing";
}

// Stirrups: the three types' lengths and angles, type 0 anchored at its
// bottom-left corner and labelled, its total 2 (a + b + 2c).
TEST_F(MakerTest, StirrupsCloseAroundTheirSection) {
  TEV_STEEL_ENTITY* bar = TevMakeHookedBarEntity(drawing_, 0, 0, 0.3, 0.5, 0.05, 0, 5, 6, 0.1, true);
  ASSERT_NE(bar, nullptr);
  const double c20 = std::cos(20 * M_PI / 180), s20 = std::sin(20 * M_PI / 180);
  ExpectVertices(*bar,
                 {{0.3 - kHook, 0.5 - kHook},
                  {0.3, 0.5},
                  {0.3, 0},
                  {0, 0},
                  {0, 0.51},
                  {0.31 * c20, 0.51 + 0.31 * s20},
                  {0.31 * c20 - kHook, 0.51 + 0.31 * s20 - kHook}},
                 "type 0");
  EXPECT_EQ(Texts(*bar), (std::vector<std::string>{"10", "50", "50", "30", "30", "L=180"}));

  TEV_STEEL_ENTITY* open = TevMakeHookedBarEntity(drawing_, 0, 0, 0.3, 0.5, 0.05, 0, 5, 6, 0.1, false);
  EXPECT_NEAR(open->SegmentLengths()[4], 0.27, kNear);
  EXPECT_NEAR(open->SegmentAngles()[4], 0, kNear);

  struct Case {
    int type;
    int anchor;
    std::vector<double> lengths, angles;
  } cases[] = {
      {1, 2, {0.05, 0.31, 0.51, 0.3, 0.5, 0.05}, {315, 180, 90, 0, 290, 135}},
      {2, 2, {0.05, 0.5, 0.3, 0.51, 0.31, 0.05}, {135, 270, 0, 90, 160, 315}},
  };
  for (const Case& c : cases) {
    TEV_STEEL_ENTITY* other = TevMakeHookedBarEntity(drawing_, 1, 2, 0.3, 0.5, 0.05, c.type, 5, 6, 0.1, true);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->AnchorIndex(), c.anchor);
    EXPECT_NEAR(other->X[c.anchor], 1, kNear);
    EXPECT_NEAR(other->Y[c.anchor], 2, kNear);
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(other->SegmentLengths()[i], c.lengths[i], kNear) << c.type << " " << i;
      EXPECT_NEAR(other->SegmentAngles()[i], c.angles[i], kNear) << c.type << " " << i;
    }
    EXPECT_TRUE(other->Labels().empty()) << "only type 0 is labelled";
  }
  EXPECT_EQ(TevMakeHookedBarEntity(drawing_, 0, 0, 0.3, 0.5, 0.05, 3, 5, 6, 0.1, true), nullptr);
}

// Loop bars: from the fixed vertex or from the reference point moved by
// the third leg; the second loop's legs, and its length counted by the
// down maker alone.
TEST_F(MakerTest, LoopBarsTurnTheirHooksAndCountTheirLoops) {
  TEV_LOOP_BAR_PARAMS p;
  p.hook = 0.1;
  p.leg1 = 0.5;
  p.leg2 = 1;
  p.leg3 = 0.5;
  p.barText = "2∅10";
  p.fixedVertex = 1;
  const double h = 0.1 * std::sqrt(0.5);
  TEV_STEEL_ENTITY* down = TevMakeLoopBarEntity(drawing_, p);
  ExpectVertices(*down, {{0.5 - h, h}, {0.5, 0}, {0, 0}, {0, 1}, {0.5, 1}, {0.5 - h, 1 - h}}, "down, fixed");
  EXPECT_EQ(Texts(*down), (std::vector<std::string>{"L=240", "2∅10"}));

  p.fixedVertex = 0;
  p.planAngle = 90;
  TEV_STEEL_ENTITY* moved = TevMakeLoopBarEntity(drawing_, p);
  EXPECT_NEAR(moved->X[2], 0, kNear);
  EXPECT_NEAR(moved->Y[2], 0.5, kNear) << "moved by the third leg along the plan angle";

  p.planAngle = 0;
  p.secondLoop = 1;
  p.leg4 = 0.2;
  p.leg5 = 1;
  TEV_STEEL_ENTITY* twice = TevMakeLoopBarEntity(drawing_, p);
  ASSERT_EQ(twice->PointCount(), 9);
  const std::vector<double> lengths = {0.1, 0.5, 1, 0.5, 0.2, 0.9, 0.17, 0.1};
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_NEAR(twice->SegmentLengths()[i], lengths[i], kNear) << i;
  EXPECT_EQ(Texts(*twice)[0], "L=377") << "2.4 and the second loop's 1 + 0.2 + 0.17";
  TEV_STEEL_ENTITY* twiceUp = TevMakeLoopBarEntityUp(drawing_, p);
  EXPECT_NEAR(twiceUp->SegmentLengths()[5], 1, kNear);
  EXPECT_EQ(Texts(*twiceUp)[0], "L=240") << "the up maker leaves the second loop out of its total";
  const std::vector<double> upAngles = {135, 0, 270, 180, 90, 0, 270, 135};
  for (size_t i = 0; i < upAngles.size(); ++i) EXPECT_NEAR(twiceUp->SegmentAngles()[i], upAngles[i], kNear) << i;
  EXPECT_NEAR(twice->Labels()[1].across, 1.2 * 0.1, kNear);
}

// The shape kinds' angles: hooks at both ends, a quarter turn per
// orientation step for kinds 2, 7 and 8, a mirror for an odd one of the
// others; the values are not brought back into [0, 360).
TEST_F(MakerTest, TheShapeKindsTakeTheirAngleTable) {
  struct Case {
    int kind, orientation;
    double alpha;
    bool hooks;
    std::vector<double> angles;
  } cases[] = {
      {1, 0, 0, false, {0}},
      {1, 1, 0, true, {135, 360, 225}},
      {2, 0, 0, true, {135, 270, 0, 135}},
      {3, 0, 0, true, {135, 270, 0, 90, 225}},
      {4, 0, 30, false, {0, 30, 0, 0, 0}},
      {5, 1, 30, false, {90, 360, 330, 360, 30, 360, 270}},
      {6, 0, 45, true, {135, 270, 0, 45, 0, 315, 0, 135}},
      {6, 2, 45, true, {225, 0, 45, 0, 315, 0, 90, 225}},
      {7, 3, 0, true, {315, 450, 540, 270, 360, 495}},
      {8, 1, 30, false, {420, 360, 270, 180}},
      {8, 2, 30, true, {250, 390, 450, 180, 270, 495}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TevKindBarAngles(c.kind, c.orientation, c.alpha, c.hooks), c.angles)
        << "kind " << c.kind << ", orientation " << c.orientation << ", hooks " << c.hooks;
    TEV_STEEL_ENTITY* bar = TevMakeKindBarEntity(drawing_, c.kind, c.orientation, 1, 1, 0, c.alpha, c.hooks, 0);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->PointCount(), static_cast<int>(c.angles.size()) + 1) << "kind " << c.kind;
    EXPECT_EQ(bar->AnchorIndex(), c.hooks ? 1 : 0);
  }
  EXPECT_TRUE(TevKindBarAngles(9, 0, 0, false).empty());
  EXPECT_EQ(TevMakeKindBarEntity(drawing_, 0, 0, 0, 0, 0, 0, false, 0), nullptr);
  const int points[] = {2, 3, 4, 6, 8, 7, 5, 5};
  for (int kind = 1; kind <= 8; ++kind) {
    EXPECT_EQ(TevNewSteelEntityOfKind(drawing_, kind, 0, 0, 0, false, 0)->PointCount(), points[kind - 1]);
    EXPECT_EQ(TevNewSteelEntityOfKind(drawing_, kind, 0, 0, 0, true, 0)->PointCount(), points[kind - 1] + 2);
  }
}

// Every maker appends its bar at the tail of the drawing's list with a
// handle of the drawing.
TEST_F(MakerTest, MadeBarsJoinTheDrawingWithHandles) {
  TEV_STEEL_ENTITY* first = TevNewSteelEntity(drawing_, 3, 1, 2, 0, true, 30);
  TEV_STEEL_ENTITY* second = TevMakeBarEntity(drawing_, 0, 0, 0, 1, 0, true, 0, 0, 0, 0.1, "", 5, 5, 5, false);
  EXPECT_EQ(first->PointCount(), 5);
  EXPECT_EQ(first->AnchorIndex(), 1);
  EXPECT_NEAR(first->X[1], 1, kNear);
  EXPECT_NEAR(first->planAngle, 30, kNear);
  EXPECT_EQ(first->color, 5) << "a maker without a colour keeps the bar's own";
  EXPECT_NE(first->handle, 0);
  EXPECT_NE(first->handle, second->handle);
  EXPECT_EQ(drawing_.Entities()->tail->item, static_cast<TEV_ENTITY*>(second));
  EXPECT_EQ(Entities(), 2);
}

}  // namespace steel_makers_test
