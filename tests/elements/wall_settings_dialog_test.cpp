// The wall settings dialog driven by control id: the reference choice it
// opens with, the offset it follows while the thickness is typed, the
// refusal of an offset beyond the thickness (which stores nothing), the
// values OK stores (decimal commas read as points, boxes that hold no
// number refused), and the pattern chosen in the picker surviving later
// refreshes.
#include "elements/wall_settings_dialog.h"

#include <gtest/gtest.h>

#include "controls/pattern_select_dialog.h"
#include "elements/element_kinds.h"
#include "elements/wall_entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"

namespace {

using F = TevWallSettings;
using Script = TevScriptedUserInterface::DialogScript;

// Each test writes known wall values into the program's general settings, runs the dialog over
// them with a script that plays the user, and checks what the settings hold afterwards. The
// scripts act on control ids while RunModal is still running, so a script has to end the dialog
// itself with OK or Cancel.
class WallSettingsDialog : public ::testing::Test {
 protected:
  // Loaded once for the suite, before the first SetUp; a failure is reported with the loader's own
  // message.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    // Taken before the first write below. The settings are global, so without this copy and its
    // return in TearDown the values set here would reach later tests.
    saved_ = TevGS();
    // The view writes through to TevGS(), so setting a field here changes the settings the dialog
    // opens with.
    TevByteView s = Settings();
    s.SetDouble(F::Thickness, 0.2);
    // Half of the 0.2 thickness, so the dialog opens on the middle reference. The tests that type
    // a thickness first count on that: 0.3 then gives an offset of 0.15.
    s.SetDouble(F::Offset, 0.1);
    s.SetDouble(F::Height, 2.85);
    s.SetDouble(F::UnitWeight, 1800);
    s.SetDouble(F::Elevation, 0);
    s.SetDouble(F::PlasterThickness, 0.02);
    s.SetFlag(F::Plaster, true);
    s.SetInt(F::Color, 4);
    s.SetInt(F::PlasterColor, 5);
    s.SetInt(F::Hatch, 25002);
    s.SetInt(F::HatchColor, 3);
    s.SetInt(F::HatchBackground, 7);
    for (size_t field : {F::LeftElevation1, F::LeftElevation2, F::RightElevation1, F::RightElevation2})
      s.SetDouble(field, 0);
  }
  void TearDown() override { TevGS() = saved_; }

  static TevByteView Settings() { return TevGS().Wall(); }
  // Queues the script before the dialog opens, because RunModal returns after the script has
  // played. The result is the id of the button that ended the dialog, TEV_IDOK or TEV_IDCANCEL.
  int Run(Script script) {
    ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, std::move(script));
    CTevWallSettingsDialog dialog(nullptr);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

// Gives the id of the one checked reference radio, 0 when none is checked and -1 when several are.
// Comparing the result with an id therefore also proves that the other three are off.
int CheckedRadio(TevMemoryDialogWindow& w) {
  int checked = 0;
  for (int id : {TEV_IDC_WALL_REF_UPPER, TEV_IDC_WALL_REF_LOWER, TEV_IDC_WALL_REF_MIDDLE, TEV_IDC_WALL_REF_GIVEN})
    if (w.CheckState(id) == TEV_BST_CHECKED) checked = checked ? -1 : id;  // -1: more than one
  return checked;
}

}  // namespace

TEST_F(WallSettingsDialog, OpensWithTheReferenceTheStoredOffsetMeans) {
  struct Case {
    double thickness, offset;
    int radio;
    const char* shown;
  };
  // The radio comes from comparing the offset with the thickness: equal means lower, 0 upper, half
  // middle, and another value such as 0.07 of 0.2 means given. The last case is off by 1e-9 and
  // must still count as equal and show as 0.25, so an exact comparison would fail it.
  for (const Case& c : {Case{0.2, 0.2, TEV_IDC_WALL_REF_LOWER, "0.2"}, Case{0.2, 0, TEV_IDC_WALL_REF_UPPER, "0"},
                        Case{0.2, 0.1, TEV_IDC_WALL_REF_MIDDLE, "0.1"},
                        Case{0.2, 0.07, TEV_IDC_WALL_REF_GIVEN, "0.07"},
                        Case{0.25, 0.25 + 1e-9, TEV_IDC_WALL_REF_LOWER, "0.25"}}) {
    SCOPED_TRACE(c.offset);
    // Both values go in before Run, since the dialog takes its opening state from the settings.
    Settings().SetDouble(F::Thickness, c.thickness);
    Settings().SetDouble(F::Offset, c.offset);
    Run([&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(CheckedRadio(w), c.radio);
      EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), c.shown);
      w.ClickItem(TEV_IDCANCEL);
    });
  }
}

