// The drawing window on a printed page: world and device pixels through
// the page of the print record, the print palette and printed pen widths,
// what a printed drawing leaves out, and the screen and the page keeping
// their own pens, modes and pick aperture. Drawn on a recording canvas.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/color_index.h"
#include "model/general_settings.h"
#include "model/pen_table.h"
#include "model/program_settings.h"
#include "tests/support/recording_canvas.h"
#include "tests/view/view_test_support.h"
#include "view/print_output.h"

namespace {

using Kind = TevRecordingCanvas::PenKind;

// A page 3000 pixels high, its origin 100 and 200 pixels in from the
// lower-left corner, shifted by (-50, 30), at 10 and 20 pixels a metre.
constexpr int kHeight = 3000;
constexpr double kOx = 100, kOy = 200, kFx = -50, kFy = 30, kKx = 10, kKy = 20;
constexpr double kPixelsPerMm = 10;

TevColor PrintColor(int index) {
  uint8_t r, g, b;
  TevColorIndexToRgb(index, &r, &g, &b);
  return TevArgb(r, g, b);
}

class GraphPrintingTest : public ViewTest {
 protected:
  GraphPrintingTest() : pens_(TevPens()) { SetPage(kKx, kKy, kFx, kFy); }
  ~GraphPrintingTest() override { TevPens() = pens_; }

  static void SetPage(double kx, double ky, double fx, double fy) {
    TevByteView print = TevGS().Print();
    print.SetInt(TevPrintSettings::PageHeight, kHeight);
    print.SetDouble(TevPrintSettings::OriginXPixels, kOx);
    print.SetDouble(TevPrintSettings::OriginYPixels, kOy);
    print.SetDouble(TevPrintSettings::ShiftX, fx);
    print.SetDouble(TevPrintSettings::ShiftY, fy);
    print.SetDouble(TevPrintSettings::PixelsPerMetreX, kx);
    print.SetDouble(TevPrintSettings::PixelsPerMetreY, ky);
  }

  static TevPrintPage Page() { return TevPrintPage::FromSettings(TevGS().Print(), kPixelsPerMm); }

  std::vector<TevRecordingCanvas::PenShape> LinesIn(const TevRecordingCanvas& canvas, TevColor color) {
    std::vector<TevRecordingCanvas::PenShape> lines;
    for (const auto& s : canvas.PenShapes())
      if (s.kind == Kind::Line && s.pen.color == color) lines.push_back(s);
    return lines;
  }

 private:
  TevPenTable pens_;
};

}  // namespace

