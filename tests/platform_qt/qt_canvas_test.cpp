/*
 * Checks the Qt canvas by painting into small off-screen pictures and comparing the resulting
 * pixels with exact expectations. Shapes and images go onto a white 8 x 8 picture, which is then
 * read pixel by pixel or turned into rows of letters. Text is judged by the bounds of its ink, by
 * its measured width, and against a second picture drawn straight with QPainter. The tests that
 * use fonts set up the Qt application first, because Qt's fonts and metrics need one.
 */
#include "platform/qt/qt_canvas.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include <string>
#include <vector>

#include "core/control_drawing.h"
#include "core/dib.h"
#include "platform/qt/qt_application.h"
#include "platform/system_colors.h"
#include "tests/support/bmp_builder.h"

namespace {

// Pixels are compared as whole 0xAARRGGBB words, so the alpha byte must be FF here too; a right
// colour with another alpha would fail.
constexpr uint32_t kWhitePixel = 0xFFFFFFFF;
constexpr uint32_t kRedPixel = 0xFFFF0000, kGreenPixel = 0xFF00FF00, kBluePixel = 0xFF0000FF, kBlackPixel = 0xFF000000;

// Paints on an 8 x 8 white picture through the Qt canvas.
TevImage PaintEight(const std::function<void(TevCanvas&)>& paint) {
  return TevPaintOffscreen(8, 8, kWhitePixel, paint);
}

TevImage TwoByTwo() {
  TevImage image(2, 2);
  // Rows run from the top down: red and green above, blue and black below. With four different
  // colours a flipped, mirrored or transposed copy cannot pass.
  image.pixels = {kRedPixel, kGreenPixel, kBluePixel, kBlackPixel};
  return image;
}

TEST(QtCanvasTest, DrawImageAtItsOwnSize) {
  const TevImage out = PaintEight([](TevCanvas& canvas) { canvas.DrawImage(2, 3, TwoByTwo()); });
  EXPECT_EQ(out.Pixel(2, 3), kRedPixel);
  EXPECT_EQ(out.Pixel(3, 3), kGreenPixel);
  EXPECT_EQ(out.Pixel(2, 4), kBluePixel);
  EXPECT_EQ(out.Pixel(3, 4), kBlackPixel);
  // The last three checks look just left of, right of and below the 2 x 2 area, to catch a copy
  // that is one pixel too large.
  EXPECT_EQ(out.Pixel(1, 3), kWhitePixel);
  EXPECT_EQ(out.Pixel(4, 4), kWhitePixel);
  EXPECT_EQ(out.Pixel(2, 5), kWhitePixel);
}

TEST(QtCanvasTest, StretchImageCopiesPixelsWithoutBlending) {
  // The picture grows four times in width and twice in height, so each source pixel becomes a
  // block 4 wide and 2 high. Smooth scaling would leave mixed colours around x = 3 and 4 and fail
  // the exact comparison.
  const TevImage out = PaintEight([](TevCanvas& canvas) { canvas.StretchImage(0, 0, 8, 4, TwoByTwo()); });
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x)
      EXPECT_EQ(out.Pixel(x, y), (y < 2 ? (x < 4 ? kRedPixel : kGreenPixel) : (x < 4 ? kBluePixel : kBlackPixel)))
          << x << "," << y;
  EXPECT_EQ(out.Pixel(0, 4), kWhitePixel);
}

TEST(QtCanvasTest, EmptyRectanglesAndBadImagesDrawNothing) {
  // The image claims 3 x 3 = 9 pixels but holds 4 after the resize. Drawing it by its stated size
  // would read past the end of the vector, so the canvas has to turn it down.
  TevImage broken(3, 3);
  broken.pixels.resize(4);  // fewer pixels than its size
  const TevImage out = PaintEight([&](TevCanvas& canvas) {
    canvas.StretchImage(0, 0, 0, 4, TwoByTwo());
    // A negative height counts as empty here; it does not mirror the picture.
    canvas.StretchImage(0, 0, 4, -4, TwoByTwo());
    canvas.DrawImage(0, 0, broken);
    canvas.StretchImage(0, 0, 8, 8, broken);
    canvas.DrawImage(0, 0, TevImage());
  });
  // All 8 x 8 = 64 pixels are compared, so a stray pixel anywhere fails.
  EXPECT_EQ(out.pixels, std::vector<uint32_t>(64, kWhitePixel));
}

