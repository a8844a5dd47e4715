// Zoom and pan run over the current command: the command gets back its
// points untouched, the view changes as asked, and each change is one
// undo step (or none, where nothing changed).
#include "view/zoom_modes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/drawing.h"
#include "model/undo_list.h"
#include "tests/view/mode_test_support.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/transparent_modes.h"

namespace {

class ZoomModesTest : public ModeTest {
 protected:
  // Start creates modes by command number, so the transparent ones have to be registered before a
  // test body runs.
  ZoomModesTest() { TevRegisterTransparentModes(); }

  // Starts the command's mode as the frame would.
  void Start(int command) {
    std::unique_ptr<TEV_BASE_MODE> mode = TevCreateCommandMode(command, Ready());
    // A failed ASSERT leaves this helper but not the test that called it; here it keeps a null
    // mode from being started.
    ASSERT_NE(mode, nullptr) << command;
    Ready().StartMode(std::move(mode));
  }
  // A command running with one point given, as the mode under the zoom.
  TwoPointMode& RunLineWithOnePoint() {
    auto line = std::make_unique<TwoPointMode>(&Ready());
    line->commandId = 1002;
    // Taken before the pointer is moved away. The reference is good for as long as the window
    // keeps the mode.
    TwoPointMode& mode = *line;
    Ready().StartMode(std::move(line));
    // Pixel y runs down from 50, so the click at (10, 40) gives the world point (10, 10).
    Play("m 10 40; l 10 40; m 20 30");
    EXPECT_EQ(mode.pointCount, 1);
    return mode;
  }
  int UndoSize() { return Window().Drawing().UndoList().Size(); }
  GeoBox Visible() { return Window().VisibleRect(); }
};

void ExpectBox(const GeoBox& box, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(box.x1, x1, 1e-6);
  EXPECT_NEAR(box.y1, y1, 1e-6);
  EXPECT_NEAR(box.x2, x2, 1e-6);
  EXPECT_NEAR(box.y2, y2, 1e-6);
}

}  // namespace

TEST_F(ZoomModesTest, AZoomWindowOverALineGivesTheLineBackWithItsFirstPoint) {
  TwoPointMode& line = RunLineWithOnePoint();
  // A copy, so that the checks below compare with the value from before the zoom and not with the
  // mode's own member.
  const GeoPoint2 first = line.first;
  Start(1007);
  ASSERT_NE(Window().TransparentMode(), nullptr);
  EXPECT_EQ(Window().TransparentMode()->name, "@ZOOM WINDOW");
  EXPECT_EQ(Window().TransparentMode()->commandId, 1007);
  EXPECT_EQ(Window().MainMode(), &line) << "the line keeps running under the zoom";
  EXPECT_EQ(Window().LastCommand(), 1002) << "a transparent mode is never the one repeated";

  // The ratios are 100 / 20 = 5 and 50 / 20 = 2.5. The smaller one wins, so the view becomes 40 x
  // 20 m around (50, 20).
  Play("m 40 40; l 40 40; m 60 20; l 60 20");  // world (40, 10) to (60, 30)
  EXPECT_EQ(Window().TransparentMode(), nullptr);
  EXPECT_EQ(Window().MainMode(), &line);
  EXPECT_EQ(line.pointCount, 1);
  EXPECT_EQ(line.first.x, first.x);
  EXPECT_EQ(line.first.y, first.y);
  EXPECT_TRUE(line.made.empty()) << "the zoom's clicks never reach the line";
  // The window 20 x 20 shows whole and centred in a 2:1 client area.
  ExpectBox(Visible(), 30, 10, 70, 30);
  EXPECT_EQ(UndoSize(), 1);

  // The line goes on where it was: its next click ends the segment.
  Play("m 50 25; l 50 25");
  // One click completes the segment, which shows that the line kept its count of one point through
  // the zoom.
  ASSERT_EQ(line.made.size(), 1u);
  EXPECT_EQ(line.made[0].p1.x, first.x);
  EXPECT_EQ(line.made[0].p1.y, first.y);
}

TEST_F(ZoomModesTest, AZoomWindowNeedsTwoDifferentCorners) {
  Start(1007);
  // The second click repeats the first corner; it is refused with a prompt, and the mode stays
  // with that corner held.
  Play("m 40 40; l 40 40; l 40 40");
  EXPECT_EQ(prompts_.back(), "Başlangıç ve bitiş noktaları aynı olamaz !");
  ASSERT_NE(Window().TransparentMode(), nullptr) << "it waits for another corner";
  EXPECT_EQ(UndoSize(), 0);
  // Corners that differ only in y are a window.
  Play("m 40 20; l 40 20");
  EXPECT_EQ(Window().TransparentMode(), nullptr);
  EXPECT_EQ(UndoSize(), 1);
  // Pixels 40 and 20 are world y 10 and 30. With no width to go by, the height of 20 alone sets
  // the zoom, so exactly y 10 to 30 is shown.
  GeoBox shown = Visible();
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 20, 1e-6);
  EXPECT_NEAR(shown.y2 - shown.y1, 20, 1e-6);
}

TEST_F(ZoomModesTest, ARightClickCancelsTheZoomWithoutChangingTheView) {
  TwoPointMode& line = RunLineWithOnePoint();
  GeoBox before = Visible();
  Start(1007);
  // The right click comes when one corner is already given, so the zoom has a point to drop but
  // has not touched the view.
  Play("m 40 40; l 40 40; m 60 20; r 60 20");
  EXPECT_EQ(Window().TransparentMode(), nullptr);
  EXPECT_EQ(Window().MainMode(), &line);
  EXPECT_EQ(line.pointCount, 1);
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);
}

