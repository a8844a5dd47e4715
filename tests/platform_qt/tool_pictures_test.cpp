// The array dialog's pictures of its two spacing types: each fills the
// control the dialog template gives it, the program's picture lookup
// finds it by the control, and the two tell the types apart by how many
// measures they draw.
#include "platform/qt/tool_pictures.h"

#include <gtest/gtest.h>

#include "core/bitmap_button.h"
#include "platform/dialog_units.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/shell_pictures.h"

namespace {

class ToolPictures : public testing::Test {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

bool Red(uint32_t pixel) {
  const uint32_t a = pixel >> 24, r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
  return a > 0x80 && r > 150 && g < 80 && b < 80;
}

// The measures' arrow heads: runs of columns whose red reaches at least
// three pixels high (a measure's line alone is one or two; two heads whose
// tips meet are two runs, parted at the tips).
int ArrowHeads(const TevImage& image) {
  int places = 0;
  bool inside = false;
  for (int x = 0; x < image.width; ++x) {
    int red = 0;
    for (int y = 0; y < image.height; ++y) red += Red(image.Pixel(x, y));
    const bool head = red >= 3;
    places += head && !inside;
    inside = head;
  }
  return places;
}

TEST_F(ToolPictures, TheSpacingPicturesFitTheirControlsAndDiffer) {
  // Controls 12001 and 12002 of the template are 44 by 26 dialog units.
  const TevRect control = TevDialogRect(0, 0, 44, 26);
  for (int id : {12001, 12002}) {
    SCOPED_TRACE(id);
    const TevImage picture = TevShellPicture(TevBorBtnPictureNumber(id));
    ASSERT_TRUE(picture.Valid());
    EXPECT_EQ(picture.width, control.Width());
    EXPECT_EQ(picture.height, control.Height());
  }
  const TevImage perCopy = TevToolPicture(TEV_PICTURE_ARRAY_PER_COPY);
  const TevImage toLast = TevToolPicture(TEV_PICTURE_ARRAY_TO_LAST);
  // From the first copy to the second and on to the third: two measures;
  // from the first to the last: one.
  EXPECT_EQ(ArrowHeads(perCopy), 4);
  EXPECT_EQ(ArrowHeads(toLast), 2);
  EXPECT_TRUE(TevToolPicture(13003).Empty());
}

}  // namespace
