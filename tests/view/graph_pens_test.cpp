// The window's pens, brushes and text colours: cached by colour index
// inside a drawing bracket, set again once released.
#include <gtest/gtest.h>

#include "tests/support/recording_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"

namespace {

class GraphPensTest : public ViewTest {
 protected:
  GraphPensTest() {
    host_.canvas = &canvas_;
    Window().AttachHost(&host_);
  }
  ~GraphPensTest() override { Window().AttachHost(nullptr); }

  TevRecordingCanvas& Canvas() { return canvas_; }
  TevRecordingCanvas canvas_;
  TevCanvasHost host_;
};

TevPen LastPen(const TevRecordingCanvas& canvas) { return canvas.PenShapes().back().pen; }

}  // namespace

TEST_F(GraphPensTest, ASelectedPenIsReusedUntilReleased) {
  TevScreenOutput& w = Window().Screen();
  const TevPen stranger{TEV_PEN_SOLID, 1, 0x123456};
  w.BeginDraw();
  w.SelectPen(3);
  Canvas().SetPen(stranger);  // the cache does not look at the canvas
  w.SelectPen(3);
  w.DrawPixelLine(0, 0, 10, 10);
  w.EndDraw();
  ASSERT_FALSE(Canvas().PenShapes().empty());
  EXPECT_EQ(LastPen(Canvas()), stranger) << "the same colour again sets nothing";

  w.BeginDraw();
  w.SelectPen(3);
  Canvas().SetPen(stranger);
  w.ReleasePen();
  w.SelectPen(3);
  w.DrawPixelLine(0, 0, 10, 10);
  w.EndDraw();
  EXPECT_EQ(LastPen(Canvas()).color, TevScreenOutput::ScreenColor(3)) << "released, the pen is set again";
}

TEST_F(GraphPensTest, ReleasingBothObjectsForgetsPenAndBrush) {
  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  w.SelectPen(2);
  w.SelectBrushIndex(5);
  Canvas().SetPen({TEV_PEN_SOLID, 1, 0x010101});
  Canvas().SetBrush({false, 0x010101});
  w.ReleaseGdiObjects();
  w.SelectPen(2);
  w.SelectBrushIndex(5);
  Canvas().Rectangle({0, 0, 4, 4});
  w.EndDraw();
  const auto& shape = Canvas().PenShapes().back();
  EXPECT_EQ(shape.pen.color, TevScreenOutput::ScreenColor(2));
  EXPECT_EQ(shape.brush.color, TevScreenOutput::ScreenColor(5));
}

// A brush object of its own must not pass for colour index 0: selecting
// index 0 afterwards has to set the solid brush of that colour.
TEST_F(GraphPensTest, AnIndexedBrushFollowsABrushObject) {
  TevScreenOutput& w = Window().Screen();
  w.BeginDraw();
  w.SelectBrushIndex(0);
  w.SelectBrush({true, 0});
  w.SelectBrushIndex(0);
  Canvas().Rectangle({0, 0, 4, 4});
  w.EndDraw();
  EXPECT_FALSE(Canvas().PenShapes().back().brush.hollow);
}

TEST_F(GraphPensTest, TextAndBackgroundColoursComeFromTheirIndexes) {
  TevScreenOutput& w = Window().Screen();
  w.SetTextColorIndex(1);
  w.SetBkColorIndex(7);
  EXPECT_EQ(w.TextColor(), TevScreenOutput::ScreenColor(1));
  EXPECT_EQ(w.BkColor(), TevScreenOutput::ScreenColor(7));
}
