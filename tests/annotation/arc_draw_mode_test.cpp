// Drawing arcs with scripted clicks on the view test's window.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "annotation/arc_draw_mode.h"
#include "annotation/arc_entity.h"
#include "model/drawing.h"
#include "model/undo_list.h"
#include "tests/annotation/curve_mode_test_support.h"

namespace {

// Names the arc mode and entity once, so the tests can use the base class's templates without type
// arguments.
class ArcDrawTest : public CurveModeTest {
 protected:
  std::vector<TEV_ARC_ENTITY*> Arcs() { return All<TEV_ARC_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_DRAW_ARC>(); }
  TEV_DRAW_ARC& Start(int command) { return CurveModeTest::Start<TEV_DRAW_ARC>(command); }
};

// Compares x and y separately, each within 1e-9, instead of the distance between the points.
bool ArcNear(const GeoPoint2& p, double x, double y) { return std::fabs(p.x - x) < 1e-9 && std::fabs(p.y - y) < 1e-9; }

TEST_F(ArcDrawTest, ByCentreTheRadiusAndStartThenTheEndAngle) {
  TEV_DRAW_ARC& mode = Start(1006);
  EXPECT_EQ(mode.cursorId, 24080);
  EXPECT_TRUE(mode.CentreWay());
  EXPECT_EQ(LastPrompt(), "Merkezi belirleyin.");
  Play(Click(50, 20));
  EXPECT_EQ(LastPrompt(), "Yarıçapı ve başlangıç açısını belirleyin.");
  EXPECT_EQ(NodeCount(), 0) << "the centre has no node";
  // Forgets what the first click drew, so the inverted lines found below come from the move alone.
  canvas_.Clear();
  // The pointer is 6 right and 8 up from the centre, which makes the radius exactly 10.
  Play(At("m", 56, 28));
  EXPECT_EQ(mode.PendingArc()->Radius(), 10);
  EXPECT_FALSE(InvertedLines().empty()) << "the rubber band is the whole circle";

  Play(Click(60, 20));
  EXPECT_EQ(LastPrompt(), "Bitiş açısını belirleyin.");
  EXPECT_EQ(mode.PendingArc()->StartAngle(), 0);
  // The start point is the first to get a node, at the click that fixes it.
  EXPECT_EQ(NodeCount(), 1);
  // Straight above the centre but 25 away: only the direction counts now, so the end is 90 degrees
  // and the radius remains 10.
  Play(At("m", 50, 45));
  EXPECT_EQ(mode.PendingArc()->EndAngle(), 90);
  EXPECT_TRUE(Arcs().empty());

  Play(Click(50, 45));
  EXPECT_FALSE(Running());
  ASSERT_EQ(Arcs().size(), 1u);
  TEV_ARC_ENTITY* arc = Arcs()[0];
  EXPECT_NEAR(arc->Radius(), 10, 1e-9) << "refitted through its nodes";
  EXPECT_NEAR(arc->StartAngle(), 0, 1e-9);
  EXPECT_NEAR(arc->EndAngle(), 90, 1e-9);
  EXPECT_TRUE(ArcNear({arc->X[0], arc->Y[0]}, 60, 20));
  EXPECT_TRUE(ArcNear({arc->X[1], arc->Y[1]}, 50, 30)) << "on the radius, not at the click";
  // The third point lies halfway along the sweep, at 45 degrees, about (57.07, 27.07).
  EXPECT_TRUE(ArcNear({arc->X[2], arc->Y[2]}, 50 + 10 * std::sqrt(0.5), 20 + 10 * std::sqrt(0.5)));
  EXPECT_TRUE(ArcNear(arc->Centre(), 50, 20));
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(arc->GetNode(i), nullptr) << i;
    // One attachment per node: the arc must not be tied to the same node twice.
    EXPECT_EQ(arc->GetNode(i)->CountAttached(), 1) << i;
  }
  EXPECT_EQ(NodeCount(), 3);
  EXPECT_NE(arc->handle, 0);
  // The node made at the second click belongs to the same step as the arc, so one undo takes all
  // three nodes away.
  EXPECT_EQ(Steps(), 1);