TEST_F(WallSettingsDialog, TheOffsetFollowsTheThicknessAndTheRadios) {
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(CheckedRadio(w), TEV_IDC_WALL_REF_MIDDLE);
    // Under the middle radio the offset is recomputed as half of what is typed: 0.3 / 2 = 0.15.
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0.3");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), "0.15");
    w.ClickItem(TEV_IDC_WALL_REF_LOWER);
    EXPECT_EQ(CheckedRadio(w), TEV_IDC_WALL_REF_LOWER);
    // The lower reference takes the whole thickness as its offset and the upper one 0, without a
    // new thickness being typed.
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), "0.3");
    w.ClickItem(TEV_IDC_WALL_REF_UPPER);
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), "0");
    // A given offset is the user's: the thickness no longer moves it.
    w.ClickItem(TEV_IDC_WALL_REF_GIVEN);
    w.TypeText(TEV_IDC_WALL_OFFSET, "0.05");
    // If the dialog still followed the middle, 0.4 would turn the offset into 0.2; it has to stay
    // at the typed 0.05.
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0.4");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), "0.05");
    EXPECT_EQ(CheckedRadio(w), TEV_IDC_WALL_REF_GIVEN);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_DOUBLE_EQ(Settings().Double(F::Thickness), 0.4);
  EXPECT_DOUBLE_EQ(Settings().Double(F::Offset), 0.05);
}

TEST_F(WallSettingsDialog, AnOffsetBeyondTheThicknessIsRefusedAndNothingIsStored) {
  // A copy of the whole settings, so the comparison at the end also catches a field stored before
  // the refusal.
  const TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    w.ClickItem(TEV_IDC_WALL_REF_GIVEN);
    // More than the 0.2 thickness from SetUp, and typed under the given radio so that it is not
    // derived again.
    w.TypeText(TEV_IDC_WALL_OFFSET, "0.25");
    // Values OK would store once accepted.
    w.TypeText(TEV_IDC_WALL_ELEVATION, "-0.5");
    w.TypeText(TEV_IDC_WALL_LEFT_BOTTOM, "0.1");
    w.TypeText(TEV_IDC_WALL_RIGHT_TOP, "-0.2");
    w.TypeText(TEV_IDC_WALL_HEIGHT, "3");
    // Announced before the click, because the message opens and is answered while OK is being
    // handled.
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    ASSERT_EQ(ui_.Boxes().size(), 1u);
    EXPECT_EQ(ui_.Boxes()[0].text, "Kalınlık, tanımlı değerden küçük olamaz.");
    EXPECT_EQ(ui_.Boxes()[0].style & TEV_MB_ICONMASK, TEV_MB_ICONERROR);
    // The refusal leaves the dialog open, so the script still has to cancel for Run to return.
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(TevGS() == before);
}

