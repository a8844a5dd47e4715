// The section settings dialog on the current section settings: what it
// opens with (the defaults of the settings block), what OK stores of every
// kind of control, a name longer than its 56-byte field, a refused box
// leaving the settings as they were, and the pattern buttons.
#include "scene/section_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/pattern_select_dialog.h"
#include "core/utf8_text.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/program_resources.h"
#include "tests/support/recording_canvas.h"
#include "tests/support/scripted_user_interface.h"

namespace section_dialog_test {
namespace {

using F = TevSectionSettings;

// Each test starts from the section defaults in the global settings and plays the user through a
// script. The whole settings object is saved before and restored after, since the dialog writes
// straight into the shared one.
class SectionDialogTest : public ::testing::Test {
 protected:
  // The resources are loaded once for the suite, before the first dialog is opened; a failure here
  // stops the tests with the loader's own message.
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  SectionDialogTest() {
    saved_ = TevGS();
    TevSettingsSectionDefaults(TevGS().Section());
    // Set by the section mode, never by the dialog.
    TevGS().Section().SetInt(F::SideFlag, 0);
    // An arbitrary angle that can be recognised afterwards: if OK wrote this field, the 33 checked
    // at the end of the first test would be gone.
    TevGS().Section().SetDouble(F::LineAngle, 33);
  }
  ~SectionDialogTest() override { TevGS() = saved_; }

  // The script has to be queued before RunModal, because it runs while the dialog is open and must
  // end it with OK or Cancel. The return value is the button that ended it.
  int Run(const TevScriptedUserInterface::DialogScript& script) {
    ui_.ExpectDialog(TEV_DLG_SECTION, script);
    CTevSectionDialog dialog(nullptr);
    return dialog.RunModal();
  }
  // A copy of the bytes, not a view: a view of the live block would follow what the dialog stores,
  // and a comparison with it would prove nothing.
  TevSectionSettings Current() {
    TevSectionSettings copy;
    std::memcpy(copy.Data(), TevGS().Section().Data(), F::kSize);
    return copy;
  }

