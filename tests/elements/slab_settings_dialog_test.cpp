// The slab settings dialog driven by control id: the next slab's number it
// shows and sets, the name of an edited slab (upper case, cut to an
// identifier), the finite element size that is never left at none, the
// values OK stores, a box that holds no number refusing OK with nothing
// stored, Cancel leaving every byte, and the tab it reopens on.
#include "elements/slab_settings_dialog.h"

#include <gtest/gtest.h>

#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_user_interface.h"

namespace {

using SlabSet = TevSlabSettings;
using SlabScript = TevScriptedUserInterface::DialogScript;

// Each test runs the dialog against the global settings of TevGS(), which SetUp copies and presets
// and TearDown puts back, and against a drawing of its own. A script given to Run plays the user:
// it reads and fills the controls by id, then clicks OK or Cancel, and the test afterwards checks
// the settings, the naming counter and the edited name for what was stored.
class SlabSettingsDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  void SetUp() override {
    // The copy has to come before the first write below: the settings outlive the test, and
    // TearDown could otherwise only put back the preset values.
    saved_ = TevGS();
    TevByteView s = Settings();
    s.SetDouble(SlabSet::Thickness, 0.12);
    s.SetDouble(SlabSet::RibbedElevation, -0.05);
    s.SetDouble(SlabSet::NameCircleDiameter, 0.6);
    s.SetDouble(SlabSet::FiniteElementWidth, 0.4);
    s.SetInt(SlabSet::ExtraDeadLoad, 150);
    s.SetInt(SlabSet::LiveLoad, 200);
    // No test types into the two colours; 5 and 2 are checked after an OK to show that fields
    // without a typed value keep theirs.
    s.SetInt(SlabSet::RibbedColor, 5);
    s.SetInt(SlabSet::NameColor, 2);
    s.SetByte(SlabSet::RebarLineDisplay, 0);
    // The dialog opened without a name shows this 4, and the tests compare the counter with it to
    // see whether a run changed it.
    drawing_.SetNamingCounter(TEV_NAME_SLAB, 4);
  }
  void TearDown() override {
    TevGS() = saved_;
    // The tab is remembered outside any dialog object, so the test that sets it to 3 would
    // otherwise decide which tab later dialogs open on.
    CTevSlabSettingsDialog::SelectedTab() = 0;
  }

  // The view writes through to TevGS(), so a value set on it is what the next dialog shows, and
  // what OK stored can be read back the same way.
  static TevByteView Settings() { return TevGS().Slab(); }
  // A null name opens the dialog as the drawing mode does, on the counter of the next slab. With a
  // name it edits that string instead and leaves the counter alone. The result is the id of the
  // button that ended the dialog.
  int Run(SlabScript script, std::string* name = nullptr) {
    // The script has to be queued before RunModal, because it runs inside that call and its button
    // click is what ends the dialog.
    ui_.ExpectDialog(TEV_DLG_SLAB_SETTINGS, std::move(script));
    CTevSlabSettingsDialog dialog(nullptr, &drawing_, name);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
  // Holds the whole settings block, not only the slab part, so the restore does not depend on
  // which fields a test touched.
  TevGeneralSettings saved_;
  TevDrawing drawing_;
};

}  // namespace

TEST_F(SlabSettingsDialog, FromTheModeItShowsAndSetsTheNextSlabsNumber) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME_PREFIX), "D");
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME), "4");
    w.SetItemText(TEV_IDC_SLAB_NAME, "");
    w.FocusItem(TEV_IDC_SLAB_NAME);
    // The keys arrive one by one: the x is turned away and the 7 stays, so the box reads "7" and
    // OK moves the counter from 4 to 7.
    w.TypeKeys(TEV_IDC_SLAB_NAME, "x7");
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME), "7") << "only a number is taken";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 7);
  // A new floor slab takes its name from the counter the dialog has just set: prefix D and number
  // 7 give "D7".
  TEV_SLAB_ENTITY next(&drawing_, TEV_SLAB_FLOOR);
  EXPECT_EQ(next.entityId, "D7");
}