TEST_F(WallSettingsDialog, OkStoresEveryValue) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0.25");
    // No offset is typed in this test: the lower reference derives it from the new thickness,
    // which is why 0.25 is expected for both.
    w.ClickItem(TEV_IDC_WALL_REF_LOWER);
    w.TypeText(TEV_IDC_WALL_HEIGHT, "3.1");
    w.TypeText(TEV_IDC_WALL_WEIGHT, "1400");
    w.TypeText(TEV_IDC_WALL_ELEVATION, "-0.45");
    w.TypeText(TEV_IDC_WALL_PLASTER_THICKNESS, "0.03");
    // SetUp turned plaster on, so one click clears it.
    w.ClickItem(TEV_IDC_WALL_PLASTER);  // off
    // The four elevations get different values, so a box stored in a neighbour's field shows up.
    // Bottom goes to the first elevation of its side and top to the second.
    w.TypeText(TEV_IDC_WALL_LEFT_BOTTOM, "0.1");
    w.TypeText(TEV_IDC_WALL_LEFT_TOP, "0.2");
    w.TypeText(TEV_IDC_WALL_RIGHT_BOTTOM, "-0.3");
    w.TypeText(TEV_IDC_WALL_RIGHT_TOP, "0.4");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  TevByteView s = Settings();
  struct Expected {
    size_t field;
    double value;
  };
  for (const Expected& e : {Expected{F::Thickness, 0.25}, Expected{F::Offset, 0.25}, Expected{F::Height, 3.1},
                            Expected{F::UnitWeight, 1400}, Expected{F::Elevation, -0.45},
                            Expected{F::PlasterThickness, 0.03}, Expected{F::LeftElevation1, 0.1},
                            Expected{F::LeftElevation2, 0.2}, Expected{F::RightElevation1, -0.3},
                            Expected{F::RightElevation2, 0.4}})
    EXPECT_DOUBLE_EQ(s.Double(e.field), e.value) << e.field;
  EXPECT_FALSE(s.Flag(F::Plaster));
  // The colours and the hatch were not touched in the dialog, so OK has to leave them as SetUp
  // wrote them.
  EXPECT_EQ(s.Int(F::Color), 4);
  EXPECT_EQ(s.Int(F::PlasterColor), 5);
  EXPECT_EQ(s.Int(F::Hatch), 25002);
  EXPECT_EQ(s.Int(F::HatchColor), 3);
  EXPECT_EQ(s.Int(F::HatchBackground), 7);
}

TEST_F(WallSettingsDialog, ThePatternChosenStaysThroughRefreshesAndIsStored) {
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.CheckState(TEV_IDC_WALL_PLASTER), TEV_BST_CHECKED);
    // The picker runs inside the click on the hatch box below, nested in the wall dialog, so its
    // script has to be queued first.
    ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [](TevMemoryDialogWindow& picker) {
      // The wall's own pattern and colours, with the colours offered.
      EXPECT_TRUE(picker.IsItemVisible(TEV_IDC_PATTERN_HATCH_COLOR));
      // The id of the clicked pattern item is also the value stored as the hatch: 25040 replaces
      // the 25002 of SetUp.
      picker.ClickAt(25040, 3, 3);
      picker.ClickItem(TEV_IDOK);
    });
    w.ClickAt(TEV_IDC_WALL_HATCH, 4, 4);
    // Both refresh the reference; neither brings the stored pattern back.
    w.ClickItem(TEV_IDC_WALL_REF_UPPER);
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0.3");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(Settings().Int(F::Hatch), 25040);
  // The picker was closed without a change of colour, so both colours come back as they went in.
  EXPECT_EQ(Settings().Int(F::HatchColor), 3);
  EXPECT_EQ(Settings().Int(F::HatchBackground), 7);
}

TEST_F(WallSettingsDialog, LettersCannotBeTypedIntoTheNumbers) {
  Run([](TevMemoryDialogWindow& w) {
    // Emptied first, so that the text compared below consists of nothing but the keys that were
    // let through.
    w.SetItemText(TEV_IDC_WALL_THICKNESS, "");
    w.FocusItem(TEV_IDC_WALL_THICKNESS);
    // The thickness drops the letter and also the minus, leaving 0.2. The elevation further down
    // may be negative, so there the minus stays and -1x.5 becomes -1.5.
    w.TypeKeys(TEV_IDC_WALL_THICKNESS, "0a.-2");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_THICKNESS), "0.2");
    w.SetItemText(TEV_IDC_WALL_ELEVATION, "");
    w.FocusItem(TEV_IDC_WALL_ELEVATION);
    w.TypeKeys(TEV_IDC_WALL_ELEVATION, "-1x.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_ELEVATION), "-1.5");
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(WallSettingsDialog, ADecimalCommaIsTypedAndReadAsThePoint) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_WALL_HEIGHT, "");
    w.FocusItem(TEV_IDC_WALL_HEIGHT);
    w.TypeKeys(TEV_IDC_WALL_HEIGHT, "0,35");
    // The box keeps the comma as typed; it counts as a point when the value is read.
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_HEIGHT), "0,35") << "the comma key is taken";
    w.SetItemText(TEV_IDC_WALL_ELEVATION, "");
    w.FocusItem(TEV_IDC_WALL_ELEVATION);
    w.TypeKeys(TEV_IDC_WALL_ELEVATION, "-2,5");
    w.TypeText(TEV_IDC_WALL_THICKNESS, "0,3");
    // Half of 0,3, and the dialog writes the number it derives with a point.
    EXPECT_EQ(w.ItemText(TEV_IDC_WALL_OFFSET), "0.15") << "the offset follows a thickness with a comma";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_DOUBLE_EQ(Settings().Double(F::Height), 0.35);
  EXPECT_DOUBLE_EQ(Settings().Double(F::Elevation), -2.5);
  EXPECT_DOUBLE_EQ(Settings().Double(F::Thickness), 0.3);
}

