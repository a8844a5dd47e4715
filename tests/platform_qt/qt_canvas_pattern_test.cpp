// Pattern fills of the Qt canvas: the pattern's bits in the two colours,
// repeated from the device's origin wherever the polygon lies, in the
// raster operation.
#include <gtest/gtest.h>

#include "platform/hatch_patterns.h"
#include "platform/qt/qt_canvas.h"

namespace {

constexpr TevColor kFore = TevArgb(200, 0, 0);
constexpr TevColor kBack = TevArgb(0, 0, 180);

void Fill(TevCanvas& canvas, int number, int left, int top, int right, int bottom) {
  const TevPoint square[] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  canvas.FillPatternPolygon(square, 4, *TevHatchPattern(number), kFore, kBack);
}

TEST(QtCanvasPatternTest, BitsFollowTheDevicesPixelsWhereverThePolygonLies) {
  // Two squares at offsets of 3 and 6 pixels: the same pixel grid shows
  // through both.
  for (int number : {25001, 25002, 25047}) {
    const TevMonoPattern& pattern = *TevHatchPattern(number);
    TevImage image = TevPaintOffscreen(40, 40, TevArgb(255, 255, 255), [&](TevCanvas& canvas) {
      Fill(canvas, number, 3, 3, 19, 19);
      Fill(canvas, number, 22, 6, 38, 38);
    });
    for (int y : {5, 10, 15, 20, 30})
      for (int x = 0; x < 40; ++x) {
        bool inFirst = x >= 4 && x <= 17 && y >= 4 && y <= 17;
        bool inSecond = x >= 23 && x <= 36 && y >= 7 && y <= 36;
        if (!inFirst && !inSecond) continue;
        ASSERT_EQ(image.Pixel(x, y), pattern.Background(x, y) ? kBack : kFore) << number << " at " << x << ", " << y;
      }
  }
}

TEST(QtCanvasPatternTest, AnXorFillDrawnTwiceLeavesThePicture) {
  auto paint = [](int times) {
    return TevPaintOffscreen(30, 30, TevArgb(10, 120, 60), [&](TevCanvas& canvas) {
      canvas.SetRasterOp(TEV_ROP_XOR);
      for (int i = 0; i < times; ++i) Fill(canvas, 25002, 2, 2, 27, 20);
    });
  };
  TevImage none = paint(0);
  EXPECT_NE(paint(1).pixels, none.pixels);
  EXPECT_EQ(paint(2).pixels, none.pixels);
}

TEST(QtCanvasPatternTest, TheBlankPatternIsTheBackgroundColourAlone) {
  TevImage image = TevPaintOffscreen(20, 20, TevArgb(255, 255, 255), [](TevCanvas& canvas) {
    Fill(canvas, 25000, 0, 0, 20, 20);
  });
  for (int y = 1; y < 19; ++y)
    for (int x = 1; x < 19; ++x) ASSERT_EQ(image.Pixel(x, y), kBack) << x << ", " << y;
}

TEST(QtCanvasPatternTest, ARegionLeavesTheHolePixelsUntouched) {
  // A 30 x 30 square with a 10 x 10 hole and, inside the hole, an island
  // of 4 x 4: the alternate rule fills the square and the island.
  const TevPoint loops[] = {{5, 5},   {35, 5},  {35, 35}, {5, 35},  {15, 15}, {25, 15},
                            {25, 25}, {15, 25}, {19, 19}, {23, 19}, {23, 23}, {19, 23}};
  const int counts[] = {4, 4, 4};
  constexpr TevColor kPaper = TevArgb(255, 255, 255);
  TevImage image = TevPaintOffscreen(40, 40, kPaper, [&](TevCanvas& canvas) {
    canvas.FillPatternRegion(loops, counts, 3, *TevHatchPattern(25000), kFore, kBack);
  });
  auto in = [](int x, int y, int lo, int hi) { return x >= lo && x < hi && y >= lo && y < hi; };
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      bool filled = in(x, y, 5, 35) && !in(x, y, 15, 25);
      bool island = in(x, y, 19, 23);
      bool edge = x == 5 || x == 35 || y == 5 || y == 35 || x == 15 || x == 25 || y == 15 || y == 25 || x == 19 ||
                  x == 23 || y == 19 || y == 23;
      if (edge) continue;  // where the rasteriser puts the edges is its own affair
      ASSERT_EQ(image.Pixel(x, y), filled || island ? kBack : kPaper) << x << ", " << y;
    }
}

}  // namespace
