// The stair settings' type pictures and the roof settings' eave: each fills the control the dialog
// template gives it, the program's picture lookup finds it by the control,
// each measures its sizes in red, and the winders and the half landing
// are told apart.
#include "platform/qt/stair_roof_pictures.h"

#include <gtest/gtest.h>

#include "core/bitmap_button.h"
#include "platform/dialog_units.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/shell_pictures.h"

namespace stair_roof_pictures_test {

class StairRoofPictures : public testing::Test {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

bool Red(uint32_t pixel) {
  const uint32_t a = pixel >> 24, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return a > 0x80 && r > 150 && g < 80 && b < 80;
}

int RedPixels(const TevImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) count += Red(image.Pixel(x, y));
  return count;
}

TEST_F(StairRoofPictures, EachTypeFillsItsControlAndMeasuresItsSizes) {
  // The controls' sizes in the template, in dialog units.
  struct Case {
    int control, width, height;
  };
  for (const Case& c : {Case{12084, 70, 44}, Case{12089, 70, 60}, Case{12090, 70, 60}, Case{12091, 70, 50},
                        Case{21740, 124, 80}}) {
    SCOPED_TRACE(c.control);
    const TevImage picture = TevShellPicture(TevBorBtnPictureNumber(c.control));
    ASSERT_TRUE(picture.Valid());
    const TevRect control = TevDialogRect(0, 0, c.width, c.height);
    EXPECT_EQ(picture.width, control.Width());
    EXPECT_EQ(picture.height, control.Height());
    EXPECT_GT(RedPixels(picture), 20) << "the measures";
  }
  const TevImage winders = TevStairRoofPicture(TEV_PICTURE_STAIR_WINDERS);
  const TevImage landing = TevStairRoofPicture(TEV_PICTURE_STAIR_HALF_LANDING);
  int differ = 0;
  for (int y = 0; y < winders.height; ++y)
    for (int x = 0; x < winders.width; ++x) differ += winders.Pixel(x, y) != landing.Pixel(x, y);
  EXPECT_GT(differ, 100) << "the turn is drawn apart";
  EXPECT_TRUE(TevStairRoofPicture(13085).Empty());
}

}  // namespace stair_roof_pictures_test
