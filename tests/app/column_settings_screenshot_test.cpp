// The column settings dialog on the desktop, both tabs: built from its
// template with real widgets, filled from the settings and the drawing's
// column counter, its growth picture and texture shown, and kept as
// pictures in the build folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "core/bitmap_button.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/element_pictures.h"
#include "platform/qt/qt_dialog_window.h"
#include "structure/column_settings_dialog.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "tests/support/bmp_builder.h"

namespace {

using ColumnShotSet = TevColumnSettings;

// Each test starts from known column settings, a texture file and a column counter, set up here
// over the program-wide settings. TearDown puts back what was changed globally, so other tests in
// the same run are not affected.
class ColumnSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    // The whole settings object is copied before the first change; taken any later, the copy would
    // carry this test's values into TearDown.
    saved_ = TevGS();
    TevByteView s = TevGS().Column();
    s.SetDouble(ColumnShotSet::SizeX, 0.5);
    s.SetDouble(ColumnShotSet::SizeY, 0.25);
    s.SetDouble(ColumnShotSet::OffsetX, 0.25);
    s.SetDouble(ColumnShotSet::OffsetY, 0.125);
    s.SetInt(ColumnShotSet::Color, 20);
    s.SetInt(ColumnShotSet::Hatch, 25047);
    s.SetInt(ColumnShotSet::HatchColor, 9);
    s.SetInt(ColumnShotSet::HatchBackground, 7);
    s.SetFlag(ColumnShotSet::Plaster, true);
    s.SetInt(ColumnShotSet::PlasterColor, 8);
    s.SetInt(ColumnShotSet::NameTextColor, 1);
    s.SetInt(ColumnShotSet::SizeTextColor, 3);
    s.SetInt(ColumnShotSet::CirclePoints, 40);
    s.SetText(ColumnShotSet::Texture, ColumnShotSet::TextureSize, "beton.bmp");
    // Board-marked concrete: grey boards with darker seams and a speckle.
    std::vector<uint32_t> pixels;
    // Every fourth row (y = 3, 7, 11, 15) is a seam of one flat colour. Elsewhere the speckle
    // takes 0 to 6 steps of 4 off each channel: x = 1, y = 0 gives 5 steps, so 0xA8ACB0 becomes
    // 0x94989C. At most 0x18 is taken off, so no channel borrows from its neighbour.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        pixels.push_back(y % 4 == 3 ? 0x707478 : 0xA8ACB0 - ((x * 5 + y * 11) % 7) * 0x040404);
    TevBmpSpec spec;
    spec.width = spec.height = 16;
    spec.pixels = TevPackBmpRows(16, 16, 24, pixels);
    std::vector<uint8_t> bmp = TevBuildBmp(spec);
    dir_.Write("TEXTURES/beton.bmp", std::string(bmp.begin(), bmp.end()));
    drawing_.SetNamingCounter(TEV_NAME_COLUMN, 7);
  }
  void TearDown() override {
    TevGS() = saved_;
    // The selected tab outlives the dialog object, so without this reset a later dialog would
    // start on the tab shot last.
    CTevColumnSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }
  // The tab is chosen before the dialog is built, so it opens on that tab without a click on the
  // strip.
  void ShootTab(int tab, const std::string& name, std::function<void(TevQtDialogWindow&)> check) {
    CTevColumnSettingsDialog::SelectedTab() = tab;
    CTevColumnSettingsDialog dialog(nullptr, &drawing_);
    Shoot(dialog, name, std::move(check));
  }
  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

// Each tab gets a dialog of its own. The checks mirror each other: the size entry shows only on
// the first tab and the texture only on the second.
TEST_F(ColumnSettingsScreenshots, BothTabs) {
  ShootTab(0, "column_settings_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_NAME_PREFIX), "S");
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_NAME), "7");
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_SIZE_X), "0.5");
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_COLUMN_GROWTH_PICTURE));
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_COLUMN_HATCH));
    EXPECT_EQ(d.CheckState(TEV_IDC_COLUMN_PLASTER), TEV_BST_CHECKED);
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_COLUMN_TEXTURE));
  });
  ShootTab(1, "column_settings_dialog_labels.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_COLUMN_TEXTURE));
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_COLUMN_NAME_FONT));
    EXPECT_EQ(d.ItemText(TEV_IDC_COLUMN_CIRCLE_POINTS), "40");
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_COLUMN_SIZE_X));
  });
}

// No dialog is opened: the picture's pixel size is compared with the control's constants, and the
// control's id must lead to the same picture number.
TEST_F(ColumnSettingsScreenshots, TheGrowthPictureFitsItsControl) {
  TevImage picture = TevElementPicture(TEV_PICTURE_COLUMN_GROWTH);
  ASSERT_TRUE(picture.Valid());
  EXPECT_EQ(picture.width, TEV_COLUMN_GROWTH_WIDTH);
  EXPECT_EQ(picture.height, TEV_COLUMN_GROWTH_HEIGHT);
  EXPECT_EQ(TevBorBtnPictureNumber(TEV_IDC_COLUMN_GROWTH_PICTURE), TEV_PICTURE_COLUMN_GROWTH);
}

}  // namespace