TEST_F(WallSettingsDialog, ABoxThatHoldsNoNumberIsRefusedAndKeepsTheFocus) {
  struct Case {
    int box;
    const char* text;
  };
  // The thickness, height, weight and a given offset cannot be left out;
  // an empty elevation is 0.
  for (const Case& c : {Case{TEV_IDC_WALL_HEIGHT, "1,2,3"}, Case{TEV_IDC_WALL_HEIGHT, "12a"},
                        Case{TEV_IDC_WALL_HEIGHT, ""}, Case{TEV_IDC_WALL_THICKNESS, ""},
                        Case{TEV_IDC_WALL_THICKNESS, "0.2.5"}, Case{TEV_IDC_WALL_WEIGHT, " "},
                        Case{TEV_IDC_WALL_OFFSET, ""}, Case{TEV_IDC_WALL_ELEVATION, "-"},
                        Case{TEV_IDC_WALL_RIGHT_TOP, "1,5x"}}) {
    SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
    // Each case ends with an accepted OK that stores values, so the settings are put back before
    // the next one.
    const TevGeneralSettings before = TevGS();
    // The interface keeps its messages across the cases, so each case counts from here instead of
    // from zero.
    const size_t shown = ui_.Boxes().size();
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      // An offset is the user's own under the given radio; under the others it is derived from the
      // thickness.
      if (c.box == TEV_IDC_WALL_OFFSET) w.ClickItem(TEV_IDC_WALL_REF_GIVEN);
      w.SetItemText(c.box, c.text);
      // Moves the focus off the bad box, so that finding it there after the refusal proves the
      // dialog brought it back.
      w.FocusItem(TEV_IDC_WALL_COLOR);
      ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDOK);
      ASSERT_EQ(ui_.Boxes().size(), shown + 1) << "one message";
      EXPECT_EQ(ui_.Boxes().back().text, "Geçerli bir sayı girin.");
      EXPECT_FALSE(w.Ended());
      EXPECT_EQ(w.FocusedItem(), c.box);
      // Mended, OK goes through.
      w.SetItemText(c.box, "0,1");
      w.ClickItem(TEV_IDOK);
      EXPECT_TRUE(w.Ended());
    }), TEV_IDOK);
    // Still one message, so the mended OK raised no second one.
    EXPECT_EQ(ui_.Boxes().size(), shown + 1);
    TevGS() = before;
  }

  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    w.SetItemText(TEV_IDC_WALL_ELEVATION, "");
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(Settings().Double(F::Elevation), 0) << "an empty elevation is the ground";
}

TEST_F(WallSettingsDialog, IsTheDialogOfTheWallKind) {
  // Registration ties the dialog to the wall type; the lookup below depends on it.
  TevRegisterElementKinds();
  ASSERT_TRUE(TevHasKindSettingsDialog(TEV_TYPE_WALL));
  ui_.ExpectDialog(TEV_DLG_WALL_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_WALL_HEIGHT, "4");
    w.ClickItem(TEV_IDOK);
  });
  // Passed by pointer, so the dialog run could change it; for a wall the name comes back as it
  // was.
  std::string name = "W1";
  EXPECT_TRUE(TevRunKindSettingsDialog(TEV_TYPE_WALL, nullptr, &name));
  EXPECT_EQ(name, "W1");
  EXPECT_DOUBLE_EQ(Settings().Double(F::Height), 4);
}
