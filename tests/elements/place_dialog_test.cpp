// The room settings dialog driven by control id: the values it opens with,
// the values OK stores, the room name cut to what a room label holds, the
// name box disabled without a name, and Cancel leaving the settings and the
// name untouched.
#include "elements/place_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"

namespace {

using F = TevSlabSettings;
using Script = TevScriptedUserInterface::DialogScript;

// The dialog reads and writes the global settings, so every test starts from the slab values set
// here and puts back what it found.
class PlaceDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    // A copy of the whole settings, taken before the first write, so that TearDown can restore
    // fields the tests change without naming them.
    saved_ = TevGS();
    TevByteView s = TevGS().Slab();
    s.SetDouble(F::Thickness, 0.12);
    s.SetDouble(F::PlainElevation, -0.05);
    s.SetInt(F::PlainColor, 5);
    s.SetDouble(F::RoomTextGap, 0.05);
    s.SetDouble(F::RoomNameHeight, 0.2);
    s.SetDouble(F::RoomSizeHeight, 0.15);
    s.SetInt(F::RoomNameColor, 500);
    s.SetInt(F::RoomSizeColor, 501);
    s.SetFlag(F::CoveringShown, true);
    s.SetText(F::Covering, F::CoveringSize, "PARKE");
    s.SetFlag(F::PlasterDeduction, false);
  }
  void TearDown() override {
    TevGS() = saved_;
    // SelectedTab() hands out a reference that outlives the dialog. Without this reset the tab
    // left by one test would decide which controls the next one finds visible.
    CTevPlaceDialog::SelectedTab() = 0;
  }

  // Runs the dialog to its end and returns the id it closed with. The script has to be queued
  // first, because RunModal does not return until the dialog ends; a script therefore finishes by
  // clicking OK or Cancel. A null name stands for a caller that has none.
  int Run(std::string* name, Script script) {
    ui_.ExpectDialog(TEV_DLG_PLACE_SETTINGS, std::move(script));
    CTevPlaceDialog dialog(nullptr, name);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

TEST_F(PlaceDialog, OpensWithTheSlabSettingsAndTheName) {
  std::string name = "SALON";
  Run(&name, [](TevMemoryDialogWindow& w) {
    struct Shown {
      int id;
      const char* text;
    };
    for (const Shown& s : {Shown{TEV_IDC_PLACE_THICKNESS, "0.12"}, Shown{TEV_IDC_PLACE_ELEVATION, "-0.05"},
                           Shown{TEV_IDC_PLACE_LINE_GAP, "0.05"}, Shown{TEV_IDC_PLACE_NAME_HEIGHT, "0.2"},
                           Shown{TEV_IDC_PLACE_AREA_HEIGHT, "0.15"}, Shown{TEV_IDC_PLACE_COVERING, "PARKE"},
                           Shown{TEV_IDC_PLACE_NAME, "SALON"}})
      EXPECT_EQ(w.ItemText(s.id), s.text) << s.id;
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_PLACE_NAME));
    EXPECT_EQ(w.CheckState(TEV_IDC_PLACE_COVERING_SHOWN), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_PLACE_PLASTER), TEV_BST_UNCHECKED);
    w.ClickItem(TEV_IDCANCEL);
  });
}

TEST_F(PlaceDialog, WithoutANameTheNameBoxIsDisabled) {
  Run(nullptr, [](TevMemoryDialogWindow& w) {
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_PLACE_NAME));
    w.ClickItem(TEV_IDOK);
  });
}