TEST_F(GraphPrintingTest, WorldAndDevicePixelsGoThroughThePage) {
  TevScreenOutput& w = Window().Screen();
  ASSERT_TRUE(Page().Usable());
  TevPrintOutput printer(drawing_, Page());
  EXPECT_TRUE(printer.Printing());
  struct Case { double x, y, px, py; };
  // px = Ox + Fx + Kx x; py = D - Oy + Fy - Ky y, y down, nothing rounded.
  for (Case c : {Case{0, 0, 50, 2830}, Case{1.25, 2.5, 62.5, 2780}, Case{-3, -1, 20, 2850},
                 Case{0.04, 0.01, 50.4, 2829.8}}) {
    double px, py, x, y;
    printer.WorldToScreen(c.x, c.y, &px, &py);
    EXPECT_DOUBLE_EQ(px, c.px) << c.x;
    EXPECT_DOUBLE_EQ(py, c.py) << c.y;
    printer.ScreenToWorld(px, py, &x, &y);
    EXPECT_NEAR(x, c.x, 1e-12) << "device to world undoes world to device";
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  EXPECT_EQ(printer.WorldLengthToPixels(2.55), 25) << "truncated";
  EXPECT_EQ(printer.WorldLengthToPixels(1e-8), 0);
  EXPECT_FALSE(w.Printing());
  double px, py;
  w.WorldToScreen(10, 10, &px, &py);
  EXPECT_EQ(px, 10) << "the screen maps as ever";
  EXPECT_EQ(py, 40);
}

TEST_F(GraphPrintingTest, TheShiftedAreaCornerLandsOnThePageOrigin) {
  // The page mapping shifts the print area's lower-left corner (xmin,
  // ymin) by the difference of its device point and the origin's; the
  // corner must then sit Ox right of and Oy above the page's corner.
  const double xmin = 12.5, ymin = -4;
  TevPrintPage unshifted;
  unshifted.deviceHeight = kHeight;
  unshifted.originX = kOx;
  unshifted.originY = kOy;
  unshifted.pixelsPerMetreX = kKx;
  unshifted.pixelsPerMetreY = kKy;
  double cx, cy, ox, oy;
  unshifted.WorldToDevice(xmin, ymin, &cx, &cy);
  unshifted.WorldToDevice(0, 0, &ox, &oy);
  SetPage(kKx, kKy, -(cx - ox), -(cy - oy));
  TevPrintOutput printer(drawing_, Page());
  double px, py;
  printer.WorldToScreen(xmin, ymin, &px, &py);
  EXPECT_DOUBLE_EQ(px, kOx);
  EXPECT_DOUBLE_EQ(py, kHeight - kOy);
}

TEST_F(GraphPrintingTest, APageWithoutAScaleIsRefused) {
  CTevGraphWindow& w = Window();
  for (double k : {0.0, -1.0, std::nan("")}) {
    SetPage(k, kKy, kFx, kFy);
    EXPECT_FALSE(Page().Usable()) << k;
    TevRecordingCanvas canvas;
    EXPECT_FALSE(TevPrintDrawing(w, canvas, kPixelsPerMm));
    EXPECT_TRUE(canvas.PenShapes().empty());
  }
}

TEST_F(GraphPrintingTest, PrintedPensTakeThePaletteAndThePenTableWidth) {
  struct Case { double millimetres; int pixels; };
  // Millimetres times 10 pixels a millimetre, halves away from zero.
  AddLine(1, 1, 2, 2);
  for (Case c : {Case{0.25, 3}, Case{0.35, 4}, Case{0.34, 3}, Case{0.05, 1}, Case{0.04, 0}, Case{1.0, 10}}) {
    TevPens().SetWidth(kLineColor, c.millimetres);
    TevRecordingCanvas canvas;
    ASSERT_TRUE(TevPrintDrawing(Window(), canvas, kPixelsPerMm));
    std::vector<TevRecordingCanvas::PenShape> lines = LinesIn(canvas, PrintColor(kLineColor));
    ASSERT_EQ(lines.size(), 1u) << c.millimetres;
    EXPECT_EQ(lines[0].pen.width, c.pixels) << c.millimetres << " mm";
  }
}

TEST_F(GraphPrintingTest, APrintedPageHoldsTheWholeDrawingAndNothingOfTheScreen) {
  AddLine(10, 10, 40, 10);
  AddLine(500, 500, 600, 500);  // far beyond the screen's view
  CTevGraphWindow& w = Window();
  w.Aids().gridOn = 1;
  w.Aids().gridX = w.Aids().gridY = 5;
  w.Aids().axisBorderShown = 1;
  w.Aids().contourShown = 1;
  TevPens().SetWidth(kLineColor, 0.3);
  TevRecordingCanvas printed;
  ASSERT_TRUE(TevPrintDrawing(w, printed, kPixelsPerMm));
  EXPECT_FALSE(w.Screen().Printing()) << "the screen never prints";
  std::vector<TevRecordingCanvas::PenShape> lines = LinesIn(printed, PrintColor(kLineColor));
  ASSERT_EQ(lines.size(), 2u);
  // Device pixels beyond the client area stay as they are: the page clips.
  EXPECT_EQ(lines[0].points, (std::vector<TevPoint>{{150, 2630}, {450, 2630}}));
  EXPECT_EQ(lines[1].points, (std::vector<TevPoint>{{5050, -7170}, {6050, -7170}}));
  EXPECT_EQ(lines[0].pen.width, 3);
  EXPECT_EQ(printed.PenShapes().size(), 2u) << "no grid, border, contour or origin marker";
  EXPECT_TRUE(printed.Shapes().empty()) << "no background fill";

  TevRecordingCanvas screen;
  w.Paint(screen);
  std::vector<TevRecordingCanvas::PenShape> shown = LinesIn(screen, TevScreenOutput::ScreenColor(kLineColor));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].pen.width, 1) << "screen pens are one pixel again";
  EXPECT_GT(screen.PenShapes().size(), 1u) << "the grid is back";
}

TEST_F(GraphPrintingTest, APrintedLineBeyondAnyPageIsCutNotOverflowed) {
  AddLine(0, 0, 1e12, 0);
  AddLine(1e11, 1e11, 2e11, 1e11);  // wholly beyond the printer's reach
  TevRecordingCanvas canvas;
  ASSERT_TRUE(TevPrintDrawing(Window(), canvas, kPixelsPerMm));
  std::vector<TevRecordingCanvas::PenShape> lines = LinesIn(canvas, PrintColor(kLineColor));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].points[0], (TevPoint{50, 2830}));
  EXPECT_EQ(lines[0].points[1].x, static_cast<int>(TEV_PRINTER_REACH));
  EXPECT_EQ(lines[0].points[1].y, 2830);
}

