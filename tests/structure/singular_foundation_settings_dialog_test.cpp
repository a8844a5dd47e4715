// The single footing settings dialog driven by control id, its timer
// ticked by hand: the eccentricities following the sizes two ticks after
// the last key under the footing's rule, typed ones kept under rule 3, a
// pending update run by OK, zero sizes ignored while typing but stored by
// OK, the next footing's number from the settings, Cancel storing nothing,
// and the object edit of a footing under its column with the name cut to
// an entity's name.
#include "structure/singular_foundation_settings_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/utf8_text.h"
#include "model/entity_types.h"
#include "structure/singular_foundation_entity.h"
#include "tests/structure/column_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

using FootingSet = TevSingleFootingSettings;
using FootingScript = TevScriptedUserInterface::DialogScript;

// Runs the dialog through a scripted window: a test queues a script, opens the dialog, and the
// script types, clicks and ticks the timer itself. The settings start at sizes 1.2 and 1.0 with
// eccentricities 0.1 and 0.2, values the tests use to tell an untouched box from a computed one.
class SingularFoundationSettingsDialog : public ColumnFixture {
 protected:
  void SetUp() override {
    ColumnFixture::SetUp();
    TevByteView s = Settings();
    s.SetDouble(FootingSet::SizeX, 1.2);
    s.SetDouble(FootingSet::SizeY, 1.0);
    s.SetDouble(FootingSet::OffsetX, 0.1);
    s.SetDouble(FootingSet::OffsetY, 0.2);
    s.SetDouble(FootingSet::HeightAtColumn, 0.6);
    s.SetDouble(FootingSet::HeightAtSide, 0.4);
    s.SetInt(FootingSet::Color, 3);
    drawing_.SetNamingCounter(TEV_NAME_SINGLE_FOOTING, 4);
  }
  void TearDown() override {
    // The selected tab is kept outside the dialog object and outlives it, so it is reset here for
    // the next test's dialog.
    CTevSingularFoundationSettingsDialog::SelectedTab() = 0;
    ColumnFixture::TearDown();
  }

  static TevByteView Settings() { return TevGS().SingleFooting(); }

  // A footing of the rule and sizes under a column of that section
  // centred on its origin, named "T3".
  TEV_SINGULAR_FOUNDATION_ENTITY* FootingUnder(double columnX, double columnY, int32_t rule, double sizeX,
                                               double sizeY, int32_t position = 0) {
    // Half the section as the column's offset puts its origin at the middle. Rule, position and
    // sizes are set before PlaceUnder, which needs them to work out the eccentricities.
    TEV_COLUMN_ENTITY* column = Place({5, 5}, columnX, columnY, columnX / 2, columnY / 2);
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&drawing_);
    footing->AssignHandle();
    footing->SetPlacement(rule);
    footing->SetPosition(position);
    footing->SetSize(sizeX, sizeY);
    footing->SetEntityId("T3");
    EXPECT_TRUE(footing->PlaceUnder(column));
    drawing_.AddEntity(footing);
    footing->OnAdded();
    return footing;
  }

  // The dialog of the defaults, or of a rule over a column box.
  int Run(FootingScript script, int32_t rule = TEV_FOOTING_FROM_SETTINGS, int32_t position = 0,
          double columnX = 0, double columnY = 0) {
    // The script must be queued before RunModal, which carries it out and returns the id the
    // dialog closed with. The rule and the column box are handed over before that as well, because
    // the dialog has no footing to take them from.
    ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, std::move(script));
    CTevSingularFoundationSettingsDialog dialog(nullptr, &drawing_, nullptr);
    dialog.SetPlacement(rule, position);
    dialog.SetColumnBox(columnX, columnY);
    return dialog.RunModal();
  }

  TevScriptedUserInterface ui_;
};

// Ticks the dialog's timer, each tick half a second.
void Ticks(TevMemoryDialogWindow& w, int count) {
  for (int i = 0; i < count; ++i) w.TickTimers();
}

}  // namespace

