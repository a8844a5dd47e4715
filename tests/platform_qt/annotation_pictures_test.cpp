// The label settings' end mark pictures: each fills the control the
// dialog template gives it and is found by the control, and the four
// marks differ as the label draws them: the filled arrow has the most
// ink, the closed arrow more than the open one.
#include "platform/qt/annotation_pictures.h"

#include <gtest/gtest.h>

#include "core/bitmap_button.h"
#include "platform/dialog_units.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/shell_pictures.h"

namespace annotation_pictures_test {

class AnnotationPictures : public testing::Test {
 protected:
  static void SetUpTestSuite() { TevEnsureQtApplication(); }
};

int Ink(const TevImage& image) {
  int count = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) count += (image.Pixel(x, y) >> 24) > 0x80;
  return count;
}

TEST_F(AnnotationPictures, TheLabelEndMarksFitTheirControlsAndDiffer) {
  // Controls 12102 to 12105 of the template are 30 by 14 dialog units.
  const TevRect control = TevDialogRect(0, 0, 30, 14);
  int ink[4] = {};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const TevImage picture = TevShellPicture(TevBorBtnPictureNumber(12102 + k));
    ASSERT_TRUE(picture.Valid());
    EXPECT_EQ(picture.width, control.Width());
    EXPECT_EQ(picture.height, control.Height());
    ink[k] = Ink(picture);
  }
  EXPECT_GT(ink[2], ink[3]) << "filled over closed";
  EXPECT_GT(ink[3], ink[1]) << "closed over open";
  EXPECT_NE(ink[0], ink[1]);
  EXPECT_TRUE(TevAnnotationPicture(13106).Empty());
  EXPECT_TRUE(TevAnnotationPicture(13101).Empty());
}

}  // namespace annotation_pictures_test
