// The page mapping of a printed page: the pixels per world unit of the
// scale or of the fit to the paper, the shift that puts the print area's
// lower-left corner on the paper origin, the print rectangle and the print
// area on the paper in whole millimetres. Areas that span nothing fit on
// the other axis or keep the scale, and a scale of no size divides nothing.
#include "view/page_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/general_settings.h"
#include "view/print_page.h"

namespace {

using P = TevPrintSettings;

constexpr double kMmPerInch = 25.4;
// Width and height in mm, then dots per inch across and down. At 600 dpi a millimetre is 600 /
// 25.4 = 23.622 pixels.
constexpr TevPrinterCaps kA4At600{210, 297, 600, 600};

// The print record at its defaults with the given scale, fit and origin.
TevPrintSettings Record(double scale, bool fit = false, double originX = 0, double originY = 0) {
  // The defaults go in first, as they would overwrite the four values set after them. Each call
  // hands back a record of its own, which matters because TevComputePageMapping writes the scale
  // and the pixels per unit back into the record it is given.
  TevPrintSettings record;
  TevSettingsPrintDefaults(record.View());
  record.View().SetDouble(P::ScaleDenominator, scale);
  record.View().SetFlag(P::ScaleToPaper, fit);
  record.View().SetDouble(P::OriginX, originX);
  record.View().SetDouble(P::OriginY, originY);
  return record;
}

// Where the page puts a world point, in mm from the paper's lower-left
// corner.
void OnPaper(TevByteView print, const TevPrinterCaps& caps, double x, double y, double* mmRight,
             double* mmUp) {
  // The page is rebuilt from the record, so TevComputePageMapping must have run on it before.
  // Device y grows downward, so the height above the paper's lower edge is deviceHeight less py.
  TevPrintPage page = TevPrintPage::FromSettings(print, caps.dpiX / kMmPerInch);
  double px, py;
  page.WorldToDevice(x, y, &px, &py);
  *mmRight = px / (caps.dpiX / kMmPerInch);
  *mmUp = (page.deviceHeight - py) / (caps.dpiY / kMmPerInch);
}

}  // namespace

// A world unit is a metre, 1000 / scale mm on paper. At 1:100 that is 10 mm, 236.22 pixels at 600
// dpi; at 1:50 it is 20 mm, so 300 by 600 dpi gives 236.22 across and 472.44 down. The unequal
// resolutions would show one axis used for the other.
TEST(PageMapping, TheScaleGivesDevicePixelsPerWorldUnit) {
  struct Case {
    const char* name;
    TevPrinterCaps caps;
    double scale;
    double perUnitX, perUnitY;
  } cases[] = {
      {"600 dpi at 1:100", kA4At600, 100, 600 * 0.03937007874015748 * 1000 / 100, 236.2204724409449},
      {"300 by 600 dpi at 1:50", {210, 297, 300, 600}, 50, 300 / kMmPerInch * 20, 600 / kMmPerInch * 20},
      {"1200 dpi at 1:1", {297, 420, 1200, 1200}, 1, 1200 / kMmPerInch * 1000, 1200 / kMmPerInch * 1000},
  };
  for (const Case& c : cases) {
    TevPrintSettings record = Record(c.scale);
    TevPageMapping mapping = TevComputePageMapping(c.caps, record.View(), {0, 0, 10, 10}, 0.5);
    EXPECT_NEAR(record.View().Double(P::PixelsPerMetreX), c.perUnitX, 1e-9) << c.name;
    EXPECT_NEAR(record.View().Double(P::PixelsPerMetreY), c.perUnitY, 1e-9) << c.name;
    EXPECT_DOUBLE_EQ(record.View().Double(P::ScaleDenominator), c.scale) << c.name << ": not fitted";
    EXPECT_DOUBLE_EQ(mapping.pixelsPerMillimetre, c.caps.dpiX * 0.03937007874015748) << c.name;
    // The page height goes by the vertical resolution and is rounded to the nearest pixel, not
    // cut: 297 mm at 600 dpi is 7015.75 pixels, stored as 7016.
    EXPECT_EQ(record.View().Int(P::PageHeight), std::lround(c.caps.heightMm * c.caps.dpiY / kMmPerInch))
        << c.name;
  }
}

