// The drawing window painted into real pictures: feedback drawn twice in
// XOR leaves the picture as it was, the grid appears at 3 pixels and not
// at 2, and a world point lands on the pixel the transform names.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/qt/qt_canvas.h"
#include "tests/view/canvas_host.h"
#include "tests/view/view_test_support.h"

namespace {

class GraphPixelsTest : public ViewTest {
 protected:
  // Paints the window, then runs more on the same picture.
  TevImage Picture(const std::function<void(CTevGraphWindow&)>& after = {}) {
    CTevGraphWindow& w = Window();
    return TevPaintOffscreen(100, 50, TevArgb(1, 2, 3), [&](TevCanvas& canvas) {
      host_.canvas = &canvas;
      w.AttachHost(&host_);
      w.Paint(canvas);
      if (after) after(w);
      w.AttachHost(nullptr);
    });
  }

  // A rubber box in XOR, as a mode's feedback follows the mouse.
  static void Feedback(TevScreenOutput& w) {
    w.BeginDraw();
    int mode = w.RasterMode();
    w.SetRasterMode(TEV_RASTER_XOR);
    w.SelectPen(3);
    w.SelectLayer(-1);
    w.DrawWorldLine(12.3, 7.7, 60.2, 7.7);
    w.DrawWorldLine(60.2, 7.7, 60.2, 33.1);
    w.DrawWorldLine(60.2, 33.1, 12.3, 33.1);
    w.DrawWorldLine(12.3, 33.1, 12.3, 7.7);
    w.DrawWorldLine(0, 0, 99, 49);
    w.SetRasterMode(mode);
    w.EndDraw();
  }

  TevCanvasHost host_;
};

}  // namespace

TEST_F(GraphPixelsTest, XorFeedbackDrawnTwiceRestoresThePicture) {
  AddLine(10, 10, 70, 40);
  AddLine(20, 5, 20, 45);
  Window().Aids().gridOn = 1;
  Window().Aids().gridX = Window().Aids().gridY = 5;
  TevImage plain = Picture();
  TevImage once = Picture([](CTevGraphWindow& w) { Feedback(w.Screen()); });
  TevImage twice = Picture([](CTevGraphWindow& w) { Feedback(w.Screen()), Feedback(w.Screen()); });
  EXPECT_NE(once.pixels, plain.pixels) << "the feedback shows";
  EXPECT_EQ(twice.pixels, plain.pixels);
}

TEST_F(GraphPixelsTest, TheGridAppearsAtThreePixelsAndNotAtTwo) {
  CTevGraphWindow& w = Window();
  w.Aids().gridOn = 1;
  TevColor grid = TevScreenOutput::ScreenColor(w.Aids().gridColor);
  TevColor background = TevScreenOutput::ScreenColor(w.Aids().backgroundColor);
  w.Aids().gridX = w.Aids().gridY = 3;
  TevImage three = Picture();
  // Pixel rows 50 - 3k hold horizontal lines, columns 3k vertical ones.
  EXPECT_EQ(three.Pixel(40, 47), grid);
  EXPECT_EQ(three.Pixel(40, 44), grid);
  EXPECT_EQ(three.Pixel(30, 20), grid);
  EXPECT_EQ(three.Pixel(31, 46), background);
  EXPECT_EQ(three.Pixel(32, 45), background);
  w.Aids().gridX = w.Aids().gridY = 2;
  TevImage two = Picture();
  int gridPixels = 0;
  for (uint32_t p : two.pixels) gridPixels += p == grid;
  EXPECT_EQ(gridPixels, 0);
}

TEST_F(GraphPixelsTest, AWorldPointLandsOnItsPixelAndComesBackWithinAPixel) {
  AddLine(25.4, 17.8, 25.4, 40);  // a vertical line from the point upwards
  CTevGraphWindow& w = Window();
  w.Aids().gridOn = 0;
  w.Aids().showNodes = 0;  // no marker over the line's end
  ASSERT_TRUE(w.Viewport().ZoomWindow(20, 15, 30, 20));
  TevImage image = Picture();
  double px, py;
  w.Screen().WorldToScreen(25.4, 17.8, &px, &py);
  int x = static_cast<int>(px + 0.5), y = static_cast<int>(py + 0.5);
  ASSERT_TRUE(x >= 0 && x < 100 && y > 0 && y < 50);
  EXPECT_EQ(image.Pixel(x, y - 1), TevScreenOutput::ScreenColor(kLineColor));
  double wx, wy;
  w.Screen().ScreenToWorld(x, y, &wx, &wy);
  double metrePerPixel = 1 / w.Viewport().Transform().XScale();
  EXPECT_LE(std::fabs(wx - 25.4), metrePerPixel);
  EXPECT_LE(std::fabs(wy - 17.8), metrePerPixel);
}
