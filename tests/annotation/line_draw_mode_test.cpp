// Drawing lines with scripted clicks on the view test's window.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "annotation/line_draw_mode.h"
#include "annotation/line_entity.h"
#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/undo_list.h"
#include "tests/annotation/curve_mode_test_support.h"

namespace {

// Binds the curve mode fixture's templates to the line entity and its drawing mode. The tests
// start command 1002 for a single line, 1003 for a chain and 1004 for a rectangle, then play
// clicks and look at the drawing, its nodes and its undo steps.
class LineDrawTest : public CurveModeTest {
 protected:
  std::vector<TEV_LINE_ENTITY*> Lines() { return All<TEV_LINE_ENTITY>(); }
  bool Running() { return CurveModeTest::Running<TEV_DRAW_LINE>(); }
  TEV_DRAW_LINE& Start(int command) { return CurveModeTest::Start<TEV_DRAW_LINE>(command); }
};

// Puts both ends into one text, so a failed comparison prints the whole line. Coordinates are
// compared to the six decimals std::to_string writes.
std::string Describe(double x0, double y0, double x1, double y1) {
  return std::to_string(x0) + "," + std::to_string(y0) + " -> " + std::to_string(x1) + "," + std::to_string(y1);
}

std::string Describe(const TEV_LINE_ENTITY& line) { return Describe(line.X[0], line.Y[0], line.X[1], line.Y[1]); }

TEST_F(LineDrawTest, ASingleLineTakesTwoClicksAndIsOneUndoStep) {
  // Set before the mode starts, so that the line it makes can take up the colour.
  TevGS().DrawingAids().SetInt(TevDrawingAidsSettings::PrimitiveColor, 5);
  TEV_DRAW_LINE& mode = Start(1002);
  EXPECT_EQ(mode.cursorId, 24040);
  EXPECT_FALSE(mode.Continuous());
  EXPECT_FALSE(mode.Rectangle());
  EXPECT_EQ(LastPrompt(), "Çizginin ilk noktasını belirleyin.");
  Play(Click(10, 10));
  EXPECT_EQ(LastPrompt(), "Çizginin ikinci noktasını belirleyin.");
  ASSERT_NE(mode.PendingLine(), nullptr);
  EXPECT_EQ(NodeCount(), 1) << "the first point's node is made at once";
  // Drops what the first click drew; inverted lines found after the move can then only come from
  // the rubber band.
  canvas_.Clear();
  Play(At("m", 30, 20));
  EXPECT_FALSE(InvertedLines().empty()) << "the rubber band follows the mouse";
  EXPECT_EQ(mode.PendingLine()->X[1], 30);

  Play(Click(40, 20));
  ASSERT_EQ(Lines().size(), 1u);
  TEV_LINE_ENTITY* line = Lines()[0];
  EXPECT_EQ(Describe(*line), Describe(10, 10, 40, 20));
  EXPECT_EQ(line->color, 5) << "the primitive colour";
  ASSERT_NE(line->GetNode(0), nullptr);
  ASSERT_NE(line->GetNode(1), nullptr);
  // The line hangs on its end node once: making it from a pending line must not attach it twice.
  EXPECT_EQ(line->GetNode(1)->CountAttached(), 1);
  EXPECT_FALSE(Running()) << "a single line ends the mode";
  // The first node was made one click before the line existed, yet it belongs to the same step.
  // That is why the undo below leaves no node.
  EXPECT_EQ(Steps(), 1);

  Window().Document().Undo();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(NodeCount(), 0) << "its nodes go with it";
  Window().Document().Redo();
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]->X[1], 40);
  EXPECT_EQ(NodeCount(), 2);
}

TEST_F(LineDrawTest, ASecondClickOnTheFirstPointIsRefused) {
  TEV_DRAW_LINE& mode = Start(1002);
  // The mouse moves away and back between the clicks, so the pending second point has changed
  // before the refused click returns it to the first.
  Play(Click(20, 20) + At("m", 30, 30) + Click(20, 20));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  EXPECT_TRUE(Lines().empty());
  // A refusal costs only the click: the mode and the pending line with its first point stay.
  ASSERT_TRUE(Running());
  ASSERT_NE(mode.PendingLine(), nullptr);
  // (0, 0) must count as a real point and not as a coordinate that was never set.
  Play(Click(0, 0));
  ASSERT_EQ(Lines().size(), 1u) << "a click at the origin is no stale second point";
  EXPECT_EQ(Lines()[0]->X[1], 0);
}

// The second run of the mode begins on the first line's end and must find the node there: three
// nodes for two lines, not four.
TEST_F(LineDrawTest, SingleLinesDrawnEndToEndShareTheNodeAndFollowItsMove) {
  Start(1002);
  Play(Click(10, 10) + Click(30, 10));
  Start(1002);
  Play(Click(30, 10) + Click(30, 40));
  std::vector<TEV_LINE_ENTITY*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]->nodeIds[1], lines[1]->nodeIds[0]);
  EXPECT_EQ(NodeCount(), 3);

  // The lines keep coordinates of their own beside their node numbers, so moving the node has to
  // write the new position into both.
  TevEditTransaction move(drawing_);
  move.MoveNode(*lines[0]->GetNode(1), 35, 15);
  move.Commit();
  EXPECT_EQ(lines[0]->X[1], 35);
  EXPECT_EQ(lines[0]->Y[1], 15);
  EXPECT_EQ(lines[1]->X[0], 35);
  EXPECT_EQ(lines[1]->Y[0], 15);
}