// Each paper side loses twice the pen width, then 0.995 of it is used. For 20 by 10 the width
// allows 0.995 * (210 - 1) / 20 = 10.398 mm per unit and the height 0.995 * (297 - 1) / 10 =
// 29.452; the smaller is taken, or the area would run off the paper. An axis without a span takes
// no part in the choice.
TEST(PageMapping, FitToPaperUsesTheAxisThatFitsFirstLessTheWidestPen) {
  struct Case {
    const char* name;
    GeoBox area;
    double widestPen;
    double f;  // paper mm per world unit
  } cases[] = {
      {"20 by 10 on A4: the width", {0, 0, 20, 10}, 0.5, 0.995 * 209 / 20},
      {"10 by 40 on A4: the height", {5, -5, 15, 35}, 0.5, 0.995 * 296 / 40},
      {"a negative pen counts as none", {0, 0, 20, 10}, -3, 0.995 * 210 / 20},
      {"no width: the height alone", {4, 0, 4, 10}, 0.5, 0.995 * 296 / 10},
      {"no height: the width alone", {0, 7, 20, 7}, 0.5, 0.995 * 209 / 20},
  };
  for (const Case& c : cases) {
    // None of the expected fits comes out at 1:100, so a starting scale left in place fails every
    // case.
    TevPrintSettings record = Record(100, true);
    TevComputePageMapping(kA4At600, record.View(), c.area, c.widestPen);
    EXPECT_NEAR(record.View().Double(P::ScaleDenominator), 1000 / c.f, 1e-9) << c.name;
    EXPECT_NEAR(record.View().Double(P::PixelsPerMetreX), 600 / kMmPerInch * c.f, 1e-9) << c.name;
    // Both axes get the same factor, so a fit does not stretch the drawing even when only one axis
    // decided it.
    EXPECT_NEAR(record.View().Double(P::PixelsPerMetreY), 600 / kMmPerInch * c.f, 1e-9) << c.name;
  }
  TevPrintSettings a4 = Record(100, true);
  TevComputePageMapping(kA4At600, a4.View(), {0, 0, 20, 10}, 0.5);
  // Worked by hand rather than by the case formula: 0.995 * 209 / 20 = 10.39775, and 1000 /
  // 10.39775 = 96.1747.
  EXPECT_NEAR(1000 / a4.View().Double(P::ScaleDenominator), 10.39775, 1e-12);
  EXPECT_NEAR(a4.View().Double(P::ScaleDenominator), 96.17, 0.005);
}

TEST(PageMapping, AnAreaOfNoSizeKeepsTheScaleAndTheNumbersFinite) {
  for (GeoBox area : {GeoBox{3, 3, 3, 3}, GeoBox{0, 0, 0, 0}}) {
    // Fit is on, but with no span on either axis there is nothing to divide by, so the given 1:250
    // stands: 4 mm per unit, 94.49 pixels.
    TevPrintSettings record = Record(250, true);
    TevPageMapping mapping = TevComputePageMapping(kA4At600, record.View(), area, 0.5);
    EXPECT_DOUBLE_EQ(record.View().Double(P::ScaleDenominator), 250);
    EXPECT_NEAR(record.View().Double(P::PixelsPerMetreX), 600 / kMmPerInch * 4, 1e-9);
    EXPECT_TRUE(TevPrintPage::FromSettings(record.View(), mapping.pixelsPerMillimetre).Usable());
  }
}

TEST(PageMapping, AScaleOfNoSizeKeepsThePixelsPerUnitItHad) {
  for (double scale : {0.0, 1e-8, -1e-7}) {
    TevPrintSettings record = Record(scale);
    // Different values per axis show that each keeps its own. A scale this close to zero, of
    // either sign, would otherwise give an infinite or huge number of pixels per unit.
    record.View().SetDouble(P::PixelsPerMetreX, 7);
    record.View().SetDouble(P::PixelsPerMetreY, 8);
    TevComputePageMapping(kA4At600, record.View(), {0, 0, 10, 10}, 0.5);
    EXPECT_EQ(record.View().Double(P::PixelsPerMetreX), 7) << scale;
    EXPECT_EQ(record.View().Double(P::PixelsPerMetreY), 8) << scale;
  }
}

