#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control_drawing.h"
#include "core/dib.h"
#include "platform/system_colors.h"
#include "tests/support/bmp_builder.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kBlack = 0xFF000000;

// Paints on an 8 x 8 white picture through the Qt canvas.
TevImage Paint(const std::function<void(TevCanvas&)>& paint) {
  return TevPaintOffscreen(8, 8, kWhite, paint);
}

TevImage TwoByTwo() {
  TevImage image(2, 2);
  image.pixels = {kRed, kGreen, kBlue, kBlack};
  return image;
}

TEST(QtCanvasTest, DrawImageAtItsOwnSize) {
  const TevImage out = Paint([](TevCanvas& canvas) { canvas.DrawImage(2, 3, TwoByTwo()); });
  EXPECT_EQ(out.Pixel(2, 3), kRed);
  EXPECT_EQ(out.Pixel(3, 3), kGreen);
  EXPECT_EQ(out.Pixel(2, 4), kBlue);
  EXPECT_EQ(out.Pixel(3, 4), kBlack);
  EXPECT_EQ(out.Pixel(1, 3), kWhite);
  EXPECT_EQ(out.Pixel(4, 4), kWhite);
  EXPECT_EQ(out.Pixel(2, 5), kWhite);
}

TEST(QtCanvasTest, StretchImageCopiesPixelsWithoutBlending) {
  const TevImage out = Paint([](TevCanvas& canvas) { canvas.StretchImage(0, 0, 8, 4, TwoByTwo()); });
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(out.Pixel(x, y), (y < 2 ? (x < 4 ? kRed : kGreen) : (x < 4 ? kBlue : kBlack)))
          << x << "," << y;
  EXPECT_EQ(out.Pixel(0, 4), kWhite);
}

TEST(QtCanvasTest, EmptyRectanglesAndBadImagesDrawNothing) {
  TevImage broken(3, 3);
  broken.pixels.resize(4);  // fewer pixels than its size
  const TevImage out = Paint([&](TevCanvas& canvas) {
    canvas.StretchImage(0, 0, 0, 4, TwoByTwo());
    canvas.StretchImage(0, 0, 4, -4, TwoByTwo());
    canvas.DrawImage(0, 0, broken);
    canvas.StretchImage(0, 0, 8, 8, broken);
    canvas.DrawImage(0, 0, TevImage());
  });
  EXPECT_EQ(out.pixels, std::vector<uint32_t>(64, kWhite));
}

TEST(QtCanvasTest, DecodedBitmapDrawnFitted) {
  // 2 x 1 picture, a 4-bit row with a three-colour table.
  TevBmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bitCount = 4;
  spec.coloursUsed = 3;
  spec.palette = {0xFFFFFF, 0xFF0000, 0x0000FF};
  spec.pixels = TevPackBmpRows(2, 1, 4, {1, 2});
  const TEV_DIB dib = TEV_DIB::FromFileContents(TevBuildBmp(spec));
  ASSERT_FALSE(dib.Failed());
  // Fitted into 8 x 8: 8 x 4 at (0, 2).
  const TevImage out = Paint([&](TevCanvas& canvas) { dib.DrawFitted(canvas, 0, 0, 8, 8); });
  EXPECT_EQ(out.Pixel(0, 1), kWhite);
  EXPECT_EQ(out.Pixel(0, 2), kRed);
  EXPECT_EQ(out.Pixel(3, 5), kRed);
  EXPECT_EQ(out.Pixel(4, 2), kBlue);
  EXPECT_EQ(out.Pixel(7, 5), kBlue);
  EXPECT_EQ(out.Pixel(7, 6), kWhite);
}

// The picture as rows of letters: '.' white, '#' black, 'r' red, 'o' the
// button face, '?' anything else.
std::vector<std::string> Rows(const TevImage& image) {
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.Pixel(x, y);
      row += p == kWhite ? '.' : p == kBlack ? '#' : p == kRed ? 'r'
             : p == (TEV_COLOR_BUTTON_FACE | 0xFF000000) ? 'o' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(QtCanvasTest, FillLineAndClipHitExactPixels) {
  const TevImage out = Paint([](TevCanvas& canvas) {
    canvas.FillRect({1, 1, 4, 3}, kRed);        // right and bottom edges outside
    canvas.FillRect({6, 6, 6, 8}, kRed);        // empty: nothing
    canvas.DrawLine(0, 4, 7, 4, 0x000000);      // alpha byte ignored: opaque black
    canvas.DrawLine(6, 0, 6, 2, kBlack);        // both end pixels
    canvas.DrawLine(3, 6, 3, 6, kBlack);        // a single point
    canvas.SetClipRect({2, 5, 5, 8});
    canvas.FillRect({0, 7, 8, 8}, kRed);        // only x 2 to 4 inside the clip
    canvas.DrawLine(0, 5, 7, 5, kRed);
    canvas.ResetClip();
    canvas.DrawLine(7, 6, 7, 7, kRed);          // the whole surface again
  });
  EXPECT_EQ(Rows(out), (std::vector<std::string>{
                           "......#.",
                           ".rrr..#.",
                           ".rrr..#.",
                           "........",
                           "########",
                           "..rrr...",
                           "...#...r",
                           "..rrr..r",
                       }));
}

TEST(QtCanvasTest, DiagonalLineIsOnePixelWide) {
  const TevImage out = Paint([](TevCanvas& canvas) { canvas.DrawLine(0, 0, 7, 7, kBlack); });
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out.Pixel(x, y), x == y ? kBlack : kWhite) << x << "," << y;
}

TEST(QtCanvasTest, Frame3DRaisedPressedAndFilled) {
  EXPECT_EQ(Rows(Paint([](TevCanvas& canvas) {
              canvas.FillRect({0, 0, 8, 8}, kRed);
              TevDrawFrame3D(canvas, {1, 1, 7, 6}, false, true);
            })),
            (std::vector<std::string>{
                "rrrrrrrr",
                "r.....#r",
                "r.oooo#r",
                "r.oooo#r",
                "r.oooo#r",
                "r######r",
                "rrrrrrrr",
                "rrrrrrrr",
            }));
  EXPECT_EQ(Rows(Paint([](TevCanvas& canvas) {
              canvas.FillRect({0, 0, 8, 8}, kRed);
              TevDrawFrame3D(canvas, {0, 0, 5, 4}, true, false);
            })),
            (std::vector<std::string>{
                "#####rrr",
                "#rrr#rrr",
                "#rrr#rrr",
                "#####rrr",
                "rrrrrrrr",
                "rrrrrrrr",
                "rrrrrrrr",
                "rrrrrrrr",
            }));
}

}  // namespace
