// The paint batch: what waits is drawn fills first, then lines, then
// texts, each group once and in the order first used; and the window
// batches only between BeginBatch and EndBatch.
#include "view/paint_batch.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"

namespace {

const TevPen kRed{TEV_PEN_SOLID, 1, 0xFF0000}, kBlue{TEV_PEN_SOLID, 1, 0x0000FF};
const TevPoint kTriangle[] = {{0, 0}, {10, 0}, {0, 10}};

TEST(PaintBatchTest, EachGroupIsDrawnOnceFillsUnderLinesUnderTexts) {
  TevPaintBatch batch;
  const TevMonoPattern& a = *TevHatchPattern(25002);
  const TevMonoPattern& b = *TevHatchPattern(25047);
  batch.Lines(kRed).push_back({0, 0, 5, 5});
  batch.AddFill(kTriangle, 3, a, 1, 2);
  batch.AddText(3, 4, "A1", {}, 7, 0);
  batch.Lines(kBlue).push_back({1, 1, 6, 6});
  batch.AddFill(kTriangle, 3, b, 1, 2);
  batch.AddFill(kTriangle, 3, a, 1, 2);
  batch.Lines(kRed).push_back({2, 2, 7, 7});
  batch.AddFill(kTriangle, 3, a, 1, 3);  // the same pattern in other colours is a group of its own
  TevRecordingCanvas canvas;
  batch.Flush(canvas, true);

  const std::vector<TevRecordingCanvas::Batch>& drawn = canvas.Batches();
  ASSERT_EQ(drawn.size(), 5u);
  struct Expected {
    bool fills;
    int count, pattern;
    TevColor back;
    TevPen pen;
  } expected[] = {{true, 2, 25002, 2, {}}, {true, 1, 25047, 2, {}}, {true, 1, 25002, 3, {}},
                  {false, 2, 0, 0, kRed},  {false, 1, 0, 0, kBlue}};
  for (size_t i = 0; i < drawn.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(drawn[i].fills, expected[i].fills);
    EXPECT_EQ(drawn[i].count, expected[i].count);
    if (expected[i].fills) {
      EXPECT_EQ(drawn[i].pattern, expected[i].pattern);
      EXPECT_EQ(drawn[i].back, expected[i].back);
    } else {
      EXPECT_EQ(drawn[i].pen, expected[i].pen);
    }
  }
  ASSERT_EQ(canvas.Texts().size(), 1u);
  EXPECT_EQ(canvas.Texts()[0].text, "A1");
  EXPECT_EQ(canvas.PenShapes()[1].points[0], (TevPoint{2, 2})) << "a group keeps its lines in order";

  canvas.Clear();
  batch.Flush(canvas, true);
  EXPECT_TRUE(canvas.Batches().empty()) << "a flush empties the batch";
  EXPECT_TRUE(canvas.Texts().empty());
  EXPECT_TRUE(batch.Empty());
}

TEST(PaintBatchTest, GroupsQueueAgainAfterAFlushInTheirNewOrder) {
  TevPaintBatch batch;
  TevRecordingCanvas canvas;
  batch.Lines(kRed).push_back({0, 0, 1, 1});
  batch.Lines(kBlue).push_back({0, 0, 1, 1});
  batch.Flush(canvas, true);
  canvas.Clear();
  batch.Lines(kBlue).push_back({0, 0, 1, 1});
  batch.Lines(kRed).push_back({0, 0, 1, 1});
  batch.Flush(canvas, true);
  ASSERT_EQ(canvas.Batches().size(), 2u);
  EXPECT_EQ(canvas.Batches()[0].pen, kBlue);
  EXPECT_EQ(canvas.Batches()[1].pen, kRed);
}

// A pen's circles come between its lines where they were drawn, and the
// lines on either side reach the canvas in calls of their own: the canvas
// carries a line's direction into the next line of the same call, so one
// call for the whole group would move pixels where a stair's arrow turns
// back from its walking line.
TEST(PaintBatchTest, CirclesSplitTheLinesOfTheirPenIntoTheRunsDrawnBetweenThem) {
  TevPaintBatch batch;
  batch.Lines(kRed).push_back({10, 0, 10, 50});  // a walking line down to its end
  batch.AddEllipse(kRed, {9, -1, 11, 1});         // the ring at its start
  batch.Lines(kRed).push_back({10, 50, 8, 46});  // the arrow, back up from the end
  batch.Lines(kRed).push_back({10, 50, 12, 46});
  batch.Lines(kBlue).push_back({0, 20, 20, 20});
  batch.AddEllipse(kRed, {19, 59, 21, 61});       // a second ring after the arrow
  TevRecordingCanvas canvas;
  batch.Flush(canvas, true);

  using Kind = TevRecordingCanvas::PenKind;
  const struct {
    Kind kind;
    TevPoint first;
    TevColor color;
  } expected[] = {{Kind::Line, {10, 0}, kRed.color},   {Kind::Ellipse, {9, -1}, kRed.color},
                  {Kind::Line, {10, 50}, kRed.color},  {Kind::Line, {10, 50}, kRed.color},
                  {Kind::Ellipse, {19, 59}, kRed.color}, {Kind::Line, {0, 20}, kBlue.color}};
  const std::vector<TevRecordingCanvas::PenShape>& shapes = canvas.PenShapes();
  ASSERT_EQ(shapes.size(), std::size(expected));
  for (size_t i = 0; i < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shapes[i].kind, expected[i].kind);
    EXPECT_EQ(shapes[i].points[0], expected[i].first);
    EXPECT_EQ(shapes[i].pen.color, expected[i].color);
  }
  std::vector<int> runs;
  for (const TevRecordingCanvas::Batch& b : canvas.Batches()) runs.push_back(b.count);
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 1})) << "the walking line and its arrow in calls of their own";
  EXPECT_TRUE(shapes[1].brush.hollow) << "the rings are not filled";
}

