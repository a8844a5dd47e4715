// The settings of labels, level marks and section level marks run on a
// window in memory and driven by control: each shows its record, OK
// writes back what was typed and chosen in the record's units, a zero
// label height and out-of-range choices are handled as the settings
// keep them, and Cancel writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "annotation/elevation_settings_dialog.h"
#include "annotation/label_settings_dialog.h"
#include "annotation/level_mark_settings_dialog.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/memory_dialog_window.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"

namespace annotation_marks_dialogs_test {

// Runs three settings dialogs without a screen and compares the global settings records before and
// after. Each test hands Run a script that reads the controls, types or clicks, and usually ends
// with OK; the test then reads the record through TevGS(). Those records outlive a single test, so
// the fixture puts the defaults back when it is destroyed, and the first values the scripts expect
// are these defaults. GoogleTest builds a new fixture for each test, so the resources are loaded
// and the scripted interface is made anew each time.
class MarkDialogsTest : public ::testing::Test {
 protected:
  MarkDialogsTest() {
    // EXPECT rather than ASSERT, since GoogleTest's fatal assertions return from the function and
    // cannot be used in a constructor.
    std::string error;
    EXPECT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  // Runs after a failed test too, so a changed record such as a LineEnd of 9 does not reach the
  // next test. A test that changes another settings record needs its reset added here.
  ~MarkDialogsTest() override {
    TevSettingsLabelDefaults(TevGS().Label());
    TevSettingsLevelMarkDefaults(TevGS().LevelMark());
    TevSettingsElevationMarkDefaults(TevGS().ElevationMark());
  }
  // The script has to be queued before RunModal, which plays it against the window. The lambda
  // holds script by reference, which is sound because the modal run is over before Run returns.
  template <class Dialog>
  int Run(int templateId, const std::function<void(TevMemoryDialogWindow&)>& script) {
    Dialog dialog(nullptr);
    ui_.ExpectDialog(templateId, [&](TevMemoryDialogWindow& window) {
      script(window);
      // A script that presses neither OK nor Cancel is closed with Cancel here, so the modal run
      // ends; CancelWritesNothing relies on this.
      if (!window.Ended()) window.ClickItem(TEV_IDCANCEL);
    });
    return dialog.RunModal();
  }
  static bool Checked(TevMemoryDialogWindow& w, int id) { return w.CheckState(id) == TEV_BST_CHECKED; }

  TevScriptedUserInterface ui_;
};

TEST_F(MarkDialogsTest, TheLabelSettingsKeepAZeroHeightOutAndTakeTheCheckedMark) {
  int result = Run<CTevLabelSettingsDialog>(TEV_DLG_LABEL_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Etiket Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_LABEL_TEXT_HEIGHT), "0.35");
    EXPECT_TRUE(Checked(w, TEV_IDC_LABEL_MARK_CROSS + 3)) << "the closed arrow";
    w.SetItemText(TEV_IDC_LABEL_TEXT_HEIGHT, "0");
    // The four marks have consecutive ids and are stored from 1: the button at offset 0 gives a
    // LineEnd of 1, the one at offset 3 gives 4.
    w.ClickItem(TEV_IDC_LABEL_MARK_CROSS);
    EXPECT_FALSE(Checked(w, TEV_IDC_LABEL_MARK_CROSS + 3)) << "one mark at a time";
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(result, TEV_IDOK);
  EXPECT_DOUBLE_EQ(TevGS().Label().Double(TevLabelSettings::TextHeight), 0.35) << "zero keeps the height";
  EXPECT_EQ(TevGS().Label().Int(TevLabelSettings::LineEnd), 1);
  // A second run shows that only the zero was turned away: 0.6 is written by the same path.
  Run<CTevLabelSettingsDialog>(TEV_DLG_LABEL_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LABEL_TEXT_HEIGHT, "0.6");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_DOUBLE_EQ(TevGS().Label().Double(TevLabelSettings::TextHeight), 0.6);
}

TEST_F(MarkDialogsTest, ALabelMarkOutsideTheFourChecksNoneAndIsKeptByOk) {
  // 9 lies outside the stored values 1 to 4, so no button matches it. OK with none checked must
  // leave the record as it is, unlike the proportion group of the section marks, which then stores
  // 3.
  TevGS().Label().SetInt(TevLabelSettings::LineEnd, 9);
  Run<CTevLabelSettingsDialog>(TEV_DLG_LABEL_SETTINGS, [](TevMemoryDialogWindow& w) {
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Checked(w, TEV_IDC_LABEL_MARK_CROSS + i));
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(TevGS().Label().Int(TevLabelSettings::LineEnd), 9);
}

TEST_F(MarkDialogsTest, TheLevelMarkSettingsReadWholeNumbersAndMillimetres) {
  using F = TevLevelMarkSettings;
  Run<CTevLevelDimensionSettingsDialog>(TEV_DLG_LEVEL_MARK_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Kot Ayarları");
    EXPECT_EQ(w.ItemText(TEV_IDC_LEVEL_SYMBOL_SIZE), "200");
    EXPECT_EQ(w.ItemText(TEV_IDC_LEVEL_ANGLE), "0");
    EXPECT_EQ(w.ItemText(TEV_IDC_LEVEL_TEXT_HEIGHT), "200");
    EXPECT_TRUE(Checked(w, TEV_IDC_LEVEL_KIND1));
    EXPECT_TRUE(Checked(w, TEV_IDC_LEVEL_SIGN));
    EXPECT_TRUE(Checked(w, TEV_IDC_LEVEL_NO_FRAME));
    w.SetItemText(TEV_IDC_LEVEL_SYMBOL_SIZE, "300");
    w.SetItemText(TEV_IDC_LEVEL_ANGLE, "-45");
    w.SetItemText(TEV_IDC_LEVEL_TEXT_HEIGHT, "250");
    // The offsets are typed in millimetres and stored in metres, 25 becoming 0.025, while symbol
    // size and text height are stored as the whole numbers typed.
    w.SetItemText(TEV_IDC_LEVEL_TEXT_DX, "25");
    w.SetItemText(TEV_IDC_LEVEL_TEXT_DY, "-10");
    w.ClickItem(TEV_IDC_LEVEL_KIND1 + 4);
    w.ClickItem(TEV_IDC_LEVEL_FRAME);
    w.ClickItem(TEV_IDC_LEVEL_NO_SIGN);
    w.ClickItem(TEV_IDOK);
  });
  TevByteView s = TevGS().LevelMark();
  EXPECT_EQ(s.Int(F::SymbolSize), 300);
  EXPECT_EQ(s.Int(F::PlanAngle), -45);
  EXPECT_EQ(s.Int(F::TextHeight), 250);
  EXPECT_DOUBLE_EQ(s.Double(F::TextOffsetX), 0.025);
  EXPECT_DOUBLE_EQ(s.Double(F::TextOffsetY), -0.01);
  EXPECT_EQ(s.Int(F::Kind), 5);
  EXPECT_TRUE(s.Flag(F::Frame));
  EXPECT_FALSE(s.Flag(F::SignStyle));
}

TEST_F(MarkDialogsTest, TheSectionMarkSettingsCutTheDecimalsAndTakeTheLastChoiceOfAnEmptyGroup) {
  using F = TevElevationMarkSettings;
  Run<CTevElevationSettingsDialog>(TEV_DLG_ELEVATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.Title(), "Kesit Kot Ayarları");
    EXPECT_TRUE(Checked(w, TEV_IDC_ELEV_KIND5));
    EXPECT_TRUE(Checked(w, TEV_IDC_ELEV_PROPORTION1));
    EXPECT_TRUE(Checked(w, TEV_IDC_ELEV_UPWARDS));
    EXPECT_TRUE(Checked(w, TEV_IDC_ELEV_OUTLINE));
    EXPECT_EQ(w.ItemText(TEV_IDC_ELEV_MARK_DISTANCE), "2000");
    EXPECT_EQ(w.ItemText(TEV_IDC_ELEV_TEXT_DX), "100") << "0.1 m shown in millimetres";
    EXPECT_EQ(w.ItemText(TEV_IDC_ELEV_DECIMALS), "2");
    w.SetItemText(TEV_IDC_ELEV_DECIMALS, "25");
    // Stored as typed, -1500 and with its sign, whereas the text offset below is divided by 1000.
    w.SetItemText(TEV_IDC_ELEV_MARK_DISTANCE, "-1500");
    w.SetItemText(TEV_IDC_ELEV_TEXT_DY, "50");
    // The ids run downwards from kind 1 here, so kind 4 is three below it; in the level mark
    // dialog they run upwards.
    w.ClickItem(TEV_IDC_ELEV_KIND1 - 3);  // kind 4
    w.ClickItem(TEV_IDC_ELEV_DOWNWARDS);
    w.ClickItem(TEV_IDC_ELEV_FILLED);
    // Clears the buttons directly, since the group opens with the first one checked and a click
    // would only choose another.
    for (int i = 0; i < 3; ++i) w.SetCheck(TEV_IDC_ELEV_PROPORTION1 + i, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  });
  TevByteView s = TevGS().ElevationMark();
  EXPECT_EQ(s.Int(F::Decimals), 20) << "at most 20";
  EXPECT_DOUBLE_EQ(s.Double(F::MarkDistance), -1500);
  EXPECT_DOUBLE_EQ(s.Double(F::TextOffsetY), 0.05);
  EXPECT_EQ(s.Int(F::Kind), 4);
  EXPECT_EQ(s.Int(F::Direction), 2);
  EXPECT_EQ(s.Int(F::FillStyle), 2);
  EXPECT_EQ(s.Int(F::Proportion), 3) << "none checked: the third";
}

TEST_F(MarkDialogsTest, CancelWritesNothing) {
  // None of the three scripts presses a button that ends the dialog, so Run cancels each. The
  // values entered differ from the defaults checked below, so a write to any of those fields would
  // show.
  Run<CTevLabelSettingsDialog>(TEV_DLG_LABEL_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LABEL_TEXT_HEIGHT, "2");
    w.ClickItem(TEV_IDC_LABEL_MARK_CROSS);
  });
  Run<CTevLevelDimensionSettingsDialog>(TEV_DLG_LEVEL_MARK_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_LEVEL_SYMBOL_SIZE, "900");
  });
  Run<CTevElevationSettingsDialog>(TEV_DLG_ELEVATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_ELEV_DECIMALS, "5");
  });
  EXPECT_DOUBLE_EQ(TevGS().Label().Double(TevLabelSettings::TextHeight), 0.35);
  EXPECT_EQ(TevGS().Label().Int(TevLabelSettings::LineEnd), 4);
  EXPECT_EQ(TevGS().LevelMark().Int(TevLevelMarkSettings::SymbolSize), 200);
  EXPECT_EQ(TevGS().ElevationMark().Int(TevElevationMarkSettings::Decimals), 2);
}

}  // namespace annotation_marks_dialogs_test
