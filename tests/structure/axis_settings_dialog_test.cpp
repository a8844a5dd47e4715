// The axis settings driven by control id: the naming record read back cut
// to its fields, a single axis's name upper-cased and cut, its naming
// controls disabled and left alone, line-type names kept to the table and
// their fields, Cancel storing nothing, and the object edit of an axis
// opening the dialog through the kind.
#include "structure/axis_settings_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/drawing_aids.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "structure/axis_entity.h"
#include "tests/structure/story_fixture.h"
#include "view/object_edit.h"

namespace {

using AxisDlgF = TevAxisSettings;

// Runs the dialog on a naming record of the test's own, while the other values go to the program's
// global settings.
class AxisSettingsDialog : public StoryFixture {
 protected:
  // The script has to be queued before RunModal, which plays it against an in-memory window. A
  // name pointer means that a single axis is edited; without one the dialog sets up the naming of
  // axes to come.
  int Run(TevScriptedUserInterface::DialogScript script, std::string* name = nullptr) {
    ui_.ExpectDialog(TEV_DLG_AXIS_SETTINGS, std::move(script));
    CTevAxisSettingsDialog dialog(nullptr, naming_, name, name != nullptr);
    return dialog.RunModal();
  }
  // Fetched anew at each call, so it shows the settings as the dialog left them.
  static TevByteView Settings() { return TevGS().Axis(); }
  TevDrawingAids naming_;
};

}  // namespace

TEST_F(AxisSettingsDialog, TheNamingIsReadBackCutToItsFields) {
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.CheckState(TEV_IDC_AXIS_LETTERED), TEV_BST_CHECKED);
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_AXIS_NAME)) << "no single axis";
    EXPECT_EQ(w.ItemText(TEV_IDC_AXIS_NAME), "*************");
    // The typed texts are one character too long for their fields: ABC comes back as AB, and the
    // suffix 12 as 1.
    w.TypeText(TEV_IDC_AXIS_LETTERS, "ABC");
    w.TypeText(TEV_IDC_AXIS_SUFFIX, "12");
    w.TypeText(TEV_IDC_AXIS_NUMBER, "42");
    w.SetCheck(TEV_IDC_AXIS_SUFFIX_ON, TEV_BST_CHECKED);
    // The script sets both buttons of the pair itself, so that exactly one is checked at OK.
    w.SetCheck(TEV_IDC_AXIS_LETTERED, TEV_BST_UNCHECKED);
    w.SetCheck(TEV_IDC_AXIS_NUMERIC, TEV_BST_CHECKED);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(naming_.axisLetters, "AB");
  EXPECT_EQ(naming_.axisSuffix, "1");
  EXPECT_EQ(naming_.nextAxisNumber, 42);
  EXPECT_EQ(naming_.appendSuffix, 1);
  EXPECT_EQ(naming_.axesLettered, 0);
}

TEST_F(AxisSettingsDialog, ASingleAxisNameIsUpperCasedAndCutAndItsNamingControlsLeftAlone) {
  std::string name = "A";
  // A value of the test's own, so that a dialog writing its disabled controls back would show.
  naming_.axisLetters = "K";
  Run(
      [](TevMemoryDialogWindow& w) {
        EXPECT_EQ(w.ItemText(TEV_IDC_AXIS_NAME), "A");
        for (int id : {TEV_IDC_AXIS_SUFFIX, TEV_IDC_AXIS_SUFFIX_ON, TEV_IDC_AXIS_LETTERED, TEV_IDC_AXIS_NUMERIC,
                       TEV_IDC_AXIS_NUMBER, TEV_IDC_AXIS_LETTERS})
          EXPECT_FALSE(w.IsItemEnabled(id)) << id;
        // Five lower-case characters: the name is upper-cased and cut to four, giving AB12.
        w.TypeText(TEV_IDC_AXIS_NAME, "ab12x");
        w.ClickItem(TEV_IDOK);
      },
      &name);
  EXPECT_EQ(name, "AB12");
  EXPECT_EQ(naming_.axisLetters, "K");
}