TEST_F(SlabSettingsDialog, AnEditedSlabsNameIsStoredInUpperCaseAndCutToAnIdentifier) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Of the 26 letters the first 19 stay, A to S. An empty text is stored as an empty name and not
  // refused. The ş row expects its letters back in lower case, while the plain letters of the
  // other rows are raised.
  for (const Case& c : {Case{"d12a", "D12A"}, Case{"", ""},
                        Case{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRS"},
                        // Cut by characters, never inside one.
                        Case{"şşşşşşşşşşşşşşşşşşşşşş", "şşşşşşşşşşşşşşşşşşş"}}) {
    SCOPED_TRACE(c.typed);
    // The string goes in and comes out: the dialog shows it and OK overwrites it, so each case
    // starts again from "D3".
    std::string name = "D3";
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME_PREFIX), "") << "the whole name is shown, no prefix";
      EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_NAME), "D3");
      w.TypeText(TEV_IDC_SLAB_NAME, c.typed);
      w.ClickItem(TEV_IDOK);
    }, &name), TEV_IDOK);
    EXPECT_EQ(name, c.stored);
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 4) << "an edited slab leaves the counter";
  }
}

TEST_F(SlabSettingsDialog, TheFiniteElementSizeIsNeverLeftAtNone) {
  struct Case {
    double before;
    const char* typed;
    double stored;
  };
  // The rows fit one rule: a typed size of practically zero keeps the former one, and a result
  // that is still not positive becomes 0.25. So "0" over 0.4 keeps 0.4, "-0.3" gives 0.25, and "0"
  // over -1 first keeps -1 and then gives 0.25.
  for (const Case& c : {Case{0.4, "0", 0.4}, Case{0.4, "0.00000005", 0.4}, Case{0.4, "-0.3", 0.25},
                        Case{0.4, "0.5", 0.5}, Case{0, "0", 0.25}, Case{-1, "0", 0.25}}) {
    SCOPED_TRACE(std::string(c.typed) + " over " + std::to_string(c.before));
    // Set anew for each case, since the OK of the case before has stored its own result here.
    Settings().SetDouble(SlabSet::FiniteElementWidth, c.before);
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(TEV_IDC_SLAB_FINITE_ELEMENT, c.typed);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_DOUBLE_EQ(Settings().Double(SlabSet::FiniteElementWidth), c.stored);
  }
}