TEST(QtCanvasTest, DecodedBitmapDrawnFitted) {
  // 2 x 1 picture, a 4-bit row with a three-colour table.
  TevBmpSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bitCount = 4;
  spec.coloursUsed = 3;
  spec.palette = {0xFFFFFF, 0xFF0000, 0x0000FF};
  // The two pixels are palette indices: 1 picks the red and 2 the blue. Entry 0, white, is used by
  // neither, so an index read wrongly as 0 would show.
  spec.pixels = TevPackBmpRows(2, 1, 4, {1, 2});
  const TEV_DIB dib = TEV_DIB::FromFileContents(TevBuildBmp(spec));
  // Stops the test here, since the pixel checks below mean nothing for a bitmap that was not
  // decoded.
  ASSERT_FALSE(dib.Failed());
  // Fitted into 8 x 8: 8 x 4 at (0, 2).
  const TevImage out = PaintEight([&](TevCanvas& canvas) { dib.DrawFitted(canvas, 0, 0, 8, 8); });
  // The scale is the smaller of 8 / 2 and 8 / 1, so 4, and the picture becomes 8 x 4. The 4 rows
  // left over are split evenly, which puts it on rows 2 to 5 and leaves rows 1 and 6 white.
  EXPECT_EQ(out.Pixel(0, 1), kWhitePixel);
  EXPECT_EQ(out.Pixel(0, 2), kRedPixel);
  EXPECT_EQ(out.Pixel(3, 5), kRedPixel);
  EXPECT_EQ(out.Pixel(4, 2), kBluePixel);
  EXPECT_EQ(out.Pixel(7, 5), kBluePixel);
  EXPECT_EQ(out.Pixel(7, 6), kWhitePixel);
}

