// The dimension settings dialog on the desktop, both tabs: built from its
// template with real widgets, filled from the settings, and kept as
// pictures in the build folder.
#include <gtest/gtest.h>

#include "annotation/dimension_settings_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_dialog_window.h"
#include "tests/app/qt_dialog_steps.h"

namespace {

// The settings behind TevGS() and the dialog's selected tab are shared by the whole process, so
// the fixture copies the settings before a test and puts both back afterwards; otherwise a later
// test would start from what this one left.
class DimensionSettingsScreenshots : public QtDialogSteps {
 protected:
  void SetUp() override {
    QtDialogSteps::SetUp();
    saved_ = TevGS();
  }
  void TearDown() override {
    TevGS() = saved_;
    CTevDimSettingsDialog::SelectedTab() = 0;
    QtDialogSteps::TearDown();
  }
  TevGeneralSettings saved_;
};

TEST_F(DimensionSettingsScreenshots, Screenshots) {
  // The tab is chosen before the dialog is constructed, and each dialog lives in its own block, so
  // the first is gone before the second is made.
  CTevDimSettingsDialog::SelectedTab() = 0;
  {
    CTevDimSettingsDialog dialog(nullptr);
    Shoot(dialog, "dimension_settings_dialog.png", [](TevQtDialogWindow& d) {
      EXPECT_EQ(d.ItemText(TEV_IDC_DIM_TEXT_HEIGHT), "150");
      EXPECT_EQ(d.CheckState(TEV_IDC_DIM_TICK_CIRCLE), TEV_BST_CHECKED);
      EXPECT_EQ(d.CheckState(TEV_IDC_DIM_CENTIMETRES), TEV_BST_CHECKED);
      // A row of the first tab is visible while one of the second is hidden; the second picture
      // expects the reverse, which proves that the tab really changed.
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_DIM_DETAIL_ROW));
      EXPECT_FALSE(d.IsItemVisible(TEV_IDC_DIM_TICK_SIZE));
    });
  }
  CTevDimSettingsDialog::SelectedTab() = 1;
  {
    CTevDimSettingsDialog dialog(nullptr);
    Shoot(dialog, "dimension_settings_sizes.png", [](TevQtDialogWindow& d) {
      EXPECT_EQ(d.ItemText(TEV_IDC_DIM_LINE_EXTENSION), "100");
      EXPECT_EQ(d.ItemText(TEV_IDC_DIM_DISPLACED), "300");
      EXPECT_TRUE(d.IsItemVisible(TEV_IDC_DIM_TICK_SIZE));
      EXPECT_FALSE(d.IsItemVisible(TEV_IDC_DIM_DETAIL_ROW));
    });
  }
}

}  // namespace
