// The label settings' end mark pictures: each fills the control the
// dialog template gives it and is found by the control, and the four
// marks differ as the label draws them: the filled arrow has the most
// ink, the closed arrow more than the open one.
#include "platform/qt/annotation_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/bitmap_button.h"
#include "platform/dialog_units.h"
#include "platform/qt/qt_application.h"
#include "platform/qt/shell_pictures.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"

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

// The picture of a picture control: drawn, at the control's size.
void ExpectPictureFits(int control, int widthUnits, int heightUnits) {
  SCOPED_TRACE(control);
  const TevImage picture = TevShellPicture(TevBorBtnPictureNumber(control));
  ASSERT_TRUE(picture.Valid());
  const TevRect size = TevDialogRect(0, 0, widthUnits, heightUnits);
  EXPECT_EQ(picture.width, size.Width());
  EXPECT_EQ(picture.height, size.Height());
  EXPECT_GT(Ink(picture), 10);
}

// How many pixels two pictures differ in (all of them for other sizes).
int PixelsApart(int a, int b) {
  const TevImage x = TevAnnotationPicture(a), y = TevAnnotationPicture(b);
  if (x.width != y.width || x.height != y.height) return x.width * x.height;
  int count = 0;
  for (int row = 0; row < x.height; ++row)
    for (int col = 0; col < x.width; ++col) count += x.Pixel(col, row) != y.Pixel(col, row);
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

// The level mark settings' pictures fill their controls of the template;
// the five kinds differ from each other, and so do the framed and the
// unframed mark.
TEST_F(AnnotationPictures, TheLevelMarkPicturesFitTheirControlsAndTellTheChoicesApart) {
  struct Case {
    int control, width, height;
  };
  const Case cases[] = {{12051, 40, 24}, {12052, 40, 24}, {12053, 40, 24}, {12054, 40, 24}, {12055, 40, 24},
                        {12058, 40, 24}, {12050, 40, 24}, {12048, 20, 14}, {12049, 20, 14}, {12046, 40, 14},
                        {12047, 40, 14}, {12111, 40, 26}};
  for (const Case& c : cases) ExpectPictureFits(c.control, c.width, c.height);
  for (int a = 13051; a <= 13055; ++a)
    for (int b = a + 1; b <= 13055; ++b) EXPECT_GT(PixelsApart(a, b), 10) << a << " and " << b;
  EXPECT_GT(PixelsApart(TEV_PICTURE_LEVEL_FRAMED, TEV_PICTURE_LEVEL_UNFRAMED), 10);
}

// Every picture control of the section level mark settings (template
// 10170) has its picture at the control's size, drawn; the five kinds, the
// three proportions, the two directions and the two fill styles each tell
// their choices apart, and each colour picture differs from the others.
TEST_F(AnnotationPictures, TheSectionMarkPicturesFitTheirTemplateControlsAndTellTheChoicesApart) {
  std::string error;
  ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  const TevDialogTemplate* dialog = TevRes().FindDialog(10170);
  ASSERT_NE(dialog, nullptr);
  std::vector<int> pictured;
  for (const TevDialogControl& c : dialog->controls) {
    if (c.className != "BorBtn") continue;
    pictured.push_back(c.id);
    ExpectPictureFits(c.id, c.cx, c.cy);
  }
  std::sort(pictured.begin(), pictured.end());
  pictured.erase(std::unique(pictured.begin(), pictured.end()), pictured.end());
  EXPECT_EQ(pictured, (std::vector<int>{12020, 12025, 12026, 12031, 12032, 12033, 12034, 12035, 12036, 12037, 12038,
                                        12039, 12040, 12041, 12042, 12043, 12044, 12045, 12110}));
  const std::vector<std::vector<int>> choices = {
      {13031, 13032, 13033, 13034, 13035}, {13036, 13037, 13039}, {13038, 13040}, {13041, 13037},
      {13025, 13026, 13045}, {13042, 13043, 13044}};
  for (const std::vector<int>& group : choices)
    for (size_t i = 0; i < group.size(); ++i)
      for (size_t j = i + 1; j < group.size(); ++j)
        EXPECT_GT(PixelsApart(group[i], group[j]), 10) << group[i] << " and " << group[j];
  // The triangle's ink grows with its proportion (m high, m * m wide).
  EXPECT_LT(Ink(TevAnnotationPicture(13036)), Ink(TevAnnotationPicture(13037)));
  EXPECT_LT(Ink(TevAnnotationPicture(13037)), Ink(TevAnnotationPicture(13039)));
  EXPECT_LT(Ink(TevAnnotationPicture(13041)), Ink(TevAnnotationPicture(13037))) << "outline below filled";
}

}  // namespace annotation_pictures_test
