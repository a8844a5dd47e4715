// The modes that run over the current command: the command gets back its
// points untouched. Zoom and pan change the view as asked, each change one
// undo step (or none, where nothing changed); the references lock the
// input angle until switched off; the local point moves the origin and
// gives back the locks; the node selection toggles nodes for the command.
#include "view/zoom_modes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/list.h"
#include "model/drawing.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/node_select_mode.h"
#include "view/reference_modes.h"
#include "view/transparent_modes.h"

namespace {

class TransparentModesTest : public ModeTest {
 protected:
  // Registers the modes that Start then asks TevCreateCommandMode for by command number.
  TransparentModesTest() { TevRegisterTransparentModes(); }

  // Starts the command's mode as the frame would.
  void Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Ready());
    // A fatal assertion leaves only this helper, not the test that called it; it keeps a null mode
    // from being started.
    ASSERT_NE(mode, nullptr) << command;
    Ready().Modes().Start(std::move(mode));
  }
  // A command running with one point given, as the mode under the zoom.
  TwoPointMode& RunLineWithOnePoint() {
    // The mode is built by hand, so its commandId is set here too. The reference is taken before
    // the pointer is moved away; the object itself stays where it is, and the reference holds as
    // long as the window keeps the mode. In the script, m moves, l clicks left and r clicks right,
    // in pixels with y down: in the first view pixel (10, 40) is world (10, 10).
    auto line = std::make_unique<TwoPointMode>(&Ready());
    line->commandId = 1002;
    TwoPointMode& mode = *line;
    Ready().Modes().Start(std::move(line));
    Play("m 10 40; l 10 40; m 20 30");
    EXPECT_EQ(mode.pointCount, 1);
    return mode;
  }
  // Counts actions, not steps: one pan leaves 3 here although a single Undo takes it back.
  int UndoSize() { return Window().Drawing().UndoList().Size(); }
  GeoBox Visible() { return Window().Screen().VisibleRect(); }
};

void ExpectBox(const GeoBox& box, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(box.x1, x1, 1e-6);
  EXPECT_NEAR(box.y1, y1, 1e-6);
  EXPECT_NEAR(box.x2, x2, 1e-6);
  EXPECT_NEAR(box.y2, y2, 1e-6);
}

}  // namespace

TEST_F(TransparentModesTest, AZoomWindowOverALineGivesTheLineBackWithItsFirstPoint) {
  TwoPointMode& line = RunLineWithOnePoint();
  // A copy, since line.first could change along with the mode; the checks after the zoom compare
  // against this value.
  const GeoPoint2 first = line.first;
  Start(1007);
  ASSERT_NE(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Transparent()->name, "@ZOOM WINDOW");
  EXPECT_EQ(Window().Modes().Transparent()->commandId, 1007);
  EXPECT_EQ(Window().Modes().Main(), &line) << "the line keeps running under the zoom";
  EXPECT_EQ(Window().Modes().LastCommand(), 1002) << "a transparent mode is never the one repeated";

  // The chosen window is 20 high, and in a client area twice as wide as high that shows 40 across.
  // Around the centre x of 50 this makes 30 to 70, while y stays 10 to 30.
  Play("m 40 40; l 40 40; m 60 20; l 60 20");  // world (40, 10) to (60, 30)
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Main(), &line);
  EXPECT_EQ(line.pointCount, 1);
  EXPECT_EQ(line.first.x, first.x);
  EXPECT_EQ(line.first.y, first.y);
  EXPECT_TRUE(line.made.empty()) << "the zoom's clicks never reach the line";
  // The window 20 x 20 shows whole and centred in a 2:1 client area.
  ExpectBox(Visible(), 30, 10, 70, 30);
  EXPECT_EQ(UndoSize(), 1);

  // The line goes on where it was: its next click ends the segment.
  Play("m 50 25; l 50 25");
  ASSERT_EQ(line.made.size(), 1u);
  EXPECT_EQ(line.made[0].p1.x, first.x);
  EXPECT_EQ(line.made[0].p1.y, first.y);
}