TEST_F(SlabSettingsDialog, OkStoresEveryValue) {
  struct Typed {
    int id;
    const char* text;
  };
  // The values differ from box to box, so two fields swapped in the dialog would show up below.
  // "0,25" checks that a decimal comma reads as 0.25, and "0" that a waffle width may be zero,
  // which the finite element size may not.
  constexpr Typed kDoubles[] = {
      {TEV_IDC_SLAB_THICKNESS, "0.3"},      {TEV_IDC_SLAB_ELEVATION, "-0.15"},    {TEV_IDC_SLAB_CIRCLE_DIAMETER, "0.8"},
      {TEV_IDC_SLAB_RIB_D1, "0.1"},         {TEV_IDC_SLAB_RIB_D2, "0.4"},         {TEV_IDC_SLAB_RIB_WIDTH, "0.12"},
      {TEV_IDC_SLAB_RIB_HEIGHT, "0.32"},    {TEV_IDC_SLAB_WAFFLE_HEIGHT, "0.45"}, {TEV_IDC_SLAB_WAFFLE_D1A, "0.2"},
      {TEV_IDC_SLAB_WAFFLE_D2A, "0.6"},     {TEV_IDC_SLAB_WAFFLE_WIDTH_A, "0.15"}, {TEV_IDC_SLAB_WAFFLE_D1B, "0,25"},
      {TEV_IDC_SLAB_WAFFLE_D2B, "0.7"},     {TEV_IDC_SLAB_WAFFLE_WIDTH_B, "0"},
  };
  constexpr Typed kInts[] = {
      {TEV_IDC_SLAB_EXTRA_DEAD_LOAD, "250"}, {TEV_IDC_SLAB_LIVE_LOAD, "500"},
      {TEV_IDC_SLAB_RIB_TYPE1, "3"},          {TEV_IDC_SLAB_RIB_TYPE2, "4"},
      {TEV_IDC_SLAB_RIB_TYPE1_COUNT, "5"},    {TEV_IDC_SLAB_RIB_TYPE2_COUNT, "6"},
      {TEV_IDC_SLAB_WAFFLE_TYPE_Y, "7"},      {TEV_IDC_SLAB_WAFFLE_TYPE_X, "8"},
      {TEV_IDC_SLAB_WAFFLE_TYPE1_COUNT, "9"}, {TEV_IDC_SLAB_WAFFLE_TYPE2_COUNT, "10"},
  };
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_THICKNESS), "0.12");
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_ELEVATION), "-0.05");
    EXPECT_EQ(w.ItemText(TEV_IDC_SLAB_LIVE_LOAD), "200");
    EXPECT_EQ(w.CheckState(TEV_IDC_SLAB_REBAR_LINES), TEV_BST_UNCHECKED);
    for (const Typed& t : kDoubles) w.TypeText(t.id, t.text);
    for (const Typed& t : kInts) w.TypeText(t.id, t.text);
    // The byte starts at 0, shown as unchecked, so one click has to store 1.
    w.ClickItem(TEV_IDC_SLAB_REBAR_LINES);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  TevByteView s = Settings();
  struct Expected {
    size_t field;
    double value;
  };
  for (const Expected& e :
       {Expected{SlabSet::Thickness, 0.3}, Expected{SlabSet::RibbedElevation, -0.15}, Expected{SlabSet::NameCircleDiameter, 0.8},
        Expected{SlabSet::RibDistance1, 0.1}, Expected{SlabSet::RibDistance2, 0.4}, Expected{SlabSet::RibWidth, 0.12},
        Expected{SlabSet::RibHeight, 0.32}, Expected{SlabSet::WaffleHeight, 0.45}, Expected{SlabSet::WaffleDistance1A, 0.2},
        Expected{SlabSet::WaffleDistance2A, 0.6}, Expected{SlabSet::WaffleWidthA, 0.15}, Expected{SlabSet::WaffleDistance1B, 0.25},
        Expected{SlabSet::WaffleDistance2B, 0.7}, Expected{SlabSet::WaffleWidthB, 0}})
    EXPECT_DOUBLE_EQ(s.Double(e.field), e.value) << e.field;
  struct ExpectedInt {
    size_t field;
    int32_t value;
  };
  // The last two rows were not typed: the colours must still be the 5 and 2 of SetUp.
  for (const ExpectedInt& e :
       {ExpectedInt{SlabSet::ExtraDeadLoad, 250}, ExpectedInt{SlabSet::LiveLoad, 500}, ExpectedInt{SlabSet::RibType1, 3},
        ExpectedInt{SlabSet::RibType2, 4}, ExpectedInt{SlabSet::RibType1C, 5}, ExpectedInt{SlabSet::RibType2C, 6},
        ExpectedInt{SlabSet::WaffleTypeY, 7}, ExpectedInt{SlabSet::WaffleTypeX, 8}, ExpectedInt{SlabSet::WaffleType1C, 9},
        ExpectedInt{SlabSet::WaffleType2C, 10}, ExpectedInt{SlabSet::RibbedColor, 5}, ExpectedInt{SlabSet::NameColor, 2}})
    EXPECT_EQ(s.Int(e.field), e.value) << e.field;
  EXPECT_EQ(s.Byte(SlabSet::RebarLineDisplay), 1);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 4) << "the number shown is kept";
}

TEST_F(SlabSettingsDialog, OkWithNothingChangedKeepsEveryByte) {
  TevLogFont font = Settings().Font(SlabSet::SlabTextFont);
  font.height = -17;  // a text height the button must not replace by its own
  Settings().SetFont(SlabSet::SlabTextFont, font);
  // Taken after the font is changed, so the comparison at the end covers the height of -17 too.
  const TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // The button picks its own text height while painting. Without this paint the test could not
    // tell whether that height leaks into the stored font.
    TevRecordingCanvas canvas;
    EXPECT_TRUE(w.PaintItem(TEV_IDC_SLAB_FONT, canvas));  // the button sizes its font to its face
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_TRUE(TevGS() == before);
}

