// The drawing window without a widget: painting onto a recording canvas,
// the zoom stack with its prompts and undo steps, the extents, the nodes
// and the layer of the lines drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/dxf_document.h"
#include "core/messages.h"
#include "model/entity.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "platform/dialog_window.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/view_test_support.h"
#include "view/drawing_extents.h"

namespace {

using Kind = TevRecordingCanvas::PenKind;

// Counts by exact screen colour, so callers must pass a colour through ScreenColor before
// comparing it with what was painted.
int CountLines(const TevRecordingCanvas& canvas, TevColor color) {
  return static_cast<int>(std::count_if(canvas.PenShapes().begin(), canvas.PenShapes().end(),
                                        [&](const auto& s) { return s.kind == Kind::Line && s.pen.color == color; }));
}

class GraphWindowTest : public ViewTest {};

}  // namespace

// The view is 50 pixels high at one pixel a metre, so a drawing y becomes 50 - y on the canvas:
// the line from (10, 10) to (40, 10) is painted at y 40, and the point (10, 40) lands at y 10.
TEST_F(GraphWindowTest, APaintDrawsTheEntitiesOfTheView) {
  AddLine(10, 10, 40, 10);
  AddLine(10, 10, 10, 40);
  AddLine(500, 500, 600, 600);  // far outside the limits
  CTevGraphWindow& w = Window();
  TevRecordingCanvas canvas;
  w.Paint(canvas);
  EXPECT_TRUE(w.Painted());
  std::vector<TevRecordingCanvas::PenShape> lines;
  for (const auto& s : canvas.PenShapes())
    if (s.kind == Kind::Line && s.pen.color == TevScreenOutput::ScreenColor(kLineColor)) lines.push_back(s);
  ASSERT_EQ(lines.size(), 2u) << "the line beyond the view is not drawn";
  EXPECT_EQ(lines[0].points, (std::vector<TevPoint>{{10, 40}, {40, 40}})) << "y grows downwards";
  EXPECT_EQ(lines[1].points, (std::vector<TevPoint>{{10, 40}, {10, 10}}));
  ASSERT_FALSE(canvas.Shapes().empty());
  EXPECT_EQ(canvas.Shapes().front().kind, TevRecordingCanvas::ShapeKind::Fill) << "the background first";
}

TEST_F(GraphWindowTest, TheGridShowsAtThreePixelsAndNotAtTwo) {
  CTevGraphWindow& w = Window();
  w.Aids().gridOn = 1;
  TevColor grid = TevScreenOutput::ScreenColor(w.Aids().gridColor);
  struct Case { double spacing; int lines; };
  // 100 x 50 pixels at one pixel a metre: lines at 0, 3, ... 99 and 0 ... 48.
  for (Case c : {Case{3, 34 + 17}, Case{2, 0}, Case{1, 0}, Case{10, 11 + 6}}) {
    w.Aids().gridX = w.Aids().gridY = c.spacing;
    TevRecordingCanvas canvas;
    w.Paint(canvas);
    EXPECT_EQ(CountLines(canvas, grid), c.lines) << "spacing " << c.spacing;
  }
}

// Two zooms allow two steps back, first to the earlier zoom and then to the limits. Neither gives
// a prompt; only the third call, with nothing left to return to, fails and says so.
TEST_F(GraphWindowTest, ZoomPreviousStepsBackAndThenSaysSo) {
  CTevGraphWindow& w = Window();
  GeoBox limits = w.Screen().VisibleRect();
  ASSERT_TRUE(w.Viewport().ZoomWindow(10, 10, 50, 30));
  // Read back from the screen, so the test compares with the view actually shown and not with the
  // corners asked for.
  GeoBox first = w.Screen().VisibleRect();
  ASSERT_TRUE(w.Viewport().ZoomWindow(20, 15, 30, 20));
  EXPECT_TRUE(w.Viewport().ZoomPrevious());
  EXPECT_NEAR(w.Screen().VisibleRect().x1, first.x1, 1e-9);
  EXPECT_TRUE(w.Viewport().ZoomPrevious());
  EXPECT_NEAR(w.Screen().VisibleRect().x2, limits.x2, 1e-9);
  EXPECT_TRUE(prompts_.empty());
  EXPECT_FALSE(w.Viewport().ZoomPrevious());
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_.back(), "Daha geri gidilemiyor.");
}