// Covers the way from an existing footing through the boxes and back. The column is 0.4 square, so
// the boxes open with (1.2 - 0.4) / 2 = 0.4 and (1.0 - 0.4) / 2 = 0.3, and a width of 2 gives (2 -
// 0.4) / 2 = 0.8.
TEST_F(SingularFoundationSettingsDialog, ObjectEditOfACentredFootingShowsTheEccentricityTwoTicksAfterBoyX) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = FootingUnder(0.4, 0.4, TEV_FOOTING_CENTRED, 1.2, 1.0);
  ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.TimerPeriod(TEV_SFOUND_TIMER), TEV_SFOUND_TIMER_PERIOD);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_NAME_PREFIX), "") << "an existing footing shows its whole name";
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_NAME), "T3");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_WIDTH), "1.2");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.4");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_Y), "0.3");
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_SFOUND_DELTA_X)) << "the rule computes the eccentricities";
    EXPECT_FALSE(w.IsItemEnabled(TEV_IDC_SFOUND_DELTA_Y));

    Ticks(w, 3);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.4") << "nothing typed, nothing updated";
    w.TypeText(TEV_IDC_SFOUND_WIDTH, "2");
    // A key starts a wait of two ticks. The first tick must leave the box alone and the second
    // updates it; deltaY stays because the height was not typed.
    Ticks(w, 1);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.4") << "one tick after the key is too early";
    Ticks(w, 1);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.8");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_Y), "0.3") << "the other box waits for its own size";
    w.ClickItem(TEV_IDOK);
    // Closing stops the timer, shown by a period of 0.
    EXPECT_EQ(w.TimerPeriod(TEV_SFOUND_TIMER), 0);
  });
  EXPECT_TRUE(TevEditEntitySettings(*footing, nullptr, true));
  EXPECT_DOUBLE_EQ(footing->width, 2.0);
  EXPECT_DOUBLE_EQ(footing->deltaX, 0.8);
  EXPECT_EQ(footing->entityId, "T3");
  EXPECT_EQ(footing->Placement(), TEV_FOOTING_CENTRED);
  // The defaults and the counter are as they were.
  EXPECT_DOUBLE_EQ(Settings().Double(FootingSet::SizeX), 1.2);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 4);
}

TEST_F(SingularFoundationSettingsDialog, TypingFastDelaysTheUpdateUntilTheTypingPauses) {
  Run(
      [](TevMemoryDialogWindow& w) {
        // Emptied first so that the keys build "2.5" from nothing. Every key starts the wait
        // again, so one tick after each is not enough, and the box keeps the 0.1 of the settings
        // until the second tick after the '5', when it becomes (2.5 - 0.4) / 2 = 1.05.
        w.SetItemText(TEV_IDC_SFOUND_WIDTH, "");
        w.FocusItem(TEV_IDC_SFOUND_WIDTH);
        for (char key : std::string("2.5")) {
          w.TypeKeys(TEV_IDC_SFOUND_WIDTH, std::string(1, key));
          Ticks(w, 1);
          EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.1") << "still typing after " << key;
        }
        Ticks(w, 1);
        EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "1.05");
        w.ClickItem(TEV_IDCANCEL);
      },
      TEV_FOOTING_CENTRED, 0, 0.4, 0.4);
}

TEST_F(SingularFoundationSettingsDialog, EccentricitiesFollowTheRuleAndPositionOverTheColumnBox) {
  struct Case {
    int32_t rule, position;
    const char* deltaX;
    const char* deltaY;
  };
  // With sizes 1.6 and 2.0 over a 0.4 by 0.6 column the differences are 1.2 and 1.4. Centred takes
  // half of each, corner position 2 takes both whole, and edge position 1 takes half in x and
  // nothing in y.
  const Case cases[] = {
      {TEV_FOOTING_CENTRED, 0, "0.6", "0.7"},
      {TEV_FOOTING_AT_CORNER, 2, "1.2", "1.4"},
      {TEV_FOOTING_AT_EDGE, 1, "0.6", "0"},
      {TEV_FOOTING_AT_CORNER, 7, "0.1", "0.2"},  // no such position: left as they were
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rule " << c.rule << " position " << c.position);
    Run(
        [&](TevMemoryDialogWindow& w) {
          w.TypeText(TEV_IDC_SFOUND_WIDTH, "1.6");
          // The comma is read as a decimal separator, so this is 2.0. Both boxes then wait for the
          // same two ticks.
          w.TypeText(TEV_IDC_SFOUND_HEIGHT, "2,0");
          Ticks(w, 2);
          EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), c.deltaX);
          EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_Y), c.deltaY);
          w.ClickItem(TEV_IDCANCEL);
        },
        c.rule, c.position, 0.4, 0.6);
  }
}

TEST_F(SingularFoundationSettingsDialog, OkRunsAPendingUpdateBeforeReadingTheBoxes) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = FootingUnder(0.4, 0.6, TEV_FOOTING_CENTRED, 1.2, 1.0);
  ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_SFOUND_WIDTH, "1.6");
    Ticks(w, 1);
    // OK comes before either wait is over: the width has had one tick and the height none. Without
    // the update OK runs first, the footing would get its new sizes with the old eccentricities
    // 0.4 and 0.2.
    w.TypeText(TEV_IDC_SFOUND_HEIGHT, "2");
    w.ClickItem(TEV_IDOK);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.6");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_Y), "0.7");
  });
  EXPECT_TRUE(TevEditEntitySettings(*footing, nullptr, true));
  EXPECT_DOUBLE_EQ(footing->width, 1.6);
  EXPECT_DOUBLE_EQ(footing->height, 2.0);
  EXPECT_DOUBLE_EQ(footing->deltaX, 0.6);
  EXPECT_DOUBLE_EQ(footing->deltaY, 0.7);
}

