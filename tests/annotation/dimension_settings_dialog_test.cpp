// The dimension settings dialog driven by control id: what it shows, OK
// without a change leaving the sub-record to the byte, millimetre boxes,
// radio groups with nothing checked, Cancel, and the object edit of a
// dimension through it.
#include "annotation/dimension_settings_dialog.h"

#include <gtest/gtest.h>

#include <cstring>

#include "annotation/dimension_entity.h"
#include "tests/annotation/dimension_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/object_edit.h"

namespace {

using DimSet = TevDimensionSettings;
using DimScript = TevScriptedUserInterface::DialogScript;

// Drives the dimension settings dialog through scripts instead of a screen. A test queues a script
// for the dialog's id, opens the dialog and then looks at the global settings, comparing the whole
// sub-record where nothing may change. The script has to be queued before the dialog opens, and
// its own checks run while the dialog is still open. The last test takes the other way in, where
// the dialog edits one dimension instead of the settings.
class DimensionSettingsDialog : public DimensionFixture {
 protected:
  int Run(DimScript script) {
    ui_.ExpectDialog(TEV_DLG_DIMENSION_SETTINGS, std::move(script));
    CTevDimSettingsDialog dialog(nullptr);
    return dialog.RunModal();
  }
  // Copies the raw bytes, so the comparison in Unchanged also notices fields that no control
  // shows.
  TevDimensionSettings Copy() {
    TevDimensionSettings copy;
    std::memcpy(copy.Data(), Settings().Data(), DimSet::kSize);
    return copy;
  }
  bool Unchanged(const TevDimensionSettings& before) {
    return std::memcmp(before.Data(), Settings().Data(), DimSet::kSize) == 0;
  }

  TevScriptedUserInterface ui_;
};

TEST_F(DimensionSettingsDialog, OkWithoutAChangeLeavesEveryByteAndShowsMillimetres) {
  // Values a round trip through millimetres would not give back exactly.
  Settings().SetDouble(DimSet::TextHeight, 0.1234567891234);
  Settings().SetDouble(DimSet::TextGap, 0.00712345678912);
  TevDimensionSettings before = Copy();
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // Most lengths are kept in metres and shown in millimetres, so 0.1 reads 100. The extension
    // gap and row spacing below are shown as stored, and the displaced distance is already
    // millimetres in the settings.
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_LINE_EXTENSION), "100");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_DISPLACED), "300");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_TICK_SIZE), "75");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_OVERSHOOT), "200");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_EXTENSION_GAP), "0.25");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_ROW_SPACING), "0.4");
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_DECIMALS), "2");
    EXPECT_EQ(w.CheckState(TEV_IDC_DIM_TICK_CIRCLE), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_DIM_CENTIMETRES), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_DIM_EXTENSION_NONE + 30), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_DIM_TEXT_ABOVE), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_DIM_PLASTER), TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  // Passes only if OK leaves the field of an untouched box alone instead of storing the rounded
  // text the box shows.
  EXPECT_TRUE(Unchanged(before));
}

TEST_F(DimensionSettingsDialog, TicksTheRadiosDoNotOfferSurviveOkAndAnEmptyGroupKeepsItsField) {
  for (int style : {29014, 29015}) {
    Settings().SetInt(DimSet::TickStyle, style);
    // No radio stands for position 7, just as none stands for the two tick styles, so both groups
    // open with nothing checked. OK must then keep the field rather than fall back to the first
    // choice.
    Settings().SetInt(DimSet::TextPosition, 7);
    EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.CheckState(TEV_IDC_DIM_TICK_CIRCLE), TEV_BST_UNCHECKED);
      EXPECT_EQ(w.CheckState(TEV_IDC_DIM_TICK_SLASH), TEV_BST_UNCHECKED);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_EQ(Settings().Int(DimSet::TickStyle), style);
    EXPECT_EQ(Settings().Int(DimSet::TextPosition), 7);
  }
}