  Window().Document().Undo();
  EXPECT_TRUE(Arcs().empty());
  EXPECT_EQ(NodeCount(), 0);
  Window().Document().Redo();
  ASSERT_EQ(Arcs().size(), 1u);
  EXPECT_NEAR(Arcs()[0]->EndAngle(), 90, 1e-9);
  EXPECT_EQ(NodeCount(), 3);
}

TEST_F(ArcDrawTest, AnEndClockwiseOfTheStartRunsCounterClockwiseRoundTheLongWay) {
  Start(1006);
  // The end lies straight below the centre. The short way would be 90 degrees clockwise, but arcs
  // run counter-clockwise, so the sweep is 270 degrees.
  Play(Click(50, 25) + Click(60, 25) + Click(50, 5));
  ASSERT_EQ(Arcs().size(), 1u);
  TEV_ARC_ENTITY* arc = Arcs()[0];
  EXPECT_NEAR(arc->StartAngle(), 0, 1e-9);
  EXPECT_NEAR(arc->EndAngle(), 270, 1e-9);
  // Half of 270 degrees in radians; acos(-1) is pi.
  double middle = 135 * std::acos(-1.0) / 180;
  EXPECT_TRUE(ArcNear({arc->X[2], arc->Y[2]}, 50 + 10 * std::cos(middle), 25 + 10 * std::sin(middle)));
}

// The ends, then a point the arc passes through: its side of the chord
// picks the half circle, whatever order the ends came in.
TEST_F(ArcDrawTest, ThroughThreePointsTheThirdPicksTheSide) {
  // The ends are the same in both cases, at 0 and 180 degrees round (50, 20). A third point above
  // gives the arc from 0 to 180, one below gives the arc from 180 to 0.
  const struct {
    GeoPoint2 third;
    double start, end;
    GeoPoint2 middle;
  } cases[] = {{{50, 30}, 0, 180, {50, 30}}, {{50, 10}, 180, 0, {50, 10}}};
  for (const auto& c : cases) {
    // Entities and undo steps of the previous case are dropped, otherwise the counts at the end of
    // the loop would add up.
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    TEV_DRAW_ARC& mode = Start(1219);
    EXPECT_FALSE(mode.CentreWay());
    EXPECT_EQ(LastPrompt(), "İlk noktayı verin.");
    Play(Click(60, 20));
    EXPECT_EQ(LastPrompt(), "İkinci noktayı verin.");
    Play(Click(40, 20));
    EXPECT_EQ(LastPrompt(), "Üçüncü noktayı verin.");
    Play(Click(c.third.x, c.third.y));
    ASSERT_EQ(Arcs().size(), 1u) << c.third.y;
    TEV_ARC_ENTITY* arc = Arcs()[0];
    EXPECT_TRUE(ArcNear(arc->Centre(), 50, 20)) << c.third.y;
    EXPECT_NEAR(arc->Radius(), 10, 1e-9);
    EXPECT_NEAR(arc->StartAngle(), c.start, 1e-9) << c.third.y;
    EXPECT_NEAR(arc->EndAngle(), c.end, 1e-9) << c.third.y;
    GeoPoint2 middle{0, 0};
    // The midpoint snap shows which half was really taken; centre and radius are the same for
    // both.
    arc->SnapMidpoint(&middle, false);
    EXPECT_TRUE(ArcNear(middle, c.middle.x, c.middle.y)) << c.third.y;
    EXPECT_EQ(NodeCount(), 3);
    EXPECT_EQ(Steps(), 1);
  }
}