TEST_F(ZoomModesTest, ZoomAllGoesBackToTheFirstViewWithoutAnUndoStep) {
  GeoBox first = Ready().VisibleRect();
  Start(1010);
  EXPECT_EQ(Window().TransparentMode(), nullptr) << "done within its start";
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);

  // Zooms made on the window itself, without a mode, add no undo steps, so the count of 0 below
  // speaks for command 1010 alone.
  Window().ZoomWindow(10, 10, 20, 20);
  Window().ZoomWindow(12, 12, 14, 14);
  Start(1010);
  // Both zooms are gone in one go and only the base entry is left.
  EXPECT_EQ(Window().Transform().ZoomStack().size(), 1u);
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);
  EXPECT_EQ(UndoSize(), 0);
  EXPECT_EQ(Window().Transform().HorizontalPosition(), TEV_SCROLL_CENTRE);
}

TEST_F(ZoomModesTest, ZoomPreviousStepsBackAndCanBeUndone) {
  GeoBox first = Ready().VisibleRect();
  // At the base view there is nothing to go back to: the user gets a prompt and the undo list
  // stays empty.
  Start(1009);
  EXPECT_EQ(prompts_.back(), "Daha geri gidilemiyor.");
  EXPECT_EQ(UndoSize(), 0);

  Window().ZoomWindow(40, 10, 60, 30);
  GeoBox zoomed = Visible();
  Start(1009);
  ExpectBox(Visible(), first.x1, first.y1, first.x2, first.y2);
  // The one step belongs to the step back, not to the zoom before it, so undoing it returns to the
  // zoomed view.
  ASSERT_EQ(UndoSize(), 1);
  Window().Undo();
  ExpectBox(Visible(), zoomed.x1, zoomed.y1, zoomed.x2, zoomed.y2);
}

TEST_F(ZoomModesTest, ZoomExtentsFramesTheDrawingWithAMarginFromItsWidth) {
  Start(1008);
  EXPECT_EQ(prompts_.back(), "Sınırlar tanımlı değil.") << "an empty drawing";
  EXPECT_EQ(UndoSize(), 0);

  // Extents of zero width are not framed even though they have a height; the view and the undo
  // list stay as they were.
  AddLine(20, 10, 20, 30);  // one vertical line: no width to show
  GeoBox before = Visible();
  Start(1008);
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);

  // Together the two lines span x 20 to 60 and y 10 to 30, centred on (40, 20).
  AddLine(20, 10, 60, 10);
  Start(1008);
  EXPECT_EQ(UndoSize(), 1);
  // Extents widened by 1.003, then 2.5% of the width on every side; in
  // the 2:1 client area the height decides.
  double m = 0.025 * 40 * 1.003;
  // With m = 1.003 the frame is about 42.13 x 22.07 m. The ratios are about 2.37 across and 2.27
  // up, so the height fills the client area and the width has room to spare.
  GeoBox shown = Visible();
  EXPECT_NEAR((shown.x1 + shown.x2) / 2, 40, 1e-6);
  EXPECT_NEAR((shown.y1 + shown.y2) / 2, 20, 1e-6);
  EXPECT_NEAR(shown.y2 - shown.y1, 20 * 1.003 + 2 * m, 1e-6);
}

TEST_F(ZoomModesTest, APanMovesThePointUnderTheFirstClickUnderTheSecond) {
  TwoPointMode& line = RunLineWithOnePoint();
  GeoBox before = Visible();
  Start(1011);
  Play("m 30 20; l 30 20; m 50 30; l 50 30");  // world (30, 30) to (50, 20)
  EXPECT_EQ(Window().TransparentMode(), nullptr);
  EXPECT_EQ(Window().MainMode(), &line);
  EXPECT_EQ(line.pointCount, 1);
  // The contents move by (20, -10), so the visible box moves by the opposite, (-20, +10), and
  // keeps its size.
  ExpectBox(Visible(), before.x1 - 20, before.y1 + 10, before.x2 - 20, before.y2 + 10);
  double x, y;
  Window().ScreenToWorld(50, 30, &x, &y);
  EXPECT_NEAR(x, 30, 1e-6);
  EXPECT_NEAR(y, 30, 1e-6);

  // One undo step of three actions brings the view back.
  EXPECT_EQ(UndoSize(), 3);
  // The list's size counts actions, not steps, so one Undo takes back all three.
  Window().Undo();
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(prompts_.back(), "Kaydırma geri alındı.");
}

TEST_F(ZoomModesTest, APanOfOnePointChangesNothing) {
  GeoBox before = Ready().VisibleRect();
  Start(1011);
  // The second click falls on the first. Unlike the zoom window, which waits for another corner,
  // the pan ends here.
  Play("m 30 20; l 30 20; l 30 20");
  EXPECT_EQ(Window().TransparentMode(), nullptr) << "finished all the same";
  ExpectBox(Visible(), before.x1, before.y1, before.x2, before.y2);
  EXPECT_EQ(UndoSize(), 0);
  EXPECT_EQ(Window().Transform().ZoomStack().size(), 1u);
}

TEST_F(ZoomModesTest, ASecondTransparentCommandEndsTheFirst) {
  TwoPointMode& line = RunLineWithOnePoint();
  Start(1007);
  // The zoom is left with one corner given, so the next command meets it half done.
  Play("m 40 40; l 40 40; m 50 30");
  Start(1011);
  ASSERT_NE(Window().TransparentMode(), nullptr);
  EXPECT_EQ(Window().TransparentMode()->name, "@PAN");
  EXPECT_EQ(Window().MainMode(), &line);
  EXPECT_EQ(UndoSize(), 0) << "the zoom ended without zooming";
}