  TevScriptedUserInterface ui_;
  TevGeneralSettings saved_;
};

TEST_F(SectionDialogTest, OpensOnTheSettingsAndOkStoresEveryKindOfControl) {
  struct Box {
    int id;
    const char* shown;  // the default, as the settings block gives it
    const char* typed;
    size_t field;
    double stored;
  } boxes[] = {
      {TEV_IDC_SECTION_TEXT_HEIGHT, "0.1", "0.25", F::TextHeight, 0.25},
      {TEV_IDC_SECTION_MARKER_SIZE, "0.1", "0.4", F::MarkerHeight, 0.4},
      {TEV_IDC_SECTION_FAR_DISTANCE, "10", "12.5", F::FarDistance, 12.5},
      // The label's offset may be zero.
      {TEV_IDC_SECTION_TEXT_LEVEL, "0.05", "0", F::TextLevel, 0},
  };
  // Radio buttons checked on opening, and the one clicked with what it
  // stores.
  struct Radio {
    // Where both ids are the same, as for the roof bitmap, the button already checked is clicked
    // again and its value has to stay.
    int checked;
    int clicked;
    size_t field;
    // The fields differ in size, so the check below reads a byte or a four-byte integer
    // accordingly; reading a one-byte switch as an integer would take in its neighbours.
    int width;  // 1 byte or 4
    int stored;
  } radios[] = {
      {TEV_IDC_SECTION_WHOLE_PROJECT, TEV_IDC_SECTION_ACTIVE_STORY, F::WholeProject, 1, 0},
      {TEV_IDC_SECTION_MARKER_ARROW, TEV_IDC_SECTION_MARKER_FILLED, F::MarkerForm, 4, 2},
      {TEV_IDC_SECTION_CONCRETE_BITMAP, TEV_IDC_SECTION_CONCRETE_VECTOR, F::ConcreteHatchKind, 1, 22},
      {TEV_IDC_SECTION_WALL_BITMAP, TEV_IDC_SECTION_WALL_VECTOR, F::WallHatchKind, 1, 22},
      {TEV_IDC_SECTION_ROOF_BITMAP, TEV_IDC_SECTION_ROOF_BITMAP, F::RoofHatchKind, 1, 23},
  };
  // Check boxes: checked on opening, clicked or not, the switch stored.
  struct Check {
    int id;
    bool open;
    bool click;
    size_t field;
  } checks[] = {
      {TEV_IDC_SECTION_DRAW_LINE, true, false, F::SectionLineDrawn},
      {TEV_IDC_SECTION_SELECTED_ONLY, false, true, F::SelectedOnly},
      {TEV_IDC_SECTION_WALLS, true, true, F::Walls},
      {TEV_IDC_SECTION_ROOFS, true, false, F::Roofs},
      {TEV_IDC_SECTION_STAIRS, true, false, F::Stairs},
      {TEV_IDC_SECTION_FOUNDATIONS, true, true, F::Foundations},
      {TEV_IDC_SECTION_STRUCTURAL_SLABS, true, false, F::StructuralSlabs},
      {TEV_IDC_SECTION_ARCHITECTURAL_SLABS, true, true, F::ArchitecturalSlabs},
      {TEV_IDC_SECTION_BEAMS, true, false, F::Beams},
      {TEV_IDC_SECTION_COLUMNS, true, false, F::Columns},
      {TEV_IDC_SECTION_LIBRARY, true, false, F::LibraryObjects},
      {TEV_IDC_SECTION_HATCH_WALLS, true, false, F::WallsHatched},
      {TEV_IDC_SECTION_HATCH_ROOFS, true, true, F::RoofsHatched},
      {TEV_IDC_SECTION_HATCH_CONCRETE, true, false, F::ConcreteHatched},
  };
  TevSectionSettings before = Current();
  // The opening state of each control is checked just before that control is changed, so the shown
  // defaults and the stored results come from one run of the dialog.
  int result = Run([&](TevMemoryDialogWindow& w) {
    for (const Box& b : boxes) {
      SCOPED_TRACE(b.id);
      EXPECT_EQ(w.ItemText(b.id), b.shown);
      w.SetItemText(b.id, b.typed);
    }
    for (const Radio& r : radios) {
      SCOPED_TRACE(r.checked);
      EXPECT_EQ(w.CheckState(r.checked), TEV_BST_CHECKED);
      w.ClickItem(r.clicked);
      // Clicking another button of a group must clear the first one. The roof pair is skipped, as
      // its one button rightly stays checked.
      if (r.clicked != r.checked) {
        EXPECT_EQ(w.CheckState(r.checked), TEV_BST_UNCHECKED) << "one of the group";
      }
    }
    for (const Check& c : checks) {
      SCOPED_TRACE(c.id);
      EXPECT_EQ(w.CheckState(c.id), c.open ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
      if (c.click) w.ClickItem(c.id);
    }
    w.TypeText(TEV_IDC_SECTION_NAME, "Cephe");
    w.TypeText(TEV_IDC_SECTION_DESIGNATION, "A-A");
    w.ClickItem(TEV_IDOK);
  });
  ASSERT_EQ(result, TEV_IDOK);
  TevByteView s = TevGS().Section();
  for (const Box& b : boxes) EXPECT_EQ(s.Double(b.field), b.stored) << b.id;
  for (const Radio& r : radios)
    EXPECT_EQ(r.width == 1 ? s.Byte(r.field) : s.Int(r.field), r.stored) << r.clicked;
  // A click flips the opening state, so the stored switch is 1 where the two differ: walls open
  // checked and are clicked, giving 0; selected only opens clear and is clicked, giving 1.
  for (const Check& c : checks) EXPECT_EQ(s.Byte(c.field), c.open != c.click ? 1 : 0) << c.id;
  EXPECT_EQ(s.Text(F::Name, F::NameSize), "Cephe");
  EXPECT_EQ(s.Text(F::Description, F::DescriptionSize), "A-A");
  // What no control changed stays as it was.
  EXPECT_EQ(s.Int(F::ConcretePattern), 25050);
  EXPECT_EQ(s.Int(F::WallPattern), 25000);
  EXPECT_EQ(s.Int(F::CutColor), 1);
  EXPECT_EQ(s.Int(F::FarColor), 8);
  // The style has no literal here; it is compared with the copy taken before the dialog opened.
  EXPECT_EQ(s.Text(F::ConcreteStyle, F::StyleSize), before.View().Text(F::ConcreteStyle, F::StyleSize));
  EXPECT_EQ(s.Text(F::LineType, F::LineTypeSize), "HIDDEN");
  EXPECT_EQ(s.Int(F::SideFlag), 0) << "the mode's, kept";
  EXPECT_EQ(s.Double(F::LineAngle), 33);
}

TEST_F(SectionDialogTest, NumbersTypedWithTheDecimalCommaAreTakenAsWithThePoint) {
  struct Box {
    int id;
    const char* keys;
    size_t field;
    double stored;
  } boxes[] = {
      {TEV_IDC_SECTION_TEXT_HEIGHT, "0,25", F::TextHeight, 0.25},
      {TEV_IDC_SECTION_MARKER_SIZE, "0,4", F::MarkerHeight, 0.4},
      {TEV_IDC_SECTION_FAR_DISTANCE, "12,5", F::FarDistance, 12.5},
      {TEV_IDC_SECTION_TEXT_LEVEL, "-0,05", F::TextLevel, -0.05},
  };
  ASSERT_EQ(Run([&](TevMemoryDialogWindow& w) {
              for (const Box& b : boxes) {
                // The box is emptied first, or the keys would be mixed with the default text. Keys
                // go in one by one and a box may refuse any of them, so the text is compared at
                // once to show that the comma and the minus got through.
                w.SetItemText(b.id, "");
                w.TypeKeys(b.id, b.keys);
                EXPECT_EQ(w.ItemText(b.id), b.keys) << "a key the box refused";
              }
              w.ClickItem(TEV_IDOK);
            }),
            TEV_IDOK);
  for (const Box& b : boxes) EXPECT_DOUBLE_EQ(TevGS().Section().Double(b.field), b.stored) << b.id;
}

TEST_F(SectionDialogTest, ANameBeyondItsFieldIsCutAtACharacterBoundary) {
  // 49 two-byte letters are 98 bytes; the field keeps 55 with its NUL:
  // 27 whole letters. Plain letters are cut at 49.
  std::string turkish, plain;
  // Sixty letters exceed both limits: 120 bytes of Turkish text and 60 of plain text, against 49
  // letters and 55 usable bytes.
  for (int i = 0; i < 60; ++i) turkish += "ş", plain += "k";
  struct Case {
    std::string typed;
    size_t field;
    size_t size;
    int control;
    size_t letters;
    size_t bytes;
  } cases[] = {
      {turkish, F::Name, F::NameSize, TEV_IDC_SECTION_NAME, 27, 54},
      {turkish, F::Description, F::DescriptionSize, TEV_IDC_SECTION_DESIGNATION, 27, 54},
      {plain, F::Name, F::NameSize, TEV_IDC_SECTION_NAME, 49, 49},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Typed (the box takes 49 letters) and set straight into the box.
    for (bool typed : {true, false}) {
      ASSERT_EQ(Run([&](TevMemoryDialogWindow& w) {
                  if (typed) {
                    w.TypeText(c.control, c.typed);
                  } else {
                    // This way passes by the typing limit. Sixty plain letters would be cut to 55
                    // by the field's size alone, so the expected 49 shows that the letter limit
                    // holds here too.
                    w.SetItemText(c.control, c.typed);
                  }
                  w.ClickItem(TEV_IDOK);
                }),
                TEV_IDOK);
      std::string stored = TevGS().Section().Text(c.field, c.size);
      EXPECT_EQ(stored.size(), c.bytes);
      // A cut at byte 55 would keep 27 letters and the first half of the 28th, which is not valid
      // UTF-8; the cut therefore falls back to 54.
      EXPECT_TRUE(TevIsUtf8(stored));
      EXPECT_EQ(TevUtf8Length(stored), c.letters);
    }
  }
}

TEST_F(SectionDialogTest, ARefusedBoxLeavesTheSettingsAsTheyWere) {
  TevSectionSettings before = Current();
  // A box left empty where zero is refused, and one that holds no number.
  for (auto [id, text] : {std::pair{TEV_IDC_SECTION_MARKER_SIZE, ""}, std::pair{TEV_IDC_SECTION_FAR_DISTANCE, "1.2.3"},
                          std::pair{TEV_IDC_SECTION_TEXT_LEVEL, "-"}}) {
    SCOPED_TRACE(id);
    // Messages from earlier passes stay in the list, so the one new message is counted from here.
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(TEV_IDOK);
    // Structured bindings cannot be captured by plain reference in C++17, hence the named copies
    // of id and text.
    int result = Run([&, id = id, text = text](TevMemoryDialogWindow& w) {
      // Changes before and after the refused box in the order OK reads.
      w.TypeText(TEV_IDC_SECTION_NAME, "Yeni");
      w.SetItemText(TEV_IDC_SECTION_TEXT_HEIGHT, "0.7");
      w.ClickItem(TEV_IDC_SECTION_WALLS);
      w.ClickItem(TEV_IDC_SECTION_MARKER_TICK);
      w.SetItemText(id, text);
      w.ClickItem(TEV_IDOK);
      EXPECT_FALSE(w.Ended()) << "the dialog stays open";
      // The refused OK left the dialog open, so the script must cancel it for RunModal to return.
      w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_EQ(result, TEV_IDCANCEL);
    EXPECT_EQ(ui_.Boxes().size(), boxes + 1) << "one message";
    // The whole block is compared. A dialog that stored each box as it read it would already have
    // changed the name, the text height or the switches before meeting the refused one.
    EXPECT_TRUE(Current() == before);
  }
}

TEST_F(SectionDialogTest, APatternButtonTakesThePickersChoiceOnOkOnly) {
  struct Case {
    int button;
    size_t field;
    int opened;
  } cases[] = {
      {TEV_IDC_SECTION_CONCRETE_PATTERN, F::ConcretePattern, 25050},
      {TEV_IDC_SECTION_WALL_PATTERN, F::WallPattern, 25000},
      {TEV_IDC_SECTION_ROOF_PATTERN, F::RoofPattern, 25000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Cancel comes first on purpose: it must leave the field alone, so that the second pass still
    // opens on the same pattern. In the other order the picker would open on 25033.
    for (bool ok : {false, true}) {
      int opened = 0;
      Run([&](TevMemoryDialogWindow& w) {
        // The picker opens inside the section dialog's own script, so its script is queued just
        // before the click that opens it.
        ui_.ExpectDialog(TEV_DLG_PATTERN_SELECT, [&](TevMemoryDialogWindow& p) {
          EXPECT_FALSE(p.IsItemVisible(TEV_IDC_PATTERN_HATCH_COLOR)) << "no colour choice";
          TevRecordingCanvas active;
          p.PaintItem(TEV_IDC_PATTERN_ACTIVE, active);
          // The number is read from the first pattern fill drawn in the active sample. If nothing
          // is drawn, opened stays 0 and the check after the run fails.
          if (!active.PatternFills().empty()) opened = active.PatternFills()[0].pattern;
          // The item's id is also the pattern number: a click on 25033 is expected to store 25033.
          p.ClickAt(25033, 2, 2);
          p.ClickItem(ok ? TEV_IDOK : TEV_IDCANCEL);
        });
        w.ClickItem(c.button);
        // The section dialog is closed with OK in both passes, so an unchanged field in the first
        // one is due to the picker's Cancel alone.
        w.ClickItem(TEV_IDOK);
      });
      EXPECT_EQ(opened, c.opened) << "the picker opens on the button's pattern";
      EXPECT_EQ(TevGS().Section().Int(c.field), ok ? 25033 : c.opened);
    }
  }
}

}  // namespace
}  // namespace section_dialog_test