TEST(PageMapping, TheAreasLowerLeftCornerLandsOnTheOrigin) {
  struct Case {
    const char* name;
    GeoBox area;
    double originX, originY;
    bool fit;
  } cases[] = {
      {"origin 10, 20 at 1:100", {-4, -5, 26, 21}, 10, 20, false},
      {"origin 0, 0", {100, 200, 110, 205}, 0, 0, false},
      {"negative origin", {-1, 2, 3, 4}, -5, -7.5, false},
      {"fitted", {-4, -5, 26, 21}, 10, 20, true},
  };
  for (const Case& c : cases) {
    TevPrintSettings record = Record(100, c.fit, c.originX, c.originY);
    TevComputePageMapping(kA4At600, record.View(), c.area, 0.5);
    double right, up;
    OnPaper(record.View(), kA4At600, c.area.x1, c.area.y1, &right, &up);
    EXPECT_NEAR(right, c.originX, 1e-9) << c.name;
    EXPECT_NEAR(up, c.originY, 1e-3) << c.name << ": the page height is whole pixels";
    double mmPerUnit = 1000 / record.View().Double(P::ScaleDenominator);
    // A second point checks scale and direction as well as the shift: at 1:100 with origin 10, 20,
    // going 2 right and 3 up lands at 30, 50 mm.
    OnPaper(record.View(), kA4At600, c.area.x1 + 2, c.area.y1 + 3, &right, &up);
    EXPECT_NEAR(right, c.originX + 2 * mmPerUnit, 1e-9) << c.name;
    EXPECT_NEAR(up, c.originY + 3 * mmPerUnit, 1e-3) << c.name;
  }
}

TEST(PageMapping, ThePrintRectangleAndThePaperAreaAreWholeUnitsCutTowardZero) {
  // 1:100 at 600 dpi: 236.22 pixels a metre; a 30 by 26 area from (-4, -5)
  // at origin 10, 20 mm.
  TevPrintSettings record = Record(100, false, 10.7, 20.9);
  TevPageMapping mapping = TevComputePageMapping(kA4At600, record.View(), {-4, -5, 26, 21}, 0.5);
  double mx = 600 / kMmPerInch;
  int height = static_cast<int>(std::lround(297 * mx));
  EXPECT_EQ(mapping.printRect.left, static_cast<int>(10.7 * mx));
  EXPECT_EQ(mapping.printRect.bottom, static_cast<int>(height - 20.9 * mx));
  // The sum is cut once, at the end: 252.76 + 7086.61 = 7339.37 gives 7339, while cutting the two
  // parts first would give 7338.
  EXPECT_EQ(mapping.printRect.right, static_cast<int>(10.7 * mx + 30 * 10 * mx));
  EXPECT_EQ(mapping.printRect.top, static_cast<int>(height - 20.9 * mx - 26 * 10 * mx));
  // left, bottom, right, top, paper width, paper height
  EXPECT_EQ(mapping.paperArea[0], 10);
  EXPECT_EQ(mapping.paperArea[1], 20);
  EXPECT_EQ(mapping.paperArea[2], static_cast<int>(mapping.printRect.right / mx));
  // 7339 / 23.622 = 310.68, cut to 310. That is past the 210 mm paper width, so the area is not
  // clipped to the page.
  EXPECT_EQ(mapping.paperArea[2], 310);
  EXPECT_EQ(mapping.paperArea[3], static_cast<int>(297 - mapping.printRect.top / mx));
  EXPECT_EQ(mapping.paperArea[3], 280);
  EXPECT_EQ(mapping.paperArea[4], 210);
  EXPECT_EQ(mapping.paperArea[5], 297);
}

TEST(PageMapping, AnAreaFarBeyondThePageKeepsThePrintRectangleWithinReach) {
  // At this scale a unit is a million millimetres, so the edges lie far outside the range of int,
  // where converting a double is undefined. The coordinates must be limited before they are cut to
  // whole pixels.
  TevPrintSettings record = Record(1e-3);
  TevPageMapping mapping = TevComputePageMapping(kA4At600, record.View(), {-1.7e200, -1.7e200, 1.7e200, 1.7e200}, 0.5);
  EXPECT_LE(std::abs(mapping.printRect.right), static_cast<int>(TEV_PRINTER_REACH));
  EXPECT_LE(std::abs(mapping.printRect.top), static_cast<int>(TEV_PRINTER_REACH));
}