TEST_F(GraphWindowTest, AZoomIsAnUndoStep) {
  CTevGraphWindow& w = Window();
  GeoBox limits = w.Screen().VisibleRect();
  // The last argument asks for the undo step; the zooms of the previous test leave it out.
  ASSERT_TRUE(w.Viewport().ZoomWindow(10, 10, 20, 15, true));
  GeoBox zoomed = w.Screen().VisibleRect();
  TevUndoList& undo = drawing_.UndoList();
  ASSERT_EQ(undo.Size(), 1);
  undo.Undo();
  EXPECT_NEAR(w.Screen().VisibleRect().x1, limits.x1, 1e-9);
  EXPECT_EQ(prompts_.back(), "Zoom geri alındı.");
  undo.Redo();
  EXPECT_NEAR(w.Screen().VisibleRect().x1, zoomed.x1, 1e-9);
  EXPECT_EQ(prompts_.back(), "Zoom ileri alındı.");
  // One zoom, undone and redone, ends with two entries; a redo that added a view which the undo
  // had not removed would leave more.
  EXPECT_EQ(w.Viewport().Transform().ZoomStack().size(), 2u);
}

// With nothing to measure the minimum stays far above the maximum, which is how an empty drawing
// can be told from a small one. The division by 1e200 brings the values near 1, where the
// tolerance of 1e-4 means something.
TEST_F(GraphWindowTest, AnEmptyDrawingHasInvertedExtentsAboutZero) {
  CTevGraphWindow& w = Window();
  TevComputeExtents(w.Drawing());
  const DxfHeader* h = drawing_.Document()->header;
  EXPECT_NEAR(h->extentsMax.x / 1e200, -1.7051, 1e-4);
  EXPECT_NEAR(h->extentsMin.y / 1e200, 1.7051, 1e-4);

  AddLine(0, 0, 10, 4);
  TevComputeExtents(w.Drawing());
  // The box 0 to 10 has centre 5 and half width 5, so its right edge moves to 10.015. In y, 0 to 4
  // gives centre 2 and half height 2, and the lower edge moves to -0.006.
  EXPECT_NEAR(h->extentsMax.x, 5 + 1.003 * 5, 1e-12) << "widened about the centre";
  EXPECT_NEAR(h->extentsMin.y, 2 - 1.003 * 2, 1e-12);
}

TEST_F(GraphWindowTest, NodesShowOnlyWhileAMetreIsMoreThanEightPixels) {
  AddLine(10, 10, 20, 10);
  CTevGraphWindow& w = Window();
  w.Aids().showNodes = 1;
  w.Aids().gridOn = 0;  // no origin marker
  // Each call paints onto a fresh canvas, so the counts do not add up from one zoom to the next.
  auto markers = [&w] {
    TevRecordingCanvas canvas;
    w.Paint(canvas);
    return std::count_if(canvas.PenShapes().begin(), canvas.PenShapes().end(),
                         [](const auto& s) { return s.kind == Kind::Polyline; });
  };
  EXPECT_EQ(markers(), 0) << "one pixel a metre";
  // A window 100/9 m wide across 100 pixels gives nine pixels a metre. It spans x 10 to about 21.1
  // and y 5 to about 10.6, so both ends of the line are in view and two markers are due.
  ASSERT_TRUE(w.Viewport().ZoomWindow(10, 5, 10 + 100.0 / 9, 5 + 50.0 / 9));  // nine pixels a metre
  EXPECT_EQ(markers(), 2);
  ASSERT_TRUE(w.Viewport().ZoomPrevious());
  // 100/8 m across the same 100 pixels gives exactly eight, which shows that the limit itself is
  // excluded. Both nodes are still in view, so the scale alone hides them.
  ASSERT_TRUE(w.Viewport().ZoomWindow(10, 5, 10 + 100.0 / 8, 5 + 50.0 / 8));
  EXPECT_EQ(markers(), 0) << "eight is not enough";
}

// One line is moved from layer to layer between paints. Layer 3 is switched off and hides it;
// layer 0 was left alone and shows it.
TEST_F(GraphWindowTest, TheDrawingLayerDecidesWhetherALineShows) {
  CTevGraphWindow& w = Window();
  drawing_.Layers().SetOn(3, false);
  TEV_LINE_ENTITY* line = AddLine(5, 5, 30, 5);
  struct Case { int layer; int lines; };
  // -1 asks for no layer test and never indexes the table.
  for (Case c : {Case{3, 0}, Case{-1, 1}, Case{0, 1}}) {
    line->layer = c.layer;
    TevRecordingCanvas canvas;
    w.Paint(canvas);
    EXPECT_EQ(CountLines(canvas, TevScreenOutput::ScreenColor(kLineColor)), c.lines) << "layer " << c.layer;
  }
}