// In a chain each finished line is its own undo step, and its end becomes the start of the next
// pending line. Three clicks give two lines and a third one pending.
TEST_F(LineDrawTest, AContinuousChainIsAStepPerLineAndARightClickKeepsIt) {
  TEV_DRAW_LINE& mode = Start(1003);
  EXPECT_TRUE(mode.Continuous());
  Play(Click(10, 10) + Click(40, 10) + Click(40, 40));
  ASSERT_TRUE(Running()) << "the chain goes on";
  EXPECT_EQ(LastPrompt(), "Çizginin ikinci noktasını belirleyin.");
  ASSERT_NE(mode.PendingLine(), nullptr);
  EXPECT_EQ(mode.PendingLine()->X[0], 40);
  EXPECT_EQ(mode.PendingLine()->Y[0], 40) << "the next line starts at the last end";
  Play(Click(40, 40));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");

  // The right click drops the pending third line. Its start at (40, 40) is also the end of the
  // second line, so the node has to survive.
  Play(At("m", 20, 30) + "r 20 30;");
  EXPECT_FALSE(Running());
  std::vector<TEV_LINE_ENTITY*> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]->nodeIds[0], lines[0]->nodeIds[1]) << "the chain shares its nodes";
  EXPECT_EQ(NodeCount(), 3) << "the cancelled line's start is a node the chain uses";
  EXPECT_EQ(Steps(), 2);

  Window().Document().Undo();
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0]->X[1], 40);
  EXPECT_EQ(Lines()[0]->Y[1], 10);
  // Undo takes the second line and the node at (40, 40) that no other line uses; the corner at
  // (40, 10) stays with the first.
  EXPECT_EQ(NodeCount(), 2);
  Window().Document().Redo();
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(LineDrawTest, CancelAfterTheFirstPointLeavesNothingBehind) {
  const struct {
    const char* how;
    const char* script;
  } cancels[] = {{"right click", "r 30 30;"}, {"character 3", "c 3;"}};
  for (const auto& cancel : cancels) {
    // Both are emptied before each way of cancelling, so a leftover node or undo step can only
    // come from the case at hand.
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    Start(1002);
    Play(Click(20, 20) + At("m", 30, 30) + cancel.script);
    EXPECT_FALSE(Running()) << cancel.how;
    EXPECT_TRUE(Lines().empty()) << cancel.how;
    EXPECT_EQ(NodeCount(), 0) << cancel.how;
    // The node made by the first click must be taken back without leaving an empty step on the
    // undo list.
    EXPECT_FALSE(drawing_.UndoList().CanUndo()) << cancel.how;
  }
  // A first point on a node another line uses keeps that node.
  AddLine(10, 20, 20, 20);
  // The opposite case: the first click lands on the end of an existing line, so cancelling may not
  // remove the node it found there.
  Start(1002);
  Play(Click(20, 20) + At("m", 25, 30) + "r 25 30;");
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(NodeCount(), 2);
}

// The rectangle over the side (20, 20)-(40, 20), the cursor above, below and
// on its line.
TEST_F(LineDrawTest, TheRectangleLiesOnTheCursorsSideOfItsFirstEdge) {
  using S = std::array<double, 4>;
  // The sides run anticlockwise, starting from the lower one. With the cursor above, the drawn
  // side is the first line; below, the first line lies at the cursor's height and the drawn side
  // comes third, reversed. Just the distance from the side counts: the cursor's x of 25 appears in
  // no corner. On the side's own line the depth is 0, and four lines are still made, two of them
  // without length.
  const struct {
    GeoPoint2 cursor;
    std::array<S, 4> lines;
  } cases[] = {
      {{25, 30}, {S{20, 20, 40, 20}, S{40, 20, 40, 30}, S{40, 30, 20, 30}, S{20, 30, 20, 20}}},
      {{25, 10}, {S{20, 10, 40, 10}, S{40, 10, 40, 20}, S{40, 20, 20, 20}, S{20, 20, 20, 10}}},
      {{30, 20}, {S{20, 20, 40, 20}, S{40, 20, 40, 20}, S{40, 20, 20, 20}, S{20, 20, 20, 20}}},
  };
  for (const auto& c : cases) {
    drawing_.Clear();
    Window().Drawing().UndoList().Clear();
    TEV_DRAW_LINE& mode = Start(1004);
    EXPECT_TRUE(mode.Rectangle());
    EXPECT_EQ(LastPrompt(), "Dörtlü çizginin ilk noktasını belirleyin.");
    Play(Click(20, 20));
    EXPECT_EQ(LastPrompt(), "Dörtlü çizginin ikinci noktasını belirleyin.");
    Play(Click(40, 20));
    EXPECT_EQ(LastPrompt(), "Dörtlü çizginin üçüncü ve dördüncü noktalarını belirleyin.");
    Play(At("m", c.cursor.x, c.cursor.y));
    for (int i = 0; i < 4; ++i) {
      ASSERT_NE(mode.PendingSide(i), nullptr);
      // The sides are already in their final order while the mouse moves, so the click only has to
      // keep what is shown.
      EXPECT_EQ(mode.PendingSide(i)->Y[0], c.lines[i][1]) << "the rubber band shows side " << i;
    }
    Play(Click(c.cursor.x, c.cursor.y));
    std::vector<TEV_LINE_ENTITY*> lines = Lines();
    ASSERT_EQ(lines.size(), 4u) << c.cursor.y;
    for (int i = 0; i < 4; ++i) {
      const S& e = c.lines[i];
      EXPECT_EQ(Describe(*lines[i]), Describe(e[0], e[1], e[2], e[3]))
          << "cursor y " << c.cursor.y << " line " << i;
      // The remainder closes the ring: the end of side 3 meets the start of side 0.
      EXPECT_EQ(lines[i]->nodeIds[1], lines[(i + 1) % 4]->nodeIds[0]) << "adjacent sides share the corner";
    }
    EXPECT_FALSE(Running());
    EXPECT_EQ(Steps(), 1);
    Window().Document().Undo();
    EXPECT_TRUE(Lines().empty()) << "one undo takes the whole rectangle";
    EXPECT_EQ(NodeCount(), 0);
    Window().Document().Redo();
    EXPECT_EQ(Lines().size(), 4u);
  }
}

