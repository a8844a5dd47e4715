// A bitmap in a story printed to a PDF file through the print view and
// read back by an outside rasteriser: the picture fills its frame on the
// page where the page mapping puts it (the print area's lower-left corner
// at origin X, Y mm, a metre on 10 mm at 1:100), and none of it lands
// outside.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "annotation/bitmap_entity.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "tests/app/pdf_raster.h"
#include "tests/support/bmp_builder.h"

namespace bitmap_print_test {

using P = TevPrintSettings;

class BitmapPrintTest : public PdfRasterPlan {
 protected:
  ~BitmapPrintTest() override { TevSettingsBitmapDefaults(TevGS().Bitmap()); }
};

// A pure green, which neither the walls nor the columns print in.
bool Green(QRgb c) { return qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80; }

TEST_F(BitmapPrintTest, ThePictureFillsItsFrameOnThePageAndNothingOfItLandsOutside) {
  TevBmpSpec spec;
  spec.width = 8;
  spec.height = 6;
  spec.pixels = TevPackBmpRows(8, 6, 24, std::vector<uint32_t>(48, 0x00C000));
  std::filesystem::path file = dir_.Path() / "yesil.bmp";
  TevWriteBytes(file, TevBuildBmp(spec));
  TevByteView s = TevGS().Bitmap();
  s.SetDouble(TevBitmapSettings::Width, 2);
  s.SetDouble(TevBitmapSettings::Height, 1.5);
  s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize, file.string());
  auto* bitmap = new TEV_BITMAP_ENTITY(&Drawing());
  bitmap->AssignHandle();
  bitmap->SetPointXY(0, 1, 1);
  bitmap->RelinkNodes();
  Drawing().AddEntity(bitmap);
  ASSERT_NE(bitmap->Picture(), nullptr);

  const double area[] = {-1, -1, 7, 5};
  for (int i = 0; i < 4; ++i) TevGS().Print().SetDouble(P::PickedWindow + 8 * i, area[i]);
  QImage page = PrintAndRasterise(TEV_PRINT_AREA_WINDOW, "resim");
  ASSERT_FALSE(page.isNull());

  // The frame (1, 1)-(3, 2.5) in paper mm from the upper-left corner.
  auto paperX = [&](double x) { return (kOriginX + (x - area[0]) * 10) * kRasterPerMm; };
  auto paperY = [&](double y) { return (297 - (kOriginY + (y - area[1]) * 10)) * kRasterPerMm; };
  const double left = paperX(1), right = paperX(3), top = paperY(2.5), bottom = paperY(1);
  int inside = 0, outside = 0, frame = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x) {
      const bool within = x >= left - 2 && x <= right + 2 && y >= top - 2 && y <= bottom + 2;
      const bool core = x >= left + 2 && x <= right - 2 && y >= top + 2 && y <= bottom - 2;
      if (core) ++frame;
      if (!Green(page.pixel(x, y))) continue;
      if (within) ++inside;
      else ++outside;
    }
  EXPECT_GT(frame, 1000);
  EXPECT_GE(inside, frame * 95 / 100) << "the picture fills its 20 x 15 mm frame";
  EXPECT_EQ(outside, 0);
}

}  // namespace bitmap_print_test