TEST_F(SingularFoundationSettingsDialog, TypedEccentricitiesOfRuleThreeStayEnabledAndDoNotFollow) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = FootingUnder(0.4, 0.4, TEV_FOOTING_FROM_SETTINGS, 1.2, 1.0);
  // Set by hand after placing, so the dialog opens with known values. Under this rule they are the
  // user's own: four ticks after a new width deltaX is still 0.1, and the typed 0.25 is stored as
  // it stands.
  footing->deltaX = 0.1, footing->deltaY = 0.2;
  ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_SFOUND_DELTA_X));
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_SFOUND_DELTA_Y));
    w.TypeText(TEV_IDC_SFOUND_WIDTH, "3");
    Ticks(w, 4);
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.1");
    w.TypeText(TEV_IDC_SFOUND_DELTA_Y, "0.25");
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevEditEntitySettings(*footing, nullptr, true));
  EXPECT_DOUBLE_EQ(footing->width, 3.0);
  EXPECT_DOUBLE_EQ(footing->deltaX, 0.1);
  EXPECT_DOUBLE_EQ(footing->deltaY, 0.25);
}

TEST_F(SingularFoundationSettingsDialog, AZeroSizeIsIgnoredWhileTypingButStoredByOk) {
  EXPECT_EQ(Run(
                [](TevMemoryDialogWindow& w) {
                  // The 2 gives (2 - 0.4) / 2 = 0.8. The 0 then changes neither the working size
                  // nor that box, but OK reads the boxes as they stand, so the settings end with
                  // size 0 beside an eccentricity of 0.8.
                  w.TypeText(TEV_IDC_SFOUND_WIDTH, "2");
                  Ticks(w, 2);
                  w.TypeText(TEV_IDC_SFOUND_WIDTH, "0");
                  Ticks(w, 2);
                  EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_DELTA_X), "0.8") << "the working size stays 2";
                  w.ClickItem(TEV_IDOK);
                },
                TEV_FOOTING_CENTRED, 0, 0.4, 0.4),
            TEV_IDOK);
  EXPECT_DOUBLE_EQ(Settings().Double(FootingSet::SizeX), 0.0);
  EXPECT_DOUBLE_EQ(Settings().Double(FootingSet::OffsetX), 0.8);
}

TEST_F(SingularFoundationSettingsDialog, OkStoresEveryBoxInItsField) {
  struct Box {
    int id;
    size_t field;
    const char* typed;
    double stored;
  };
  // No two values are equal, so a box stored in another box's field would show. They also cover a
  // comma and a negative elevation. The run uses the settings' rule, under which OK leaves the
  // typed eccentricities 0.11 and 0.12 alone.
  const Box boxes[] = {
      {TEV_IDC_SFOUND_WIDTH, FootingSet::SizeX, "1.5", 1.5},
      {TEV_IDC_SFOUND_HEIGHT, FootingSet::SizeY, "1.7", 1.7},
      {TEV_IDC_SFOUND_DELTA_X, FootingSet::OffsetX, "0.11", 0.11},
      {TEV_IDC_SFOUND_DELTA_Y, FootingSet::OffsetY, "0.12", 0.12},
      {TEV_IDC_SFOUND_HEIGHT_AT_SIDE, FootingSet::HeightAtSide, "0.3", 0.3},
      {TEV_IDC_SFOUND_HEIGHT_AT_COLUMN, FootingSet::HeightAtColumn, "0,7", 0.7},
      {TEV_IDC_SFOUND_ELEVATION, FootingSet::Elevation, "-1.5", -1.5},
      {TEV_IDC_SFOUND_INNER_OFFSET, FootingSet::InnerOffset, "0.05", 0.05},
      {TEV_IDC_SFOUND_NAME_HEIGHT, FootingSet::NameTextHeight, "0.2", 0.2},
      {TEV_IDC_SFOUND_NAME_X, FootingSet::NameTextX, "0.21", 0.21},
      {TEV_IDC_SFOUND_NAME_Y, FootingSet::NameTextY, "0.22", 0.22},
      {TEV_IDC_SFOUND_SIZE_HEIGHT, FootingSet::SizeTextHeight, "0.15", 0.15},
      {TEV_IDC_SFOUND_SIZE_X, FootingSet::SizeTextX, "0.16", 0.16},
      {TEV_IDC_SFOUND_SIZE_Y, FootingSet::SizeTextY, "0.17", 0.17},
  };
  // Cleared first so that the single click on the check box has a known result, 1.
  Settings().SetByte(FootingSet::DrawInner, 0);
  EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
              for (const Box& box : boxes) w.TypeText(box.id, box.typed);
              w.ClickItem(TEV_IDC_SFOUND_DRAW_INNER);
              w.ClickItem(TEV_IDOK);
            }),
            TEV_IDOK);
  for (const Box& box : boxes) EXPECT_DOUBLE_EQ(Settings().Double(box.field), box.stored) << box.id;
  EXPECT_EQ(Settings().Byte(FootingSet::DrawInner), 1);
  EXPECT_EQ(Settings().Int(FootingSet::Color), 3) << "colours are kept";
}

