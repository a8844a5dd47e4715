// The pen and brush shapes of the Qt canvas: exact pixels, the last pixel
// of a pen line left out, and the inverting and XOR modes that undo
// themselves when a shape is drawn twice.
#include <gtest/gtest.h>

#include <functional>

#include "platform/qt/qt_canvas.h"

namespace {

constexpr TevColor kWhite = TevArgb(255, 255, 255);
constexpr TevColor kBlack = TevArgb(0, 0, 0);
constexpr TevColor kRed = TevArgb(255, 0, 0);

// A picture with something under the shapes: stripes of colours.
void Background(TevCanvas& canvas) {
  // The eight stripes are 5 pixels wide and together cover the 40 x 40 picture. The casts lose
  // nothing: at i = 7 the red is 210 and the blue 255 - 140 = 115, so both stay within a byte.
  for (int i = 0; i < 8; ++i)
    canvas.FillRect({i * 5, 0, i * 5 + 5, 40}, TevArgb(static_cast<uint8_t>(30 * i), 200, static_cast<uint8_t>(255 - 20 * i)));
}

// Draws one of each outline and filled shape with the given raster mode. The shapes overlap, so
// some pixels are changed several times in one call; a second call with the same mode changes each
// of them as often again, and that is what lets XOR and inversion cancel out.
void Shapes(TevCanvas& canvas, int rop) {
  canvas.SetRasterOp(rop);
  canvas.SetPen({TEV_PEN_SOLID, 1, kRed});
  canvas.SetBrush({false, TevArgb(0, 0, 255)});
  const TevPoint path[] = {{2, 2}, {30, 2}, {30, 20}, {2, 20}, {2, 2}};
  canvas.Polyline(path, 5);
  const TevPoint triangle[] = {{5, 25}, {20, 38}, {35, 25}};
  canvas.Polygon(triangle, 3);
  canvas.Ellipse({8, 6, 28, 18});
  canvas.Rectangle({10, 10, 36, 30});
  const TevPixelLine lines[] = {{0, 0, 39, 39}, {39, 0, 0, 39}, {5, 33, 35, 33}};
  canvas.PenLines(lines, 3);
}

TevImage Paint(const std::function<void(TevCanvas&)>& paint) {
  return TevPaintOffscreen(40, 40, kWhite, paint);
}

}  // namespace

TEST(QtCanvasShapesTest, XorAndInvertDrawnTwiceLeaveThePictureAsItWas) {
  // Background paints before the raster mode is touched, so this picture is what a pair of Shapes
  // calls has to give back.
  TevImage before = Paint(Background);
  for (int rop : {TEV_ROP_XOR, TEV_ROP_INVERT}) {
    TevImage once = Paint([&](TevCanvas& c) { Background(c), Shapes(c, rop); });
    TevImage twice = Paint([&](TevCanvas& c) { Background(c), Shapes(c, rop), Shapes(c, rop); });
    // Without this check a canvas that drew no shapes at all would pass the comparison after it.
    EXPECT_NE(once.pixels, before.pixels) << "rop " << rop << ": the shapes show";
    EXPECT_EQ(twice.pixels, before.pixels) << "rop " << rop << ": drawn twice, gone";
  }
}

TEST(QtCanvasShapesTest, InvertAndXorChangeExactlyThePixelsCovered) {
  TevImage image = Paint([](TevCanvas& c) {
    c.FillRect({0, 0, 40, 40}, TevArgb(0x12, 0x34, 0x56));
    c.SetPen({TEV_PEN_SOLID, 1, TevArgb(0xFF, 0x00, 0xFF)});
    c.SetRasterOp(TEV_ROP_XOR);
    const TevPixelLine xorLine{2, 2, 10, 2};
    c.PenLines(&xorLine, 1);
    c.SetRasterOp(TEV_ROP_INVERT);
    // The magenta pen stays set for the inverted line as well, yet it plays no part there: the
    // expected green turns from 0x34 into 0xCB, which XOR with the pen's zero green would have
    // left alone.
    const TevPixelLine invertLine{2, 5, 10, 5};
    c.PenLines(&invertLine, 1);
  });
  // XOR takes each channel by itself: 0x12 ^ 0xFF = 0xED, 0x34 ^ 0x00 = 0x34 and 0x56 ^ 0xFF =
  // 0xA9.
  EXPECT_EQ(image.Pixel(5, 2), TevArgb(0x12 ^ 0xFF, 0x34, 0x56 ^ 0xFF));
  EXPECT_EQ(image.Pixel(5, 5), TevArgb(0xFF - 0x12, 0xFF - 0x34, 0xFF - 0x56));
  EXPECT_EQ(image.Pixel(5, 3), TevArgb(0x12, 0x34, 0x56)) << "nothing beside the lines";
}