TEST_F(AxisSettingsDialog, NumbersChecksAndLineTypesGoIntoTheSettingsAndCancelStoresNothing) {
  const TevGeneralSettings before = TevGS();
  Run([](TevMemoryDialogWindow& w) {
    // Typed with a decimal comma; further down the left delta uses a point, and both must be
    // understood.
    w.TypeText(TEV_IDC_AXIS_LABEL_RADIUS, "0,5");
    w.SetCheck(TEV_IDC_AXIS_EXTEND, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDCANCEL);
  });
  // The whole settings object is compared, so a change to any field would show, not just to the
  // two the script touched.
  EXPECT_TRUE(TevGS() == before);

  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ComboBox(TEV_IDC_AXIS_LINE_IN)->GetCount(), 13);
    EXPECT_EQ(w.ComboBox(TEV_IDC_AXIS_LINE_IN)->GetText(w.ComboBox(TEV_IDC_AXIS_LINE_IN)->GetCurSel()), "HIDDEN2");
    w.TypeText(TEV_IDC_AXIS_LABEL_RADIUS, "0,5");
    w.TypeText(TEV_IDC_AXIS_LEFT_DELTA, "-1.25");
    w.TypeText(TEV_IDC_AXIS_INFO_HEIGHT, "0");
    w.SetCheck(TEV_IDC_AXIS_EXTEND, TEV_BST_UNCHECKED);
    // The search from -1 covers the list from its first entry and matches the whole name.
    w.ComboBox(TEV_IDC_AXIS_LINE_OUT)->SetCurSel(w.ComboBox(TEV_IDC_AXIS_LINE_OUT)->FindStringExact(-1, "PHANTOM2"));
    w.ClickItem(TEV_IDOK);
  });
  TevByteView s = Settings();
  EXPECT_DOUBLE_EQ(s.Double(AxisDlgF::LabelRadius), 0.5);
  EXPECT_DOUBLE_EQ(s.Double(AxisDlgF::LeftDelta), -1.25);
  EXPECT_DOUBLE_EQ(s.Double(AxisDlgF::InfoTextHeight), 0) << "zero is a value";
  EXPECT_FALSE(s.Flag(AxisDlgF::ExtendToBorder));
  EXPECT_EQ(s.Text(AxisDlgF::OuterLineType, AxisDlgF::OuterLineTypeSize), "PHANTOM2");
  // The inner line type was not touched, so it must come back as the dialog showed it.
  EXPECT_EQ(s.Text(AxisDlgF::InnerLineType, AxisDlgF::InnerLineTypeSize), "HIDDEN2");
}

TEST_F(AxisSettingsDialog, ALongOrUnknownLineTypeNameFallsBackToContinuousWithinItsField) {
  Run([](TevMemoryDialogWindow& w) {
    TevComboBox* combo = w.ComboBox(TEV_IDC_AXIS_LINE_IN);
    // With the selection cleared, the dialog has only the typed text to go by; 127 characters are
    // far more than any line-type name in the table.
    combo->SetCurSel(-1);
    combo->SetWindowText(std::string(127, 'Q'));
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_EQ(Settings().Text(AxisDlgF::InnerLineType, AxisDlgF::InnerLineTypeSize), "CONTINUOUS");
  EXPECT_EQ(Settings().Text(AxisDlgF::OuterLineType, AxisDlgF::OuterLineTypeSize), "CONTINUOUS");
}

TEST_F(AxisSettingsDialog, TheObjectEditOfAnAxisOpensItsDialogAndTakesTheName) {
  // The drawing takes the axis over when it is added, so the test does not delete it.
  auto* axis = new TEV_AXIS_ENTITY(&Drawing());
  axis->SetPointXY(0, 0, 0);
  axis->SetPointXY(1, 10, 0);
  axis->AssignHandle();
  Drawing().AddEntity(axis);
  axis->SetEntityId("A");
  ui_.ExpectDialog(TEV_DLG_AXIS_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_AXIS_NAME), "A");
    w.TypeText(TEV_IDC_AXIS_NAME, "b2");
    w.SetCheck(TEV_IDC_AXIS_LEFT_LABEL, TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_TRUE(TevObjectEditEntity(Window(), *axis, nullptr));
  EXPECT_EQ(axis->entityId.str(), "B2");
  // In an object edit the dialog's values end up in the axis itself, and the name goes through the
  // same upper-casing.
  EXPECT_EQ(axis->leftLabelShown, 0);
}