TEST_F(ArcDrawTest, CollinearPointsCommitTheLastArcThatFitted) {
  Start(1219);
  // The move to (30, 30) gives an arc that fits, with centre (30, 20) and radius 10. The next
  // click lies on the line through the ends, and that arc must survive it.
  Play(Click(20, 20) + Click(40, 20) + At("m", 30, 30));
  // The expected arc is made by fitting a separate entity to the same three points; it is never
  // added to the drawing.
  TEV_ARC_ENTITY fitted(&drawing_);
  fitted.SetPointXY(0, 20, 20);
  fitted.SetPointXY(1, 40, 20);
  fitted.SetPointXY(2, 30, 30);
  ASSERT_TRUE(fitted.FitThroughPoints());
  Play(Click(30, 20));
  EXPECT_FALSE(Running()) << "nothing is refused";
  ASSERT_EQ(Arcs().size(), 1u);
  TEV_ARC_ENTITY* arc = Arcs()[0];
  EXPECT_TRUE(ArcNear(arc->Centre(), fitted.Centre().x, fitted.Centre().y));
  EXPECT_NEAR(arc->Radius(), fitted.Radius(), 1e-9);
  EXPECT_NEAR(arc->StartAngle(), fitted.StartAngle(), 1e-9);
  EXPECT_NEAR(arc->EndAngle(), fitted.EndAngle(), 1e-9);

  // Never fitted: an arc of radius 0, kept.
  Start(1219);
  // All points are on one line from the start, so there is no earlier arc to fall back on.
  Play(Click(20, 40) + Click(40, 40) + Click(60, 40));
  ASSERT_EQ(Arcs().size(), 2u);
  EXPECT_EQ(Arcs()[1]->Radius(), 0);
  EXPECT_EQ(Steps(), 2);
}

TEST_F(ArcDrawTest, ThreePointMarkersStayAndNoRubberBandRunsBeforeTheSecondPoint) {
  // A quarter of 4 is 1, so at a pixel a metre the marker at x = 30 reaches from 29 to 31.
  Window().Aids().gridX = 4;
  Start(1219);
  canvas_.Clear();
  Play(Click(30, 20) + At("m", 40, 30));
  EXPECT_TRUE(InvertedLines().empty());
  std::vector<TevRecordingCanvas::PenShape> marker;
  // Inverted strokes are the passing rubber band; what is left is the marker drawn to stay.
  for (const auto& s : canvas_.PenShapes())
    if (s.rop != TEV_ROP_INVERT) marker.push_back(s);
  ASSERT_EQ(marker.size(), 2u) << "a plus";
  EXPECT_EQ(marker[0].points.front().x, 29) << "a quarter of the grid either side";
  EXPECT_EQ(marker[0].points.back().x, 31);
}

TEST_F(ArcDrawTest, CancelLeavesNoArcAndNoNode) {
  // Cancels each way after the first point and after the second. The last case has also shown a
  // fitted arc by then.
  const struct {
    int command;
    std::string clicks;
  } cases[] = {{1006, Click(50, 20)}, {1006, Click(50, 20) + Click(60, 20)}, {1219, Click(50, 20)},
               {1219, Click(50, 20) + Click(60, 20) + At("m", 55, 30)}};
  for (const auto& c : cases) {
    Start(c.command);
    Play(c.clicks + "r 55 30;");
    EXPECT_FALSE(Running()) << c.clicks;
    EXPECT_TRUE(Arcs().empty()) << c.clicks;
    EXPECT_EQ(NodeCount(), 0) << c.clicks;
    // The undo list is not cleared between the cases, so a step left by any of them would be found
    // here.
    EXPECT_FALSE(drawing_.UndoList().CanUndo());
  }
}

TEST_F(ArcDrawTest, TheToolbarOffersBothWaysAndThePrimitiveSettings) {
  TEV_DRAW_ARC& mode = Start(1219);
  std::vector<std::pair<int, int>> buttons;
  // Compares command and image as pairs, in toolbar order.
  for (const TevModeButton& b : mode.modeButtons) buttons.push_back({b.command, b.image});
  EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{1006, 6}, {1219, 219}, {1209, 209}}));
}

}  // namespace
