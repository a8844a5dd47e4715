// The wall settings dialog on the desktop, both tabs, and the pattern
// picker and texture selection it opens: built from their templates with real widgets, filled
// from the settings, and kept as pictures in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "controls/pattern_select_dialog.h"
#include "controls/texture_select_dialog.h"
#include "elements/wall_settings_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/element_pictures.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"
#include "tests/support/bmp_builder.h"

namespace {

using WallShotF = TevWallSettings;

// Runs the dialogs on fixed settings, so that the pictures and the checked texts come out the same
// each time. SetUp copies the general settings, overwrites the wall's part and writes a small
// brick bitmap under the name the settings refer to; TearDown puts the settings and the dialog's
// shared tab choice back. The tests then build each dialog and hand it to Shoot with the checks to
// make on it.
class WallSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
    TevByteView s = TevGS().Wall();
    s.SetDouble(WallShotF::Thickness, 0.25);
    // Half the thickness of 0.25, which is why the dialog shows the middle reference as checked.
    s.SetDouble(WallShotF::Offset, 0.125);
    s.SetDouble(WallShotF::Height, 2.85);
    s.SetDouble(WallShotF::UnitWeight, 1800);
    s.SetDouble(WallShotF::Elevation, 0);
    s.SetFlag(WallShotF::Plaster, true);
    s.SetDouble(WallShotF::PlasterThickness, 0.02);
    s.SetInt(WallShotF::Color, 20);
    s.SetInt(WallShotF::PlasterColor, 8);
    s.SetInt(WallShotF::Hatch, 25009);
    s.SetInt(WallShotF::HatchColor, 20);
    s.SetInt(WallShotF::HatchBackground, 7);
    s.SetDouble(WallShotF::LeftElevation2, 0.3);
    s.SetDouble(WallShotF::RightElevation1, -0.15);
    s.SetText(WallShotF::Texture, WallShotF::TextureSize, "tugla.bmp");
    // A brick texture: red courses with light joints.
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        // Rows 7 and 15 are level joints. The upright joint is at x = 15 in the upper course and
        // at x = 7 in the lower one, (7 + 8) % 16 = 15, so the bricks are staggered by half.
        bool joint = y % 8 == 7 || (x + (y / 8) * 8) % 16 == 15;
        // The remainder gives five shades, 0 to 4 steps. At most 0x0C0404 is added, giving
        // 0xAC492E, so no colour channel carries into the next.
        pixels.push_back(joint ? 0xD8D0C0 : 0xA0452A + ((x * 7 + y * 3) % 5) * 0x030101);
      }
    TevBmpSpec spec;
    spec.width = spec.height = 16;
    spec.pixels = TevPackBmpRows(16, 16, 24, pixels);
    std::vector<uint8_t> bmp = TevBuildBmp(spec);
    dir_.Write("TEXTURES/tugla.bmp", std::string(bmp.begin(), bmp.end()));
  }
  void TearDown() override {
    TevGS() = saved_;
    // The tab choice is static and outlives the dialog, so it would otherwise carry over into
    // later tests.
    CTevWallSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }
  TevGeneralSettings saved_;
};

TEST_F(WallSettingsScreenshots, Screenshots) {
  CTevWallSettingsDialog::SelectedTab() = 0;
  {
    CTevWallSettingsDialog dialog(nullptr);
    Shoot(dialog, "wall_settings_dialog.png", [](TevQtDialogWindow& d) {
      EXPECT_EQ(d.ItemText(TEV_IDC_WALL_THICKNESS), "0.25");
      EXPECT_EQ(d.CheckState(TEV_IDC_WALL_REF_MIDDLE), TEV_BST_CHECKED);
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_WALL_HATCH));
      EXPECT_FALSE(d.IsItemVisible(TEV_IDC_WALL_LEFT_TOP));
    });
  }
  // Chosen before the next dialog is built, which then opens on the second tab; the checks show
  // the two tabs' controls swapping visibility.
  CTevWallSettingsDialog::SelectedTab() = 1;
  {
    CTevWallSettingsDialog dialog(nullptr);
    Shoot(dialog, "wall_settings_dialog_advanced.png", [](TevQtDialogWindow& d) {
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_WALL_LEFT_TOP));
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_WALL_OFFSETS_PICTURE));
      EXPECT_EQ(d.ItemText(TEV_IDC_WALL_LEFT_TOP), "0.3");
      EXPECT_FALSE(d.IsItemVisible(TEV_IDC_WALL_THICKNESS));
    });
  }
  // Written before the selection dialog is built. The description expected below is the part of
  // the tugla.bmp entry before the comma.
  dir_.Write("textures.ini", "[tevNorva Texture Definitions]\ntugla.bmp=Tuğla duvar,0.6\nsiva.bmp=Sıva,1\n");
  CTevTextureSelectDlg textures(nullptr, "tugla.bmp");
  Shoot(textures, "texture_selection.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_TEXTURE_DESCRIPTION), "Tuğla duvar");
  });
  CTevPatternSelectionDlg picker(nullptr, true);
  // The same colour, background and pattern that SetUp gives the wall's hatch.
  picker.colour = 20;
  picker.background = 7;
  picker.pattern = 25009;
  Shoot(picker, "pattern_picker.png");
}

TEST_F(WallSettingsScreenshots, TheOffsetsPictureFitsItsControl) {
  TevImage picture = TevElementPicture(TEV_PICTURE_WALL_OFFSETS);
  ASSERT_TRUE(picture.Valid());
  EXPECT_EQ(picture.width, TEV_WALL_OFFSETS_WIDTH);
  EXPECT_EQ(picture.height, TEV_WALL_OFFSETS_HEIGHT);
}

}  // namespace