TEST_F(SingularFoundationSettingsDialog, FromTheSettingsCommandTheNameBoxSetsTheNextFootingsNumber) {
  ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_NAME_PREFIX), "T");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_NAME), "4");
    EXPECT_TRUE(w.IsItemEnabled(TEV_IDC_SFOUND_DELTA_X)) << "without a footing the eccentricities are typed";
    w.SetItemText(TEV_IDC_SFOUND_NAME, "");
    w.FocusItem(TEV_IDC_SFOUND_NAME);
    // The letter is dropped as it is typed and the digits stay. Here the box holds the number
    // alone, with the "T" shown beside it, unlike the edit of an existing footing.
    w.TypeKeys(TEV_IDC_SFOUND_NAME, "a12");
    EXPECT_EQ(w.ItemText(TEV_IDC_SFOUND_NAME), "12") << "only a number is taken";
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevRunKindSettingsDialog(TEV_TYPE_SINGLE_FOOTING, nullptr, nullptr, nullptr, &drawing_));
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 12);
  // A new footing takes its name from the drawing's counter, so the stored 12 shows as "T12".
  TEV_SINGULAR_FOUNDATION_ENTITY next(&drawing_);
  EXPECT_EQ(next.entityId, "T12");
}

TEST_F(SingularFoundationSettingsDialog, CancelLeavesTheSettingsAndTheCounter) {
  // A copy of the whole settings, so the byte comparison below also finds a change in a field this
  // test does not touch.
  const TevGeneralSettings before = TevGS();
  EXPECT_EQ(Run(
                [](TevMemoryDialogWindow& w) {
                  w.TypeText(TEV_IDC_SFOUND_WIDTH, "3");
                  Ticks(w, 2);
                  w.TypeText(TEV_IDC_SFOUND_NAME, "9");
                  w.ClickItem(TEV_IDC_SFOUND_DRAW_INNER);
                  w.ClickItem(TEV_IDCANCEL);
                  EXPECT_EQ(w.TimerPeriod(TEV_SFOUND_TIMER), 0);
                },
                TEV_FOOTING_CENTRED, 0, 0.4, 0.4),
            TEV_IDCANCEL);
  EXPECT_EQ(std::memcmp(TevGS().Data(), before.Data(), TevGeneralSettings::kSize), 0);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_SINGLE_FOOTING), 4);
}

TEST_F(SingularFoundationSettingsDialog, ALongTypedNameIsCutToAnEntityNameAtACharacterBoundary) {
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = FootingUnder(0.4, 0.4, TEV_FOOTING_CENTRED, 1.2, 1.0);
  // Five letters and thirty of two bytes each make 35 characters but 65 bytes, so a cut that
  // counted bytes would give another length and could split a letter.
  std::string typed = "temel";
  for (int i = 0; i < 30; ++i) typed += "ş";  // two bytes each
  ui_.ExpectDialog(TEV_DLG_SINGULAR_FOUNDATION_SETTINGS, [&](TevMemoryDialogWindow& w) {
    w.TypeText(TEV_IDC_SFOUND_NAME, typed);
    w.ClickItem(TEV_IDOK);
  });
  EXPECT_TRUE(TevEditEntitySettings(*footing, nullptr, true));
  // The plain letters come back as capitals while "ş" stays as typed. The cut leaves
  // TEV_ENTITY_ID_CHARS characters in all, five of them from "TEMEL".
  std::string expected = "TEMEL";
  for (int i = 0; i < TEV_ENTITY_ID_CHARS - 5; ++i) expected += "ş";
  EXPECT_EQ(footing->entityId, expected);
  EXPECT_EQ(TevUtf8Truncate(footing->entityId, TEV_ENTITY_ID_CHARS), footing->entityId) << "whole characters";
}