TEST(PaintBatchTest, WithoutSetPensTheLinesTakeTheCanvasPen) {
  TevPaintBatch batch;
  TevRecordingCanvas canvas;
  canvas.SetPen(kBlue);
  batch.Lines(kRed).push_back({0, 0, 1, 1});
  batch.Flush(canvas, false);
  ASSERT_EQ(canvas.Batches().size(), 1u);
  EXPECT_EQ(canvas.Batches()[0].pen, kBlue);
}

// The window draws a line, a fill over it, a line of the first pen again
// and one of a second pen: outside a batch in that order, one batch each;
// inside one, the fill first and a batch per pen.
class WindowBatchTest : public ViewTest {
 protected:
  WindowBatchTest() {
    host_.canvas = &canvas_;
    Window().AttachHost(&host_);
  }
  ~WindowBatchTest() override { Window().AttachHost(nullptr); }

  void Draw(bool batched) {
    TevScreenOutput& w = Window().Screen();
    const GeoPoint2 square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    w.BeginDraw();
    if (batched) w.BeginBatch();
    w.SelectPen(3);
    w.DrawWorldLine(0, 0, 30, 30);
    w.FillHatchPolygon(square, 4, {25002, 1, 2, -1});
    w.SelectPen(4);
    w.DrawWorldLine(0, 30, 30, 0);
    w.SelectPen(3);
    w.DrawWorldLine(5, 0, 5, 30);
    if (batched) w.EndBatch();
    w.EndDraw();
  }
  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const TevRecordingCanvas::Batch& b : canvas_.Batches())
      kinds.push_back(b.fills ? "fill" : b.pen.color == TevScreenOutput::ScreenColor(3) ? "pen 3" : "pen 4");
    return kinds;
  }

  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
};

TEST_F(WindowBatchTest, OutsideABatchEverythingReachesTheCanvasInTheOrderDrawn) {
  Draw(false);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"pen 3", "fill", "pen 4", "pen 3"}));
}

TEST_F(WindowBatchTest, InsideABatchFillsGoFirstAndEachPenOnce) {
  Draw(true);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"fill", "pen 3", "pen 4"}));
  EXPECT_EQ(canvas_.Batches()[1].count, 2);
}

TEST_F(WindowBatchTest, AChangeOfRasterOperationPutsTheBatchOnTheCanvas) {
  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  w.BeginBatch();
  w.SelectPen(3);
  w.DrawWorldLine(0, 0, 30, 30);
  w.SetRasterMode(TEV_ROP_INVERT);
  EXPECT_EQ(canvas_.Batches().size(), 1u) << "the rubber band is drawn over what came before";
  EXPECT_EQ(canvas_.PenShapes().back().rop, TEV_ROP_COPY);
  w.DrawWorldLine(0, 30, 30, 0);
  w.SetRasterMode(TEV_ROP_COPY);
  w.EndBatch();
  w.EndDraw();
  ASSERT_EQ(canvas_.Batches().size(), 2u);
  EXPECT_EQ(canvas_.PenShapes().back().rop, TEV_ROP_INVERT);
}

}  // namespace