// The picture as rows of letters: '.' white, '#' black, 'r' red, 'o' the
// button face, '?' anything else.
std::vector<std::string> Rows(const TevImage& image) {
  // Each string is one row of the picture from the top and each letter one column from the left,
  // so a failed comparison prints both pictures in a form that can be read.
  std::vector<std::string> rows;
  for (int y = 0; y < image.height; ++y) {
    std::string row;
    for (int x = 0; x < image.width; ++x) {
      uint32_t p = image.Pixel(x, y);
      // The button face colour is compared with its alpha byte set to FF, because the pixels in
      // the picture are opaque.
      row += p == kWhitePixel ? '.' : p == kBlackPixel ? '#' : p == kRedPixel ? 'r'
             : p == (TEV_COLOR_BUTTON_FACE | 0xFF000000) ? 'o' : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(QtCanvasTest, FillLineAndClipHitExactPixels) {
  const TevImage out = PaintEight([](TevCanvas& canvas) {
    canvas.FillRect({1, 1, 4, 3}, kRedPixel);        // right and bottom edges outside
    canvas.FillRect({6, 6, 6, 8}, kRedPixel);        // empty: nothing
    canvas.DrawLine(0, 4, 7, 4, 0x000000);      // alpha byte ignored: opaque black
    // DrawLine includes its last pixel, so y = 0, 1 and 2 are black. The canvas's PenLines
    // differs: it stops one pixel short of the end.
    canvas.DrawLine(6, 0, 6, 2, kBlackPixel);        // both end pixels
    canvas.DrawLine(3, 6, 3, 6, kBlackPixel);        // a single point
    // The clip's right and bottom edges are outside as well: it lets through x 2 to 4 and y 5 to
    // 7. The line on row 5 and the fill on row 7 both ask for more and are cut to those three
    // columns.
    canvas.SetClipRect({2, 5, 5, 8});
    canvas.FillRect({0, 7, 8, 8}, kRedPixel);        // only x 2 to 4 inside the clip
    canvas.DrawLine(0, 5, 7, 5, kRedPixel);
    canvas.ResetClip();
    canvas.DrawLine(7, 6, 7, 7, kRedPixel);          // the whole surface again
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
  // Smoothing the edges would tint the neighbours of the diagonal, so the exact white beside it
  // also shows that the line is drawn without it.
  const TevImage out = PaintEight([](TevCanvas& canvas) { canvas.DrawLine(0, 0, 7, 7, kBlackPixel); });
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(out.Pixel(x, y), x == y ? kBlackPixel : kWhitePixel) << x << "," << y;
}

TEST(QtCanvasTest, Frame3DRaisedPressedAndFilled) {
  // The frame covers x 1 to 6 and y 1 to 5. Raised means white on the top and left and black on
  // the right and bottom; the black edges take the two shared corners, (6, 1) and (1, 5). The face
  // colour fills what is inside, and the red around it shows that nothing is drawn beyond the
  // rectangle.
  EXPECT_EQ(Rows(PaintEight([](TevCanvas& canvas) {
              canvas.FillRect({0, 0, 8, 8}, kRedPixel);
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
  // Pressed, all four edges are black. With the fill turned off the red background must still show
  // inside the frame.
  EXPECT_EQ(Rows(PaintEight([](TevCanvas& canvas) {
              canvas.FillRect({0, 0, 8, 8}, kRedPixel);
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

TEST(QtCanvasTest, FillPolygonFillsItsOutlineAndInside) {
  const TevImage out = PaintEight([](TevCanvas& canvas) {
    // Corner points are part of the filled shape: (6, 1) is painted, whereas FillRect leaves out
    // its right and bottom edges. The left side slants from (1, 1) to (2, 5), which leaves (1, 5)
    // outside.
    canvas.FillPolygon({{1, 1}, {6, 1}, {5, 5}, {2, 5}}, TevArgb(255, 0, 0));
    canvas.FillPolygon({{0, 7}, {7, 7}}, TevArgb(0, 0, 255));  // too few points
  });
  EXPECT_EQ(out.Pixel(1, 1), kRedPixel);
  EXPECT_EQ(out.Pixel(6, 1), kRedPixel);
  EXPECT_EQ(out.Pixel(3, 3), kRedPixel);
  EXPECT_EQ(out.Pixel(2, 5), kRedPixel);
  EXPECT_EQ(out.Pixel(0, 0), kWhitePixel);
  EXPECT_EQ(out.Pixel(7, 3), kWhitePixel);
  EXPECT_EQ(out.Pixel(1, 5), kWhitePixel);  // outside the slanted edge
  EXPECT_EQ(out.Pixel(3, 7), kWhitePixel);
}

TEST(QtCanvasTest, FontsFitTheirCellHeight) {
  TevEnsureQtApplication();
  // A positive height asks for the whole cell, ascent and descent together, which is what
  // QFontMetrics::height reports. The result may be one pixel off.
  for (int height : {9, 13, 17, 26, 40}) {
    QFont font = TevQtFont({"DejaVu Sans", height, 400});
    EXPECT_NEAR(QFontMetrics(font).height(), height, 1) << height;
  }
  // A negative height is the characters' own.
  EXPECT_EQ(TevQtFont({"DejaVu Sans", -20, 700}).pixelSize(), 20);
  // Font weights use the same scale as Qt's, where 700 is bold.
  EXPECT_EQ(TevQtFont({"DejaVu Sans", -20, 700}).weight(), QFont::Bold);
}

TEST(QtCanvasTest, TextIsPlacedByItsAlignment) {
  TevEnsureQtApplication();
  const TevCanvasFont font{"DejaVu Sans", 20, 700};
  // Bounds of the ink a text leaves on a white picture.
  auto inkBounds = [&](int align) {
    // The picture is wide enough for the text to lie on either side of the anchor (100, 40), so no
    // ink is cut off at an edge and the bounds are the true ones.
    TevImage out = TevPaintOffscreen(200, 60, kWhitePixel, [&](TevCanvas& canvas) {
      canvas.DrawText(100, 40, "HHHH", font, TevArgb(0, 0, 0), align);
    });
    // The bounds start inside out, so the first inked pixel sets all four. If there were no ink
    // they would stay that way and the checks on them would fail.
    int left = 200, right = -1, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 200; ++x)
        if (out.Pixel(x, y) != kWhitePixel) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // The one added makes right and bottom exclusive, as in the other rectangles: ink that ends on
    // row 39 gives a bottom of 40.
    return TevRect{left, top, right + 1, bottom + 1};
  };
  TevRect centred = inkBounds(TEV_TEXT_CENTER | TEV_TEXT_BOTTOM);
  EXPECT_NEAR((centred.left + centred.right) / 2, 100, 2);
  // The letters H have no part below the baseline. With the cell's bottom at 40, the space kept
  // for descenders holds their ink above that line.
  EXPECT_LT(centred.bottom, 40);  // the cell's bottom, below the baseline
  TevRect leftBase = inkBounds(TEV_TEXT_LEFT | TEV_TEXT_BASELINE);
  EXPECT_NEAR(leftBase.left, 100, 2);
  EXPECT_NEAR(leftBase.bottom, 40, 1);  // capitals stand on the baseline
  TevRect right = inkBounds(TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  EXPECT_NEAR(right.right, 100, 2);
  // The cell's top is at 40, and capitals begin a little below the top of their cell.
  EXPECT_GT(right.top, 40);
}

// Texts are laid out once and kept; drawn again, in any place, turn,
// alignment or colour, they must leave the very pixels the painter's own
// text drawing leaves, tiny sizes (step numbers of a whole story) included.
TEST(QtCanvasTest, KeptTextLayoutsDrawTheSamePixelsAsThePainter) {
  TevEnsureQtApplication();
  struct Case {
    const char* text;
    // The escapement is in tenths of a degree, so 900 is a quarter turn and 450 half of that.
    int pixels, escapement, align;
  } cases[] = {
      {"17", 2, 0, TEV_TEXT_LEFT | TEV_TEXT_BASELINE},   {"17", 2, 1800, TEV_TEXT_RIGHT | TEV_TEXT_BASELINE},
      {"8", 1, 900, TEV_TEXT_LEFT | TEV_TEXT_BASELINE},  {"ÇATI", 13, 0, TEV_TEXT_CENTER | TEV_TEXT_BOTTOM},
      {"AVA", 26, 450, TEV_TEXT_RIGHT | TEV_TEXT_TOP},   {"123", 40, 2700, TEV_TEXT_CENTER | TEV_TEXT_BASELINE},
      {"W1 ğ", 17, 0, TEV_TEXT_RIGHT | TEV_TEXT_TOP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.pixels) + " px, turned " +
                 std::to_string(c.escapement));
    // The negative height sets the size of the characters themselves, so 1 and 2 really are
    // letters of one and two pixels.
    const TevCanvasFont font{"DejaVu Sans", -c.pixels, 400, false, false, false, c.escapement};
    const TevColor colour = TevArgb(200, 30, 60);
    // Three times over: laid out the first time, taken from what is kept
    // after, the last two in one call (one run of glyphs when upright).
    const TevCanvasText pair[] = {{41, 37, c.text, font, colour, c.align}, {120, 131, c.text, font, colour, c.align}};
    TevImage ours = TevPaintOffscreen(160, 160, kWhitePixel, [&](TevCanvas& canvas) {
      canvas.DrawText(80, 80, c.text, font, colour, c.align);
      canvas.DrawTexts(pair, 2);
    });
    QImage theirs(160, 160, QImage::Format_RGB32);
    theirs.fill(kWhitePixel);
    {
      // The inner block ends the painter before the picture is read. Inside it the text is placed
      // by hand from Qt's metrics, independently of the canvas's own placing code.
      QPainter painter(&theirs);
      QFont qfont = TevQtFont(font);
      QFontMetrics metrics(qfont);
      QString q = QString::fromUtf8(c.text);
      int dx = 0, dy = 0;
      // The bits of TEV_TEXT_CENTER include those of TEV_TEXT_RIGHT, so the masked value must be
      // compared as a whole. Testing the right bits alone would take centred text for
      // right-aligned.
      if ((c.align & TEV_TEXT_CENTER) == TEV_TEXT_CENTER) dx = -metrics.horizontalAdvance(q) / 2;
      else if ((c.align & TEV_TEXT_CENTER) == TEV_TEXT_RIGHT) dx = -metrics.horizontalAdvance(q);
      // drawText puts the baseline at the given y. Text aligned to the bottom therefore moves up
      // by the descent, and text aligned to the top moves down by the ascent.
      if ((c.align & TEV_TEXT_BASELINE) == TEV_TEXT_BOTTOM) dy = -metrics.descent();
      else if ((c.align & TEV_TEXT_BASELINE) == TEV_TEXT_TOP) dy = metrics.ascent();
      painter.setFont(qfont);
      painter.setPen(QColor::fromRgb(colour & 0xFFFFFF));
      for (QPoint at : {QPoint(80, 80), QPoint(41, 37), QPoint(120, 131)}) {
        painter.save();
        painter.translate(at);
        // Qt turns clockwise for positive angles while the escapement counts the other way, hence
        // the minus: 900 becomes -90 degrees. Moving to the anchor before turning makes the text,
        // along with its offset dx, dy, swing around the anchor.
        painter.rotate(-c.escapement / 10.0);
        painter.drawText(QPoint(dx, dy), q);
        painter.restore();
      }
    }
    // Differences are counted so that a mismatch gives one failure, not up to 25600. The count of
    // inked pixels guards against two blank pictures that agree.
    int differing = 0, inked = 0;
    for (int y = 0; y < 160; ++y)
      for (int x = 0; x < 160; ++x) {
        uint32_t expected = theirs.pixel(x, y);
        differing += ours.Pixel(x, y) != expected;
        inked += expected != kWhitePixel;
      }
    EXPECT_GT(inked, 0) << "the text leaves ink";
    EXPECT_EQ(differing, 0);
  }
}

TEST(QtCanvasTest, TextWidthGrowsWithTextAndHeight) {
  TevEnsureQtApplication();
  // The canvas needs a painter to work on, but only widths are measured here and nothing is
  // painted on this picture.
  QImage target(10, 10, QImage::Format_ARGB32);
  QPainter painter(&target);
  TevQtCanvas canvas(painter);
  // The two comparisons that follow change one thing each, first the height and then the text, so
  // a failure tells which of them the width ignores.
  int small = canvas.TextWidth({"DejaVu Sans", 10, 400}, "Duvar");
  EXPECT_GT(small, 0);
  EXPECT_GT(canvas.TextWidth({"DejaVu Sans", 20, 400}, "Duvar"), small);
  EXPECT_GT(canvas.TextWidth({"DejaVu Sans", 10, 400}, "Duvarlar"), small);
  EXPECT_EQ(canvas.TextWidth({"DejaVu Sans", 10, 400}, ""), 0);
}

}  // namespace