TEST_F(SlabSettingsDialog, CancelLeavesEveryByteAndTheCounter) {
  const TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_SLAB_NAME, "9");
    w.TypeText(TEV_IDC_SLAB_THICKNESS, "0.5");
    w.TypeText(TEV_IDC_SLAB_FINITE_ELEMENT, "-1");
    w.TypeText(TEV_IDC_SLAB_RIB_TYPE1, "12");
    w.ClickItem(TEV_IDC_SLAB_REBAR_LINES);
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_TRUE(TevGS() == before);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 4);

  // The second run edits a name, since Cancel must also leave the caller's string as it was.
  std::string name = "D3";
  Run([](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_SLAB_NAME, "x");
    w.ClickItem(TEV_IDCANCEL);
  }, &name);
  EXPECT_EQ(name, "D3");
}

TEST_F(SlabSettingsDialog, ABoxThatHoldsNoNumberRefusesOkAndNothingIsStored) {
  struct Case {
    int box;
    const char* text;
  };
  // Each text fails in its own way: two separators, a fraction in a whole-number load, a fraction
  // as the slab's number, and a minus without digits.
  for (const Case& c : {Case{TEV_IDC_SLAB_RIB_D1, "1,2,3"}, Case{TEV_IDC_SLAB_LIVE_LOAD, "2.5"},
                        Case{TEV_IDC_SLAB_NAME, "7.5"}, Case{TEV_IDC_SLAB_ELEVATION, "-"}}) {
    SCOPED_TRACE(std::to_string(c.box) + " \"" + c.text + "\"");
    const TevGeneralSettings before = TevGS();
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(TEV_IDC_SLAB_THICKNESS, "0.5");  // would be stored once accepted
      w.TypeText(TEV_IDC_SLAB_NAME, "8");
      // Set directly because typed keys are filtered: "2.5" typed into the live load box would
      // arrive as "25" and be accepted.
      w.SetItemText(c.box, c.text);
      // The message box opens inside the click on OK, so its answer has to be queued first.
      ui_.ExpectBox(TEV_IDOK);
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended());
      EXPECT_EQ(w.FocusedItem(), c.box);
      // The refused OK left the dialog open, and RunModal returns only once the script ends it.
      w.ClickItem(TEV_IDCANCEL);
    }), TEV_IDCANCEL);
    EXPECT_TRUE(TevGS() == before);
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SLAB), 4);
  }
}

TEST_F(SlabSettingsDialog, ReopensOnTheTabShownLast) {
  // Tab 3 shows the waffle boxes and hides those of the ribs and the thickness. The script changes
  // no tab, so 3 must still be selected after Cancel.
  CTevSlabSettingsDialog::SelectedTab() = 3;
  Run([](TevMemoryDialogWindow& w) {
    EXPECT_TRUE(w.IsItemVisible(TEV_IDC_SLAB_WAFFLE_D1A));
    EXPECT_FALSE(w.IsItemVisible(TEV_IDC_SLAB_RIB_D1));
    EXPECT_FALSE(w.IsItemVisible(TEV_IDC_SLAB_THICKNESS));
    w.ClickItem(TEV_IDCANCEL);
  });
  EXPECT_EQ(CTevSlabSettingsDialog::SelectedTab(), 3);
}

TEST_F(SlabSettingsDialog, EachBoxTakesOnlyTheCharactersOfItsNumber) {
  struct Case {
    int box;
    const char* keys;
    const char* shown;
  };
  Run([](TevMemoryDialogWindow& w) {
    // The thickness drops the letter and the minus, "0a.-2" giving "0.2", while the elevation and
    // the finite element size take a minus. The live load has no decimal point, so "2.5x" leaves
    // "25"; a rib type takes a minus but no letter.
    for (const Case& c : {Case{TEV_IDC_SLAB_THICKNESS, "0a.-2", "0.2"}, Case{TEV_IDC_SLAB_ELEVATION, "-1x.5", "-1.5"},
                          Case{TEV_IDC_SLAB_FINITE_ELEMENT, "-0.3", "-0.3"},
                          Case{TEV_IDC_SLAB_LIVE_LOAD, "2.5x", "25"}, Case{TEV_IDC_SLAB_RIB_TYPE2, "-1a", "-1"}}) {
      SCOPED_TRACE(c.keys);
      w.SetItemText(c.box, "");
      w.FocusItem(c.box);
      w.TypeKeys(c.box, c.keys);
      EXPECT_EQ(w.ItemText(c.box), c.shown);
    }
    w.ClickItem(TEV_IDCANCEL);
  });
}
