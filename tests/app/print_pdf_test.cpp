// A story plan printed to a PDF file through the print view, as a user
// without a printer gets it, and read back by an outside rasteriser: the
// walls and the columns land where the page mapping puts them (the print
// area's lower-left corner at origin X, Y mm, a metre on 10 mm at 1:100),
// and nothing is drawn outside the print rectangle but for the drawing's
// extents, which are not clipped.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>
#include <vector>

#include "core/view_mapping.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/app/pdf_raster.h"

namespace {

using P = TevPrintSettings;

class PrintPdfTest : public PdfRasterPlan {
 protected:
  QImage PrintAndRasterise(int32_t kind) { return PdfRasterPlan::PrintAndRasterise(kind, "plan" + std::to_string(kind)); }

  static bool Ink(const QImage& image, int x, int y) {
    QRgb c = image.pixel(x, y);
    return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200;
  }
  // Whether a raster column within tolerance mm of paper x mm, on the row
  // of paper y mm from the top, holds ink.
  static bool InkNear(const QImage& image, double xMm, double yMm, double toleranceMm) {
    int y = static_cast<int>(yMm * kRasterPerMm);
    for (int x = static_cast<int>((xMm - toleranceMm) * kRasterPerMm); x <= (xMm + toleranceMm) * kRasterPerMm; ++x)
      if (Ink(image, x, y)) return true;
    return false;
  }
  // Inked pixels outside the rectangle of paper mm (left, top from the
  // paper's upper-left corner), a pixel of slack on each side.
  static int InkOutside(const QImage& image, double left, double top, double right, double bottom) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        bool inside = x >= left * kRasterPerMm - 1 && x <= right * kRasterPerMm + 1 &&
                      y >= top * kRasterPerMm - 1 && y <= bottom * kRasterPerMm + 1;
        if (!inside && Ink(image, x, y)) ++count;
      }
    return count;
  }

};

}  // namespace

TEST_F(PrintPdfTest, TheWallsLandWhereTheMappingPutsThemAndEachAreaIsClippedButTheExtents) {
  Window().Viewport().ZoomWindow(-1.5, -1.5, 8.5, 6);
  GeoBox screen = Window().Screen().VisibleRect();
  ExtentsOfTheRoom();
  DxfSetLimits(Drawing().Document(), {-2, -3}, {10, 8});
  const double picked[] = {-1, -1, 7, 5};
  for (int i = 0; i < 4; ++i) TevGS().Print().SetDouble(P::PickedWindow + 8 * i, picked[i]);
  struct Case {
    int32_t kind;
    GeoBox area;
    bool clipped;
  } cases[] = {
      {TEV_PRINT_AREA_WINDOW, {-1, -1, 7, 5}, true},
      {TEV_PRINT_AREA_LIMITS, {-2, -3, 10, 8}, true},
      {TEV_PRINT_AREA_SCREEN, screen, true},
      {TEV_PRINT_AREA_EXTENTS, {-0.5, -0.5, 6.5, 4.5}, false},
  };
  for (const Case& c : cases) {
    QImage page = PrintAndRasterise(c.kind);
    ASSERT_FALSE(page.isNull()) << c.kind;
    EXPECT_NEAR(page.width(), 210 * kRasterPerMm, 2) << c.kind;
    EXPECT_NEAR(page.height(), 297 * kRasterPerMm, 2) << c.kind;
    // Paper mm of a world point: from the left, and from the top.
    auto paperX = [&](double x) { return kOriginX + (x - c.area.x1) * 10; };
    auto paperY = [&](double y) { return 297 - (kOriginY + (y - c.area.y1) * 10); };
    // Across the room: the side walls' faces; across the lower wall's
    // columns above the wall: their faces.
    struct Row {
      double y;
      std::vector<double> faces, empty;
    } rows[] = {{TEV_ROOM_DEPTH / 2 + 0.3, {-0.1, 0.1, 5.9, 6.1}, {1.5, 4.5}},
                {0.18, {-0.2, 0.2, 2.8, 3.2, 5.8, 6.2}, {1.5, 4.5}}};
    for (const Row& r : rows) {
      for (double face : r.faces)
        EXPECT_TRUE(InkNear(page, paperX(face), paperY(r.y), 0.3)) << "kind " << c.kind << ", face at " << face;
      for (double x : r.empty)
        EXPECT_FALSE(InkNear(page, paperX(x), paperY(r.y), 2)) << "kind " << c.kind << ", nothing at " << x;
    }
    double left = paperX(c.area.x1), right = paperX(c.area.x2), top = paperY(c.area.y2), bottom = paperY(c.area.y1);
    EXPECT_NEAR(left, kOriginX, 1e-9);
    EXPECT_NEAR(bottom, 297 - kOriginY, 1e-9);
    int outside = InkOutside(page, left, top, right, bottom);
    if (c.clipped) EXPECT_EQ(outside, 0) << "kind " << c.kind;
    else EXPECT_GT(outside, 100) << "the long line goes on beyond the extents";
  }
}