TEST_F(DimensionSettingsDialog, OkStoresTheEditedValuesInTheirUnits) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_DIM_TEXT_HEIGHT, "250");
    w.TypeText(TEV_IDC_DIM_TEXT_GAP, "20");
    w.TypeText(TEV_IDC_DIM_EXTENSION_GAP, "0.5");
    w.TypeText(TEV_IDC_DIM_DISPLACED, "450");
    w.TypeText(TEV_IDC_DIM_DECIMALS, "1");
    w.ClickItem(TEV_IDC_DIM_TICK_SLASH);
    w.ClickItem(TEV_IDC_DIM_METRES);
    // The ids of a radio group are ten apart: 10 past the first extension radio stores mode 1, and
    // 20 past the first text radio stores position 3, as positions count from 1.
    w.ClickItem(TEV_IDC_DIM_EXTENSION_NONE + 10);
    w.ClickItem(TEV_IDC_DIM_TEXT_ABOVE + 20);
    // A click toggles the box; the axis row is on by default, so this turns it off.
    w.ClickItem(TEV_IDC_DIM_AXIS_ROW);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  TevByteView s = Settings();
  // Typed as 250 millimetres and stored in metres, 250 / 1000 = 0.25.
  EXPECT_DOUBLE_EQ(s.Double(DimSet::TextHeight), 0.25);
  EXPECT_DOUBLE_EQ(s.Double(DimSet::TextGap), 0.02);
  EXPECT_EQ(s.Double(DimSet::ExtensionGap), 0.5);
  EXPECT_EQ(s.Double(DimSet::DisplacedDistance), 450) << "kept in millimetres";
  EXPECT_EQ(s.Int(DimSet::Decimals), 1);
  EXPECT_EQ(s.Int(DimSet::TickStyle), 29017);
  EXPECT_EQ(s.Byte(DimSet::Centimetres), 0);
  EXPECT_EQ(s.Int(DimSet::ExtensionMode), 1);
  EXPECT_EQ(s.Int(DimSet::TextPosition), 3);
  EXPECT_EQ(s.Byte(DimSet::AxisRow), 0);
}

TEST_F(DimensionSettingsDialog, CancelAndARefusedBoxLeaveEveryByte) {
  TevDimensionSettings before = Copy();
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_DIM_TEXT_HEIGHT, "999");
    w.ClickItem(TEV_IDC_DIM_TICK_SLASH);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(Unchanged(before));
  // Queued ahead of the run, this answers the message that "1.2.3" brings up when OK is clicked.
  ui_.ExpectBox(TEV_IDOK);  // the box holds no number
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_DIM_TICK_SIZE, "1.2.3");
    // A valid change made beside the bad one: the refused OK must not store this one either.
    w.ClickItem(TEV_IDC_DIM_TICK_SLASH);
    w.ClickItem(TEV_IDOK);
    // The refusal keeps the dialog open, which is why the script can still cancel and the run ends
    // with Cancel.
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(Unchanged(before));
}

TEST_F(DimensionSettingsDialog, TheObjectEditOfADimensionShowsItsValuesAndAppliesThem) {
  TEV_WALL_ENTITY* a = Wall(0, 0, 4, 0);
  Join();
  TEV_DIMENSION_ENTITY* d = Dimension(TEV_TYPE_INNER_DIMENSION, {1, -1}, {1, 1}, {a});
  // Changed on the object alone, so the 300 in the box has to come from the dimension and not from
  // the settings.
  d->textHeight = 0.3;
  ui_.ExpectDialog(TEV_DLG_DIMENSION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_DIM_TEXT_HEIGHT), "300");
    w.TypeText(TEV_IDC_DIM_TEXT_HEIGHT, "200");
    // Picks mode 2, which an inside dimension does not take: applying the dialog holds it to mode
    // 1, as construction does.
    w.ClickItem(TEV_IDC_DIM_EXTENSION_NONE + 20);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevEditWithKindDialog(*d, nullptr));
  EXPECT_DOUBLE_EQ(d->textHeight, 0.2);
  EXPECT_EQ(d->extensionMode, 1) << "an inside dimension keeps its strokes";
}

}  // namespace