// A print run draws with pens and modes of its own. Started while a screen
// bracket is open in the inverting mode with the line colour's one-pixel
// pen, the page gets its printed pen and copies; the screen goes on
// inverting in its pen afterwards, and the window's pick aperture stays in
// the screen's pixels.
TEST_F(GraphPrintingTest, TheScreenAndThePageKeepTheirOwnPensModesAndAperture) {
  AddLine(1, 1, 2, 2);
  TevPens().SetWidth(kLineColor, 0.3);
  CTevGraphWindow& w = Window();
  TevRecordingCanvas shown;
  w.Paint(shown);
  const double aperture = w.Viewport().PickAperture();
  TevScreenOutput& screen = w.Screen();
  TevRecordingCanvas printed;
  screen.DrawOn(shown, [&] {
    screen.SetRasterMode(TEV_ROP_XOR);
    screen.SelectPen(kLineColor);
    ASSERT_TRUE(TevPrintDrawing(w, printed, kPixelsPerMm));
    EXPECT_EQ(screen.RasterMode(), TEV_ROP_XOR);
    screen.DrawPixelLine(0, 0, 10, 10);
  });
  std::vector<TevRecordingCanvas::PenShape> lines = LinesIn(printed, PrintColor(kLineColor));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].pen.width, 3) << "the page's own pen";
  EXPECT_EQ(lines[0].rop, TEV_ROP_COPY);
  const TevRecordingCanvas::PenShape& last = shown.PenShapes().back();
  EXPECT_EQ(last.pen.width, 1) << "the screen's pen is still its own";
  EXPECT_EQ(last.pen.color, TevScreenOutput::ScreenColor(kLineColor));
  EXPECT_EQ(last.rop, TEV_ROP_XOR);
  EXPECT_EQ(w.Viewport().PickAperture(), aperture) << "the page's pixels are not the screen's";
}

// A hatch on a printed page lies where the page puts it, however far that
// is beyond the screen's client area (this page's origin alone is 2830
// pixels down); only what lies beyond the printer's reach is cut.
TEST_F(GraphPrintingTest, APrintedHatchIsCutToThePrintersReachNotToTheScreen) {
  TevPrintOutput printer(drawing_, Page());
  TevHatchFill fill;
  fill.pattern = TEV_HATCH_PATTERN_FIRST;
  fill.colorIndex = kLineColor;
  struct Case {
    std::vector<GeoPoint2> polygon;
    std::vector<TevPoint> device;  // px = 50 + 10 x, py = 2830 - 20 y
  };
  const Case cases[] = {
      {{{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {{50, 2830}, {90, 2830}, {90, 2790}, {50, 2790}}},
      {{{-1, -1}, {1e9, -1}, {1e9, 1}, {-1, 1}},
       {{40, 2850}, {static_cast<int>(TEV_PRINTER_REACH), 2850}, {static_cast<int>(TEV_PRINTER_REACH), 2810}, {40, 2810}}},
  };
  for (const Case& c : cases) {
    TevRecordingCanvas canvas;
    printer.DrawOn(canvas, [&] { printer.OutputHatch(c.polygon.data(), static_cast<int>(c.polygon.size()), fill); });
    ASSERT_EQ(canvas.PatternFills().size(), 1u) << c.polygon[1].x;
    std::vector<TevPoint> got = canvas.PatternFills()[0].points;
    // The cut may start the ring elsewhere: compare as sets of corners.
    std::vector<TevPoint> want = c.device;
    auto less = [](const TevPoint& a, const TevPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(got.begin(), got.end(), less);
    std::sort(want.begin(), want.end(), less);
    EXPECT_EQ(got, want) << c.polygon[1].x;
  }

  // The screen still cuts a fill to a little beyond its client area.
  TevScreenOutput& screen = Window().Screen();
  TevRecordingCanvas shown;
  const GeoPoint2 far[] = {{500, 500}, {600, 500}, {600, 600}, {500, 600}};
  screen.DrawOn(shown, [&] { screen.OutputHatch(far, 4, fill); });
  EXPECT_TRUE(shown.PatternFills().empty()) << "wholly off the screen";
}