TEST_F(LineDrawTest, ARectanglesThirdClickOnEitherCornerIsRefused) {
  Start(1004);
  // The second click on the first point is refused and the first point kept, so the next click at
  // (40, 20) still gives the second corner.
  Play(Click(20, 20) + Click(20, 20));
  EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  Play(Click(40, 20));
  // Only the two corners are refused. A third click between them on the same line is accepted, as
  // the flat case above shows.
  for (GeoPoint2 corner : {GeoPoint2{20, 20}, GeoPoint2{40, 20}}) {
    Play(Click(corner.x, corner.y));
    EXPECT_EQ(LastPrompt(), "Başlangıç ve bitiş noktaları aynı olamaz !");
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Running());
  }
  Play(Click(40, 30));
  EXPECT_EQ(Lines().size(), 4u);
}

// The geometry alone, at the sizes where the side test decides.
TEST(LineRectangleSides, TheCursorPicksTheSideByMoreThanHalfTheWidth) {
  // To the left of p1 -> p2 the first side is the drawn one; to the right it is moved over by the
  // cursor's distance. For (0, 0) -> (4, 0) with the cursor at (1, -3) that gives a start of (0,
  // -3), and for the upward side with the cursor at x = 2, (2, 0). The direction of drawing
  // decides, not up and down, as the last row shows.
  const struct {
    GeoPoint2 p1, p2, cursor;
    GeoPoint2 firstLineStart;  // c1
  } cases[] = {
      {{0, 0}, {4, 0}, {1, 3}, {0, 0}},
      {{0, 0}, {4, 0}, {1, -3}, {0, -3}},
      {{0, 0}, {0, 4}, {-2, 1}, {0, 0}},   // left of an upward side
      {{0, 0}, {0, 4}, {2, 1}, {2, 0}},     // right of it
      {{4, 0}, {0, 0}, {1, 3}, {4, 3}},     // above a leftward side is its right
  };
  for (const auto& c : cases) {
    std::array<GeoSegment2, 4> sides = TevLineRectangleSides(c.p1, c.p2, c.cursor);
    EXPECT_NEAR(sides[0].p1.x, c.firstLineStart.x, 1e-12) << c.cursor.x << "," << c.cursor.y;
    EXPECT_NEAR(sides[0].p1.y, c.firstLineStart.y, 1e-12) << c.cursor.x << "," << c.cursor.y;
    for (int i = 0; i < 4; ++i) {
      // Compared exactly, unlike the start above: neighbouring sides must give the very same
      // corner to share its node.
      EXPECT_EQ(sides[i].p2.x, sides[(i + 1) % 4].p1.x);
      EXPECT_EQ(sides[i].p2.y, sides[(i + 1) % 4].p1.y);
    }
  }
}

TEST_F(LineDrawTest, TheToolbarOffersTheThreeCommandsAndThePrimitiveSettings) {
  TEV_DRAW_LINE& mode = Start(1003);
  // Commands and images are taken out as pairs, so the order of the buttons is checked together
  // with their contents.
  std::vector<std::pair<int, int>> buttons;
  for (const TevModeButton& b : mode.modeButtons) buttons.push_back({b.command, b.image});
  EXPECT_EQ(buttons, (std::vector<std::pair<int, int>>{{1002, 2}, {1003, 3}, {1004, 4}, {1209, 209}}));
  // The fourth button starts no drawing; it asks the frame for the settings, which the test's
  // frame only writes to its log.
  mode.OnCommand(1209);
  ASSERT_FALSE(frame_.log.empty());
  EXPECT_EQ(frame_.log.back(), "primitive objects");
}

}  // namespace
