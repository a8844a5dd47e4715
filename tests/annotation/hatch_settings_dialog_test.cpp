// The hatch settings dialog driven by control id: the style files of the
// HATCH folder listed with the current one selected and previewed, its
// description and scale in the text, zero refused for the spacings and
// the scale, the pattern picker without colour choice, and Cancel.
#include "annotation/hatch_settings_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "controls/pattern_select_dialog.h"
#include "core/program_directory.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/memory_dialog_window.h"
#include "tests/support/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "tests/support/temp_folder.h"

namespace {

using HatchSet = TevHatchSettings;
using HatchScript = TevScriptedUserInterface::DialogScript;

// Each test gets its own program directory in a temporary folder and the default hatch settings.
// The settings are global, so the constructor and the destructor both reset them. A test hands Run
// a script that plays the user, then reads the result from TevGS().Hatch().
class HatchSettingsDialogTest : public ::testing::Test {
 protected:
  HatchSettingsDialogTest() {
    saved_ = TevProgramDirectory();
    TevSetProgramDirectory(folder_.Path().string());
    // Two style files differ in the case of name and extension, and notes.txt is there to be left
    // out of the list.
    folder_.Write("HATCH/HATCH.STY", "TEVNORVA_HATCH_FILE KARE DEFAULT_SCALE 0.5 LINE 0 0 1 0 LINE 0 0 0 1");
    folder_.Write("HATCH/tugla.sty", "TEVNORVA_HATCH_FILE TUGLA DEFAULT_SCALE 0.25 LINE 0 0 1 0");
    folder_.Write("HATCH/notes.txt", "not a style");
    TevSettingsHatchDefaults(TevGS().Hatch());
  }
  // The body runs before folder_ is destroyed, so the program directory no longer points into the
  // temporary folder when that goes.
  ~HatchSettingsDialogTest() override {
    TevSettingsHatchDefaults(TevGS().Hatch());
    TevSetProgramDirectory(saved_);
  }
  // The script must be queued before the dialog starts, because the dialog runs to its end inside
  // the call. Its true or false result is turned into the id of the button that closed it.
  int Run(HatchScript script) {
    ui_.ExpectDialog(TEV_DLG_HATCH_SETTINGS, std::move(script));
    return TevRunHatchSettingsDialog(nullptr) ? TEV_IDOK : TEV_IDCANCEL;
  }
  // Copies the whole settings block, so that comparing two copies shows a change in any field.
  std::string Bytes() {
    TevByteView s = TevGS().Hatch();
    return std::string(reinterpret_cast<const char*>(s.Data()), HatchSet::kSize);
  }

  TevTestProgramResources resources_;
  TevTempFolder folder_;
  TevScriptedUserInterface ui_;
  std::string saved_;
};

TEST_F(HatchSettingsDialogTest, TheCurrentStyleIsListedSelectedAndDescribed) {
  std::string before = Bytes();
  // An ASSERT that fails in a script leaves only the lambda, and the test body after Run still
  // goes on.
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    TevListBox* list = w.ListBox(TEV_IDC_HATCH_STYLES);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetCount(), 2) << "the *.sty files alone";
    EXPECT_EQ(list->GetText(list->GetCurSel()), "HATCH.STY");
    EXPECT_EQ(w.ItemText(TEV_IDC_HATCH_STYLE_TEXT), "KARE , 0.50 / 0.50");
    EXPECT_EQ(w.ItemText(TEV_IDC_HATCH_SPACING1), "0.4");
    EXPECT_EQ(w.ItemText(TEV_IDC_HATCH_CROSS_ANGLE), "90");
    // The row is looked up by its text, so the test does not depend on the order of the list. The
    // description must follow the selection at once, before any button is clicked.
    w.SelectItem(TEV_IDC_HATCH_STYLES, list->FindString(-1, "tugla"));
    EXPECT_EQ(w.ItemText(TEV_IDC_HATCH_STYLE_TEXT), "TUGLA , 0.25 / 0.25");
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_EQ(Bytes(), before) << "Cancel writes nothing";

  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    TevListBox* list = w.ListBox(TEV_IDC_HATCH_STYLES);
    w.SelectItem(TEV_IDC_HATCH_STYLES, list->FindString(-1, "tugla"));
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(TevGS().Hatch().Text(HatchSet::StyleFile, HatchSet::StyleFileSize), "tugla.sty");
}