TEST_F(PlaceDialog, OkStoresEveryValueAndTheName) {
  std::string name = "SALON";
  EXPECT_EQ(Run(&name, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_PLACE_THICKNESS, "0.15");
    // A comma is accepted as the decimal mark: "-0,1" is stored as -0.1.
    w.TypeText(TEV_IDC_PLACE_ELEVATION, "-0,1");
    w.TypeText(TEV_IDC_PLACE_LINE_GAP, "");
    w.TypeText(TEV_IDC_PLACE_NAME_HEIGHT, "0.3");
    w.TypeText(TEV_IDC_PLACE_AREA_HEIGHT, "0.25");
    w.TypeText(TEV_IDC_PLACE_COVERING, "SERAMİK");
    w.TypeText(TEV_IDC_PLACE_NAME, "YATAK ODASI");
    w.ClickItem(TEV_IDC_PLACE_COVERING_SHOWN);  // off
    w.ClickItem(TEV_IDC_PLACE_PLASTER);         // on
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  TevByteView s = TevGS().Slab();
  EXPECT_DOUBLE_EQ(s.Double(F::Thickness), 0.15);
  EXPECT_DOUBLE_EQ(s.Double(F::PlainElevation), -0.1);
  EXPECT_DOUBLE_EQ(s.Double(F::RoomTextGap), 0) << "an empty box is zero, and zero is a value";
  EXPECT_DOUBLE_EQ(s.Double(F::RoomNameHeight), 0.3);
  EXPECT_DOUBLE_EQ(s.Double(F::RoomSizeHeight), 0.25);
  // The script leaves the three colors alone, so OK has to keep the values from SetUp.
  EXPECT_EQ(s.Int(F::PlainColor), 5);
  EXPECT_EQ(s.Int(F::RoomNameColor), 500);
  EXPECT_EQ(s.Int(F::RoomSizeColor), 501);
  EXPECT_EQ(s.Text(F::Covering, F::CoveringSize), "SERAMİK");
  EXPECT_FALSE(s.Flag(F::CoveringShown));
  EXPECT_TRUE(s.Flag(F::PlasterDeduction));
  EXPECT_EQ(name, "YATAK ODASI");
}

TEST_F(PlaceDialog, NamesAndCoveringsAreCutToWhatTheyAreKeptIn) {
  struct Case {
    const char* what;
    std::string typed, kept;
  };
  // 49 letters of two bytes each in UTF-8, 98 bytes in all: within the limit on characters but
  // beyond the one on bytes.
  std::string turkish;
  for (int i = 0; i < 49; ++i) turkish += "ş";
  // Letters of one byte stop at 49. Of the two-byte ones 24 stay, which is 48 bytes; a 25th would
  // need 50, and cutting at 49 would leave half a letter.
  for (const Case& c : {Case{"49 characters", std::string(60, 'K'), std::string(49, 'K')},
                        Case{"the bytes of the field", turkish, turkish.substr(0, 48)},
                        Case{"short names whole", "BANYO", "BANYO"}}) {
    SCOPED_TRACE(c.what);
    std::string name;
    Run(&name, [&](TevMemoryDialogWindow& w) {
      w.TypeText(TEV_IDC_PLACE_NAME, c.typed);
      // The covering has a shorter limit of its own: of 40 letters 33 are kept, whatever the name
      // does.
      w.TypeText(TEV_IDC_PLACE_COVERING, std::string(40, 'C'));
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_EQ(name, c.kept);
    EXPECT_EQ(TevGS().Slab().Text(F::Covering, F::CoveringSize), std::string(33, 'C'));
  }
}

TEST_F(PlaceDialog, ANumberBoxHoldingNoNumberIsRefusedAndNothingIsStored) {
  const TevGeneralSettings before = TevGS();
  std::string name = "SALON";
  EXPECT_EQ(Run(&name, [&](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_PLACE_THICKNESS, "0.2");
    w.TypeText(TEV_IDC_PLACE_NAME, "MUTFAK");
    // A minus sign alone is neither empty, which would count as zero, nor a number.
    w.SetItemText(TEV_IDC_PLACE_AREA_HEIGHT, "-");
    // The message box comes up inside the click on OK, so its answer has to be queued before that
    // click.
    ui_.ExpectBox(TEV_IDOK);
    w.ClickItem(TEV_IDOK);
    // The refusal keeps the dialog open. The script must then cancel, or RunModal would have no
    // end.
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  // The thickness 0.2 and the name typed before were valid, yet they are not stored either: all
  // boxes have to pass before anything is written.
  EXPECT_TRUE(TevGS() == before);
  EXPECT_EQ(name, "SALON");
}

TEST_F(PlaceDialog, CancelLeavesEveryByteAndTheName) {
  const TevGeneralSettings before = TevGS();
  std::string name = "SALON";
  EXPECT_EQ(Run(&name, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_PLACE_THICKNESS, "0.5");
    w.TypeText(TEV_IDC_PLACE_COVERING, "HALI");
    w.TypeText(TEV_IDC_PLACE_NAME, "ANTRE");
    w.ClickItem(TEV_IDC_PLACE_PLASTER);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  // Compares the whole settings and not just the typed fields, so a stray write anywhere else
  // shows too.
  EXPECT_TRUE(TevGS() == before);
  EXPECT_EQ(name, "SALON");
}

// Reaches the same dialog through the entity kind instead of its class. The kind's dialog has to
// be registered by then, and the assertion stops the test before a script is queued for a dialog
// that would not come.
TEST_F(PlaceDialog, IsTheRoomLabelKindsSettingsDialog) {
  ASSERT_TRUE(TevHasKindSettingsDialog(TEV_TYPE_ROOM_LABEL));
  std::string name = "OFIS";
  ui_.ExpectDialog(TEV_DLG_PLACE_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_PLACE_NAME), "OFIS");
    w.TypeText(TEV_IDC_PLACE_NAME, "OFİS 2");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevRunKindSettingsDialog(TEV_TYPE_ROOM_LABEL, nullptr, &name));
  EXPECT_EQ(name, "OFİS 2");
}

TEST_F(PlaceDialog, ReopensOnTheTabLastShown) {
  CTevPlaceDialog::SelectedTab() = 2;
  Run(nullptr, [](TevMemoryDialogWindow& w) {
    // The name font and the thickness lie on different tabs, so one visible and the other hidden
    // shows which tab is up. Cancel must leave the index at 2.
    EXPECT_TRUE(w.IsItemVisible(TEV_IDC_PLACE_NAME_FONT));
    EXPECT_FALSE(w.IsItemVisible(TEV_IDC_PLACE_THICKNESS));
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(CTevPlaceDialog::SelectedTab(), 2);
}

}  // namespace