TEST(QtCanvasShapesTest, APenLineLeavesOutItsLastPixel) {
  TevImage image = Paint([](TevCanvas& c) {
    c.SetPen({TEV_PEN_SOLID, 1, kBlack});
    // From x = 2 to x = 8 the line covers 2 to 7, six pixels. The vertical one covers y = 2 to 8
    // in the same way, so the rule is tested in both directions.
    const TevPixelLine across{2, 4, 8, 4};
    const TevPixelLine down{20, 2, 20, 9};
    c.PenLines(&across, 1);
    c.PenLines(&down, 1);
  });
  for (int x = 2; x < 8; ++x) EXPECT_EQ(image.Pixel(x, 4), kBlack) << x;
  EXPECT_EQ(image.Pixel(8, 4), kWhite) << "the last pixel is not drawn";
  EXPECT_EQ(image.Pixel(1, 4), kWhite);
  for (int y = 2; y < 9; ++y) EXPECT_EQ(image.Pixel(20, y), kBlack) << y;
  EXPECT_EQ(image.Pixel(20, 9), kWhite);
}

TEST(QtCanvasShapesTest, AnXorPolylineShowsEveryCorner) {
  // Each corner is covered once: a segment ends where the next begins
  // without drawing it, so no corner is XORed away.
  TevImage image = Paint([](TevCanvas& c) {
    c.SetRasterOp(TEV_ROP_XOR);
    c.SetPen({TEV_PEN_SOLID, 1, kWhite});
    // White XORed on the white picture gives black, and a second pass over a pixel would turn it
    // white again. The closing point repeats the first: the first segment draws (5, 5) and the
    // last one stops just short of it.
    const TevPoint square[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 5}};
    c.Polyline(square, 5);
  });
  for (TevPoint corner : {TevPoint{5, 5}, TevPoint{15, 5}, TevPoint{15, 15}, TevPoint{5, 15}})
    EXPECT_EQ(image.Pixel(corner.x, corner.y), kBlack) << corner.x << "," << corner.y;
}

TEST(QtCanvasShapesTest, BrushesPensAndTheirAbsence) {
  TevImage image = Paint([](TevCanvas& c) {
    c.SetPen({TEV_PEN_SOLID, 1, kBlack});
    c.SetBrush({false, kRed});
    // With a pen of width 1 the rectangle takes x and y from 2 to 11. The outline lies on 2 and
    // 11, the brush fills what is between, and 12 is already outside.
    c.Rectangle({2, 2, 12, 12});
    c.SetBrush({true, 0});
    c.Rectangle({20, 2, 30, 12});
    // A null pen draws no outline, so the third rectangle can show only its red brush.
    c.SetPen({TEV_PEN_NULL, 1, kBlack});
    c.SetBrush({false, kRed});
    c.Rectangle({2, 20, 12, 30});
  });
  EXPECT_EQ(image.Pixel(2, 2), kBlack) << "outlined";
  EXPECT_EQ(image.Pixel(11, 11), kBlack) << "right and bottom edges one pixel inside";
  EXPECT_EQ(image.Pixel(12, 12), kWhite);
  EXPECT_EQ(image.Pixel(6, 6), kRed) << "filled";
  EXPECT_EQ(image.Pixel(25, 6), kWhite) << "a hollow brush fills nothing";
  EXPECT_EQ(image.Pixel(20, 2), kBlack);
  EXPECT_EQ(image.Pixel(6, 25), kRed) << "no pen: filled only";
}

TEST(QtCanvasShapesTest, ABatchOfLinesDrawsWhatLinesOneByOneDraw) {
  // A shallow, a steeper falling, a level and an upright line, the last two running to the
  // picture's edge. They cross one another, but in a single copied colour the order of drawing
  // cannot matter.
  const TevPixelLine lines[] = {{1, 1, 30, 17}, {3, 35, 38, 2}, {0, 20, 39, 20}, {17, 0, 17, 39}};
  TevImage batch = Paint([&](TevCanvas& c) {
    c.SetPen({TEV_PEN_SOLID, 1, kRed});
    c.PenLines(lines, 4);
  });
  TevImage single = Paint([&](TevCanvas& c) {
    c.SetPen({TEV_PEN_SOLID, 1, kRed});
    for (const TevPixelLine& line : lines) {
      // The same end points go in as a polyline of one segment, so the comparison of all pixels
      // also covers which end pixel is left out.
      const TevPoint ends[] = {{line.x1, line.y1}, {line.x2, line.y2}};
      c.Polyline(ends, 2);
    }
  });
  EXPECT_EQ(batch.pixels, single.pixels);
}

TEST(QtCanvasShapesTest, FillsAndPicturesCopyWhateverTheRasterMode) {
  TevImage image = Paint([](TevCanvas& c) {
    c.SetRasterOp(TEV_ROP_XOR);
    c.SetPen({TEV_PEN_SOLID, 1, kRed});
    const TevPixelLine line{0, 0, 5, 0};
    c.PenLines(&line, 1);
    // Filled twice on purpose: under XOR the first red fill would turn white into cyan and the
    // second would bring the white back. Red after both calls shows that fills copy even while the
    // XOR mode is set.
    c.FillRect({10, 10, 20, 20}, kRed);
    c.FillRect({10, 10, 20, 20}, kRed);
  });
  EXPECT_EQ(image.Pixel(15, 15), kRed);
}