TEST_F(HatchSettingsDialogTest, ZeroIsRefusedQuietlyWhereTheSettingNeedsAValue) {
  // keeps is true where a typed zero must leave the stored value alone, and false where zero is a
  // valid setting.
  struct Box {
    int id;
    size_t field;
    bool keeps;
  };
  const Box boxes[] = {{TEV_IDC_HATCH_SPACING1, HatchSet::SimpleSpacingX, true},
                       {TEV_IDC_HATCH_SPACING2, HatchSet::SimpleSpacingY, true},
                       {TEV_IDC_HATCH_SCALE, HatchSet::Scale, true},
                       {TEV_IDC_HATCH_CROSS_ANGLE, HatchSet::SimpleAngle, false},
                       {TEV_IDC_HATCH_ANGLE, HatchSet::Angle, false},
                       {TEV_IDC_HATCH_OFFSET, HatchSet::OffsetDistance, false}};
  for (const Box& box : boxes) {
    // The field starts at 0.75 so that the two outcomes differ: after typing 0, the scale still
    // reads 0.75 while the angle reads 0. Either way the dialog closes with OK.
    TevGS().Hatch().SetDouble(box.field, 0.75);
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(box.id, "0");
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK) << box.id;
    EXPECT_EQ(TevGS().Hatch().Double(box.field), box.keeps ? 0.75 : 0.0) << box.id;
  }
  // Values other than zero are stored even in a field that refuses zero, and the offset may be
  // negative.
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_HATCH_SPACING1, "0.25");
    w.TypeText(TEV_IDC_HATCH_OFFSET, "-0.05");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(TevGS().Hatch().Double(HatchSet::SimpleSpacingX), 0.25);
  EXPECT_EQ(TevGS().Hatch().Double(HatchSet::OffsetDistance), -0.05);
}

TEST_F(HatchSettingsDialogTest, ThePickerOffersNoColoursAndOkChangesThePatternAlone) {
  int colour = TevGS().Hatch().Int(HatchSet::Color);
  int background = TevGS().Hatch().Int(HatchSet::BitmapBackground);
  EXPECT_EQ(Run([this](TevMemoryDialogWindow& w) {
    // The picker opens inside the click on the pattern button, so its script is queued from within
    // the outer script, just before that click.
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [](TevMemoryDialogWindow& picker) {
      EXPECT_FALSE(picker.IsItemVisible(TEV_IDC_PATTERN_HATCH_COLOR));
      EXPECT_FALSE(picker.IsItemVisible(TEV_IDC_PATTERN_BACK_COLOR));
      picker.MouseDown(25040, 2, 2);
      picker.MouseUp(25040, 2, 2);
      picker.ClickItem(TEV_IDCANCEL);
    });
    w.ClickItem(TEV_IDC_HATCH_PATTERN);
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [](TevMemoryDialogWindow& picker) {
      // The control clicked has the id 25040, and the same number is what ends up stored as the
      // pattern.
      picker.MouseDown(25040, 2, 2);
      picker.MouseUp(25040, 2, 2);
      picker.ClickItem(TEV_IDOK);
    });
    w.ClickItem(TEV_IDC_HATCH_PATTERN);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(TevGS().Hatch().Int(HatchSet::BitmapPattern), 25040);
  EXPECT_EQ(TevGS().Hatch().Int(HatchSet::Color), colour);
  EXPECT_EQ(TevGS().Hatch().Int(HatchSet::BitmapBackground), background);
}

TEST_F(HatchSettingsDialogTest, AnEmptyHatchFolderKeepsTheStoredName) {
  // With the folder gone the list is empty and the text falls back to no description and a scale
  // of 1. OK must then not overwrite the stored name with an empty selection.
  std::filesystem::remove_all(folder_.Path() / "HATCH");
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ListBox(TEV_IDC_HATCH_STYLES)->GetCount(), 0);
    EXPECT_EQ(w.ItemText(TEV_IDC_HATCH_STYLE_TEXT), " , 1.00 / 1.00");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(TevGS().Hatch().Text(HatchSet::StyleFile, HatchSet::StyleFileSize), "HATCH.STY");
}

}  // namespace