TEST_F(TransparentModesTest, AZoomWindowNeedsTwoDifferentCorners) {
  Start(1007);
  // The second click repeats the first corner. It is refused with a prompt, but the first corner
  // is kept, so one more click below completes the window.
  Play("m 40 40; l 40 40; l 40 40");
  EXPECT_EQ(prompts_.back(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  ASSERT_NE(Window().Modes().Transparent(), nullptr) << "it waits for another corner";
  EXPECT_EQ(UndoSize(), 0);
  // Corners that differ only in y are a window.
  Play("m 40 20; l 40 20");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(UndoSize(), 1);
  GeoBox shown = Visible();
  // The corners are world (40, 10) and (40, 30). The window has no width, so its height of 20
  // alone sets the scale, around y = 20.
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 20, 1e-6);
  EXPECT_NEAR(shown.y2 - shown.y1, 20, 1e-6);
}

TEST_F(TransparentModesTest, ARightClickCancelsTheZoomWithoutChangingTheView) {
  TwoPointMode& line = RunLineWithOnePoint();
  GeoBox before = Visible();
  Start(1007);
  // The right click comes while the second corner is awaited, so a corner already given must be
  // dropped without any zoom.
  Play("m 40 40; l 40 40; m 60 20; r 60 20");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Main(), &line);
  EXPECT_EQ(line.pointCount, 1);
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);
}

TEST_F(TransparentModesTest, ZoomAllGoesBackToTheFirstViewWithoutAnUndoStep) {
  GeoBox first = Ready().Screen().VisibleRect();
  Start(1010);
  EXPECT_EQ(Window().Modes().Transparent(), nullptr) << "done within its start";
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);

  // These two zooms go straight to the viewport and leave no undo entry, so the count of 0 below
  // speaks for the zoom-all command alone.
  Window().Viewport().ZoomWindow(10, 10, 20, 20);
  Window().Viewport().ZoomWindow(12, 12, 14, 14);
  Start(1010);
  // Only the first view is left on the stack; both zooms on top of it are gone, not just the last
  // one.
  EXPECT_EQ(Window().Viewport().Transform().ZoomStack().size(), 1u);
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);
  EXPECT_EQ(UndoSize(), 0);
  EXPECT_EQ(Window().Viewport().Transform().HorizontalPosition(), TEV_SCROLL_CENTRE);
}

TEST_F(TransparentModesTest, ZoomPreviousStepsBackAndCanBeUndone) {
  GeoBox first = Ready().Screen().VisibleRect();
  // With only the first view there is nothing to step back to, so the command just prompts and
  // records nothing.
  Start(1009);
  EXPECT_EQ(prompts_.back(), "Daha geri gidilemiyor.");
  EXPECT_EQ(UndoSize(), 0);

  // Called on the viewport directly and therefore not recorded, so the one undo entry found below
  // belongs to the step back.
  Window().Viewport().ZoomWindow(40, 10, 60, 30);
  GeoBox zoomed = Visible();
  Start(1009);
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);
  ASSERT_EQ(UndoSize(), 1);
  // Undoing a step back means returning to the zoomed view, not to the first one.
  Window().Document().Undo();
  ExpectBox(Visible(), zoomed.x1, zoomed.y1, zoomed.x2, zoomed.y2);
}

TEST_F(TransparentModesTest, ZoomExtentsFramesTheDrawingWithAMarginFromItsWidth) {
  Start(1008);
  EXPECT_EQ(prompts_.back(), "Sınırlar tanımlı değil.") << "an empty drawing";
  EXPECT_EQ(UndoSize(), 0);

  AddLine(20, 10, 20, 30);  // one vertical line: no width to show
  // Extents without width leave the view as it is, although the line has a height of 20.
  GeoBox before = Visible();
  Start(1008);
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);

  // The extents are now x 20 to 60 and y 10 to 30, which puts the centre at (40, 20) and the width
  // at 40.
  AddLine(20, 10, 60, 10);
  Start(1008);
  EXPECT_EQ(UndoSize(), 1);
  // Extents widened by 1.003, then 2.5% of the width on every side; in
  // the 2:1 client area the height decides.
  double m = 0.025 * 40 * 1.003;
  GeoBox shown = Visible();
  EXPECT_NEAR((shown.x1 + shown.x2) / 2, 40, 1e-6);
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 20, 1e-6);
  // The margin m is 0.025 * 40 * 1.003 = 1.003, so the height is 20.06 + 2.006 = 22.066. The width
  // needed is 40.12 + 2.006 = 42.126, less than the 44.132 that this height shows at 2:1, so the
  // height sets the scale.
  EXPECT_NEAR(shown.y2 - shown.y1, 20 * 1.003 + 2 * m, 1e-6);
}