TEST_F(GraphWindowTest, TheContourAndBorderShowOnlyInAStoryWindow) {
  // The contour spans 10 to 30 both ways and the border 6 to 34, so all eight sides fit into the
  // 100 by 50 view and none is lost to clipping.
  drawing_.Contour() = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  drawing_.UpdateBorderRectangle();  // 4 m around it: all in view
  CTevGraphWindow& story = Window();
  story.Aids().contourShown = 1;
  story.Aids().axisBorderShown = 1;
  TevColor border = TevScreenOutput::ScreenColor(story.Aids().borderColor);
  TevRecordingCanvas canvas;
  story.Paint(canvas);
  EXPECT_EQ(CountLines(canvas, border), 8) << "four sides each";

  CTevGraphWindow general;
  // Gives this window the same 100 by 50 pixels as the fixture's window.
  general.Viewport().Resize(100, 50);
  general.Aids().contourShown = 1;
  general.Aids().axisBorderShown = 1;
  TevRecordingCanvas plain;
  general.Paint(plain);
  EXPECT_EQ(CountLines(plain, border), 0);
  EXPECT_FALSE(general.Document().IsStory());
}

// A scroll changes the view at once, but painting is held back until TEV_SB_ENDSCROLL, so a paint
// in between must leave the canvas untouched. Ten line steps of half a metre lower the view by 5
// m.
TEST_F(GraphWindowTest, ScrollingPansAndLeavesPaintingToTheEnd) {
  AddLine(10, 10, 40, 10);
  CTevGraphWindow& w = Window();
  GeoBox before = w.Screen().VisibleRect();
  for (int i = 0; i < 10; ++i) w.Input().OnVScroll(TEV_SB_LINEDOWN, 0);
  TevRecordingCanvas during;
  w.Paint(during);
  EXPECT_TRUE(during.PenShapes().empty() && during.Shapes().empty()) << "the moved pixels stay until the end";
  w.Input().OnVScroll(TEV_SB_ENDSCROLL, 0);
  EXPECT_NEAR(before.y1 - w.Screen().VisibleRect().y1, 5.0, 1e-9) << "half a metre a step";
  // Thumb position 54 lies four steps from the middle position of 50, and four half metres make
  // the 2 m expected.
  w.Input().OnHScroll(TEV_SB_THUMBTRACK, 54);
  w.Input().OnHScroll(TEV_SB_ENDSCROLL, 0);
  EXPECT_NEAR(w.Screen().VisibleRect().x1 - before.x1, 2.0, 1e-9);
  TevRecordingCanvas after;
  w.Paint(after);
  // The view now spans x 2 to 102 and y -5 to 45, so the line is still inside it and must appear
  // once.
  EXPECT_EQ(CountLines(after, TevScreenOutput::ScreenColor(kLineColor)), 1);
  ASSERT_TRUE(w.Viewport().ZoomWindow(0, 0, 50, 25));
  EXPECT_EQ(w.Viewport().Transform().VerticalPosition(), 50) << "a zoom puts the bars back";
}

TEST_F(GraphWindowTest, EntitiesPaintPassByPassAndAChangedPassIsSeenByTheNextPaint) {
  // Three lines in list order, told apart by colour.
  std::vector<TEV_LINE_ENTITY*> lines = {AddLine(10, 10, 20, 10), AddLine(10, 20, 20, 20), AddLine(10, 30, 20, 30)};
  const int colors[] = {11, 12, 13};
  for (int i = 0; i < 3; ++i) lines[i]->color = colors[i];
  lines[0]->drawPass = 2;
  lines[1]->drawPass = 0;
  lines[2]->drawPass = 1;
  CTevGraphWindow& w = Window();
  auto painted = [&] {
    TevRecordingCanvas canvas;
    w.Paint(canvas);
    std::vector<int> order;
    // Turns each painted line back into its index by colour, so the result lists the entities in
    // the order they were painted.
    for (const auto& s : canvas.PenShapes())
      for (int i = 0; i < 3; ++i)
        if (s.kind == Kind::Line && s.pen.color == TevScreenOutput::ScreenColor(colors[i])) order.push_back(i);
    return order;
  };
  EXPECT_EQ(painted(), (std::vector<int>{1, 2, 0}));
  lines[2]->drawPass = 2;  // nothing else told of it
  // The order of this paint is not checked; the one after it must show the new pass.
  painted();
  EXPECT_EQ(painted(), (std::vector<int>{1, 0, 2}));
}
