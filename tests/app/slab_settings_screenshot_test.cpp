// The slab settings dialog on the desktop, each of its five tabs: built
// from its template with real widgets, filled from the settings and the
// drawing's slab counter, and kept as pictures in the build folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <string>

#include "elements/slab_settings_dialog.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "core/bitmap_button.h"
#include "platform/qt/element_pictures.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/app/qt_dialog_steps.h"
#include "tests/app/test_application.h"

namespace {

using SlabShotSet = TevSlabSettings;

// The general settings and the selected tab live outside the fixture and outlast a test, so SetUp
// keeps a copy of the settings, and TearDown puts it back and returns the tab to 0.
class SlabSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    // The copy has to be taken before the first value below is written, or TearDown would restore
    // the test's own values.
    saved_ = TevGS();
    TevByteView s = TevGS().Slab();
    s.SetDouble(SlabShotSet::Thickness, 0.15);
    s.SetDouble(SlabShotSet::RibbedElevation, -0.05);
    s.SetInt(SlabShotSet::ExtraDeadLoad, 150);
    s.SetInt(SlabShotSet::LiveLoad, 200);
    s.SetInt(SlabShotSet::RibbedColor, 20);
    s.SetDouble(SlabShotSet::NameCircleDiameter, 0.6);
    s.SetInt(SlabShotSet::NameColor, 1);
    s.SetInt(SlabShotSet::ParameterTextColor, 3);
    s.SetInt(SlabShotSet::NameCircleColor, 2);
    s.SetInt(SlabShotSet::RibColor, 4);
    s.SetInt(SlabShotSet::WaffleColor, 5);
    s.SetDouble(SlabShotSet::RibDistance1, 0.1);
    s.SetDouble(SlabShotSet::RibDistance2, 0.4);
    s.SetDouble(SlabShotSet::RibWidth, 0.12);
    s.SetDouble(SlabShotSet::RibHeight, 0.32);
    s.SetDouble(SlabShotSet::WaffleHeight, 0.45);
    s.SetDouble(SlabShotSet::FiniteElementWidth, 0.25);
    s.SetByte(SlabShotSet::RebarLineDisplay, 1);
    // The name field is filled from the drawing's counter and not from the settings; the first tab
    // is expected to show this 7.
    drawing_.SetNamingCounter(TEV_NAME_SLAB, 7);
  }
  void TearDown() override {
    TevGS() = saved_;
    CTevSlabSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }
  void Shoot(int tab, const std::string& name, std::function<void(TevQtDialogWindow&)> check) {
    // The tab is chosen before the dialog is built, so that it opens there without a click on the
    // tab.
    CTevSlabSettingsDialog::SelectedTab() = tab;
    CTevSlabSettingsDialog dialog(nullptr, &drawing_, nullptr);
    steps_.push_back([name, check](TevQtDialogWindow& d) {
      QApplication::processEvents();
      // There is no test for an empty function here, so a caller has to pass a check.
      check(d);
      EXPECT_GT(d.width(), 100) << name;
      TevSaveScreenshot(d.grab().toImage(), name);
      // Without this the modal run would not end and RunModal below would not return.
      d.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(dialog.RunModal(), TEV_IDCANCEL) << name;
  }
  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

TEST_F(SlabSettingsScreenshots, EveryTab) {
  Shoot(0, "slab_settings_dialog.png", [](TevQtDialogWindow& d) {
    EXPECT_EQ(d.ItemText(TEV_IDC_SLAB_NAME), "7");
    EXPECT_EQ(d.ItemText(TEV_IDC_SLAB_THICKNESS), "0.15");
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SLAB_TEXTURE));
    // The rib fields belong to another tab, so they must stay hidden while this one shows.
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_SLAB_RIB_D1));
  });
  Shoot(1, "slab_settings_dialog_label.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SLAB_FONT));
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SLAB_LABEL_PICTURE));
    EXPECT_FALSE(d.IsItemVisible(TEV_IDC_SLAB_NAME));
  });
  Shoot(2, "slab_settings_dialog_ribs.png", [](TevQtDialogWindow& d) {
    // This is the RibHeight written in SetUp, so the field shows the stored setting.
    EXPECT_EQ(d.ItemText(TEV_IDC_SLAB_RIB_HEIGHT), "0.32");
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SLAB_RIB_COLOR));
  });
  Shoot(3, "slab_settings_dialog_waffles.png", [](TevQtDialogWindow& d) {
    EXPECT_TRUE(d.IsItemVisible(TEV_IDC_SLAB_WAFFLE_WIDTH_B));
  });
  Shoot(4, "slab_settings_dialog_finite_elements.png", [](TevQtDialogWindow& d) {
    // The box is ticked because SetUp stored 1 in RebarLineDisplay.
    EXPECT_EQ(d.CheckState(TEV_IDC_SLAB_REBAR_LINES), TEV_BST_CHECKED);
  });
}

TEST_F(SlabSettingsScreenshots, TheLabelPictureFitsItsControl) {
  TevImage picture = TevElementPicture(TEV_PICTURE_SLAB_LABEL);
  // The sizes below mean something only for a picture that loaded, so the test stops here if it
  // did not.
  ASSERT_TRUE(picture.Valid());
  // The sizes must match exactly, so the picture fills its control without scaling or cropping.
  EXPECT_EQ(picture.width, TEV_SLAB_LABEL_WIDTH);
  EXPECT_EQ(picture.height, TEV_SLAB_LABEL_HEIGHT);
  // The control's id has to lead to the same picture number that was measured above, or the dialog
  // would show another picture.
  EXPECT_EQ(TevBorBtnPictureNumber(TEV_IDC_SLAB_LABEL_PICTURE), TEV_PICTURE_SLAB_LABEL);
}

}  // namespace