TEST_F(TransparentModesTest, APanMovesThePointUnderTheFirstClickUnderTheSecond) {
  TwoPointMode& line = RunLineWithOnePoint();
  GeoBox before = Visible();
  Start(1011);
  Play("m 30 20; l 30 20; m 50 30; l 50 30");  // world (30, 30) to (50, 20)
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Main(), &line);
  EXPECT_EQ(line.pointCount, 1);
  // The view moves against the drag: first point minus second is (30 - 50, 30 - 20) = (-20, 10),
  // added to both corners, so the size stays the same.
  ExpectBox(Visible(), before.x1 - 20, before.y1 + 10, before.x2 - 20, before.y2 + 10);
  double x, y;
  // The pixel of the second click now shows the world point that was under the first click.
  Window().Screen().ScreenToWorld(50, 30, &x, &y);
  EXPECT_NEAR(x, 30, 1e-6);
  EXPECT_NEAR(y, 30, 1e-6);

  // One undo step of three actions brings the view back.
  EXPECT_EQ(UndoSize(), 3);
  Window().Document().Undo();
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(prompts_.back(), "Kaydırma geri alındı.");
  Window().Document().Redo();
  ExpectBox(Visible(), before.x1 - 20, before.y1 + 10, before.x2 - 20, before.y2 + 10);
  EXPECT_EQ(prompts_.back(), "Kaydırma ileri alındı.");
}

TEST_F(TransparentModesTest, APanOfOnePointChangesNothing) {
  GeoBox before = Ready().Screen().VisibleRect();
  Start(1011);
  // Two clicks on the same point end the pan quietly, unlike the zoom window, which refuses the
  // second one and waits. No view is pushed on the zoom stack either.
  Play("m 30 20; l 30 20; l 30 20");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr) << "finished all the same";
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);
  EXPECT_EQ(Window().Viewport().Transform().ZoomStack().size(), 1u);
}

TEST_F(TransparentModesTest, ASecondTransparentCommandEndsTheFirst) {
  TwoPointMode& line = RunLineWithOnePoint();
  Start(1007);
  Play("m 40 40; l 40 40; m 50 30");
  // The zoom still waits for its second corner here. Starting the pan takes over the place of the
  // transparent mode, and the main mode underneath is not affected.
  Start(1011);
  ASSERT_NE(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Transparent()->name, "@PAN");
  EXPECT_EQ(Window().Modes().Main(), &line);
  EXPECT_EQ(UndoSize(), 0) << "the zoom ended without zooming";
}

// References.

TEST_F(TransparentModesTest, APerpendicularReferenceFromALineAt300DegreesLocksAt390) {
  // The line leaves (50, 25) at 300 degrees, and the perpendicular adds 90 to that, which gives
  // the 390 expected below.
  AddLine(50, 25, 50 + 10 * std::cos(300 * M_PI / 180), 25 + 10 * std::sin(300 * M_PI / 180));
  RunLineWithOnePoint();
  Start(1216);
  EXPECT_EQ(prompts_.back(), "Referans alınacak objeyi seçin.");
  // Pixel (52, 29) is world (52, 21). The line passes x = 52 at y = 25 - 2 * tan 60 = 21.54, about
  // a quarter of a unit from the click, so the click picks the line.
  Play("m 52 29; l 52 29");  // on the line
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  // A reference to the live locks, so the checks after later clicks and commands see the current
  // state.
  TevInputLocks& locks = Window().Input().InputLocks();
  EXPECT_TRUE(locks.locked[TEV_INPUT_A]);
  EXPECT_NEAR(locks.value[TEV_INPUT_A], 390, 1e-9) << "not brought back below 360";
  EXPECT_TRUE(locks.perpendicularReference);
  EXPECT_FALSE(locks.parallelReference);

  // The command's clicks reset the locks, but the reference keeps the angle.
  Play("m 30 30; l 30 30");
  EXPECT_TRUE(locks.locked[TEV_INPUT_A]);

  // Given again, the command switches the reference off at once.
  Start(1216);
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  // The flag and the angle lock go together; an angle left locked would still constrain the next
  // points.
  EXPECT_FALSE(locks.perpendicularReference);
  EXPECT_FALSE(locks.locked[TEV_INPUT_A]);
}

TEST_F(TransparentModesTest, AParallelReferenceOfTwoPointsReplacesThePerpendicularOne) {
  // The flag and the lock are set by hand to stand for an earlier perpendicular reference, which
  // the parallel command has to release before it asks for its own.
  Ready().Input().InputLocks().perpendicularReference = true;
  Window().Input().InputLocks().locked[TEV_INPUT_A] = true;
  Start(1217);
  ASSERT_NE(Window().Modes().Transparent(), nullptr) << "it goes on to pick its own";
  EXPECT_FALSE(Window().Input().InputLocks().perpendicularReference);
  EXPECT_FALSE(Window().Input().InputLocks().locked[TEV_INPUT_A]);
  // The drawing is empty, so the click picks no object and gives the first of two points. The
  // repeated click is refused and the first point stays.
  Play("m 10 40; l 10 40; l 10 40");
  EXPECT_EQ(prompts_.back(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  Play("m 20 30; l 20 30");  // world (10, 10) to (20, 20)
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_TRUE(Window().Input().InputLocks().parallelReference);
  // The direction from (10, 10) to (20, 20) is 45 degrees, and a parallel reference locks it as it
  // is, without the 90 a perpendicular one adds.
  EXPECT_NEAR(Window().Input().InputLocks().value[TEV_INPUT_A], 45, 1e-9);
}

TEST_F(TransparentModesTest, CancellingAReferenceSwitchesBothOffAndLeavesTheAngleLock) {
  Ready().Input().InputLocks().parallelReference = true;
  Window().Input().InputLocks().locked[TEV_INPUT_A] = true;
  Start(1216);
  // The click on an empty spot gives the first point, and the right click cancels while the second
  // is awaited. Neither the parallel reference set before nor the perpendicular one asked for is
  // left.
  Play("m 10 40; l 10 40; m 20 30; r 20 30");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_FALSE(Window().Input().InputLocks().parallelReference);
  EXPECT_FALSE(Window().Input().InputLocks().perpendicularReference);
}

// Local point.

TEST_F(TransparentModesTest, TheLocalPointMovesTheOriginAndGivesBackTheReference) {
  TwoPointMode& line = RunLineWithOnePoint();
  TevInputLocks& locks = Window().Input().InputLocks();
  // Set after the line's own click, since a command's clicks reset locks. The mode puts this state
  // aside when it starts and has to bring it back when it ends.
  locks.perpendicularReference = true;
  locks.locked[TEV_INPUT_A] = true;
  locks.value[TEV_INPUT_A] = 30;
  Start(1124);
  EXPECT_EQ(prompts_.back(), "Lokal koordinat sisteminin orijin noktasını belirleyin.");
  EXPECT_EQ(locks.LockedCount(), 0) << "the origin is given free";
  EXPECT_FALSE(locks.perpendicularReference);

  // Drops what was drawn so far, so that the two inverted lines counted at the end are the cross
  // alone.
  canvas_.Clear();
  Play("m 40 30; l 40 30");  // world (40, 20)
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Main(), &line);
  EXPECT_EQ(line.pointCount, 1);
  EXPECT_EQ(Window().Input().ReferencePoint().x, 40);
  EXPECT_EQ(Window().Input().ReferencePoint().y, 20);
  // The reference and its angle come back; the click released the rest.
  EXPECT_TRUE(locks.perpendicularReference);
  EXPECT_TRUE(locks.locked[TEV_INPUT_A]);
  EXPECT_EQ(locks.value[TEV_INPUT_A], 30);
  EXPECT_TRUE(locks.localX && locks.localY) << "local coordinates on";
  EXPECT_FALSE(Window().Input().AwaitingFirstPoint());
  EXPECT_EQ(InvertedLines().size(), 2u) << "a cross marks the origin";
}

TEST_F(TransparentModesTest, ACancelledLocalPointGivesBackTheReferenceWithLocalCoordinatesOff) {
  TevInputLocks& locks = Ready().Input().InputLocks();
  locks.parallelReference = true;
  locks.locked[TEV_INPUT_A] = true;
  // Local coordinates are on beforehand, so the check below shows that cancelling turns them off
  // rather than giving back their old state, unlike the reference and its angle.
  locks.localX = locks.localY = true;
  GeoPoint2 reference = Window().Input().ReferencePoint();
  Start(1124);
  Play("r 40 30");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_TRUE(locks.parallelReference);
  EXPECT_TRUE(locks.locked[TEV_INPUT_A]);
  EXPECT_FALSE(locks.localX || locks.localY);
  EXPECT_EQ(Window().Input().ReferencePoint().x, reference.x);
}

// Node selection.

namespace {

// Gives the nodes in list order. The pointers still belong to the drawing, and the tests count on
// index 0 being a node of the first line added.
std::vector<TEV_NODE*> NodesOf(TevDrawing& drawing) {
  std::vector<TEV_NODE*> nodes;
  for (TevListNode* n = drawing.Nodes()->head; n; n = n->next) nodes.push_back(static_cast<TEV_NODE*>(n->item));
  return nodes;
}

}  // namespace

TEST_F(TransparentModesTest, ABoxTogglesTheNodesInsideAndCountsThem) {
  AddLine(10, 10, 20, 10);
  AddLine(20, 10, 30, 10);  // nodes at x 10, 20 and 30
  AddLine(70, 40, 80, 40);  // outside the box
  std::vector<TEV_NODE*> nodes = NodesOf(drawing_);
  // Three lines have six ends, but the first two share the node at (20, 10), which leaves five.
  ASSERT_EQ(nodes.size(), 5u);
  TwoPointMode& line = RunLineWithOnePoint();
  line.familyCommand = 1088;
  // Selected before the mode starts, so the box has one node to switch off as well as two to
  // switch on.
  nodes[0]->Select(Window().Output());
  nodes[0]->SavePosition();
  Start(1211);
  EXPECT_EQ(prompts_.back(), "Düğüm noktalarını seçin.");
  EXPECT_EQ(Window().Modes().Transparent()->familyCommand, 1088) << "the command's family";
  Window().Aids().lockToNodes = 0;  // the corners stay where they are clicked
  Play("m 2 30; l 2 30; m 36 48; l 36 48");  // world (2, 20) to (36, 2)
  EXPECT_EQ(prompts_.back(), "3 düğüm noktası bulundu.");
  int selected = 0;
  for (TEV_NODE* node : nodes) selected += node->selected ? 1 : 0;
  // The box holds the nodes at x 10, 20 and 30. The first was selected and goes off, the other two
  // go on: three found, two selected.
  EXPECT_EQ(selected, 2) << "two selected, the one selected before unhighlighted";
  EXPECT_FALSE(nodes[0]->selected);
  ASSERT_NE(Window().Modes().Transparent(), nullptr) << "more nodes may follow";

  // A right click gives the command its nodes and the mode's point.
  Play("m 60 20; r 60 20");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  EXPECT_EQ(Window().Modes().Main(), &line);
  // Counted again after the mode has ended, because its end must not clear the selection the
  // command is about to use.
  int kept = 0;
  for (TEV_NODE* node : nodes) kept += node->selected ? 1 : 0;
  EXPECT_EQ(kept, 2);
}

TEST_F(TransparentModesTest, ARightClickWhileDrawingTheBoxDropsTheNodes) {
  AddLine(10, 10, 20, 10);
  std::vector<TEV_NODE*> nodes = NodesOf(drawing_);
  Ready();
  nodes[0]->Select(Window().Output());
  Start(1211);
  // The first click, at world (40, 5), is away from both nodes and starts a box. A right click at
  // this stage also drops the node selected before the mode began, while one with no box open
  // keeps the selection.
  Play("m 40 45; l 40 45; m 60 30; r 60 30");
  EXPECT_EQ(Window().Modes().Transparent(), nullptr);
  for (TEV_NODE* node : nodes) EXPECT_FALSE(node->selected);
}
