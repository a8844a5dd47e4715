// The column settings dialog driven by control id: the defaults with the
// next column's number, sizes of about zero kept, the circle point count
// held to 10 ... 120 (and wherever a circle is made), the check boxes,
// a refused box or Cancel storing nothing; the object edit of a column
// opening it with the column's name in upper case and cut to a name, and
// "Poligon Kolon" in both uses.
#include "structure/column_settings_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/entity_types.h"
#include "model/program_settings.h"
#include "platform/resource_script.h"
#include "structure/column_circle.h"
#include "tests/structure/column_fixture.h"
#include "tests/support/scripted_user_interface.h"
#include "view/kind_settings_dialogs.h"
#include "view/object_edit.h"

namespace {

using ColumnSet = TevColumnSettings;
using ColumnScript = TevScriptedUserInterface::DialogScript;

constexpr int kPolyEditTemplate = 10330;

class ColumnSettingsDialog : public ColumnFixture {
 protected:
  // The counter at 5 makes the next column S5, which is the number the dialog is expected to show.
  void SetUp() override {
    ColumnFixture::SetUp();
    Defaults();
    drawing_.SetNamingCounter(TEV_NAME_COLUMN, 5);
  }
  // Also called inside loops to undo what an earlier case stored. The values differ from one
  // another, so a box wired to the wrong field shows up.
  static void Defaults() {
    TevByteView s = Settings();
    s.SetDouble(ColumnSet::SizeX, 0.5);
    s.SetDouble(ColumnSet::SizeY, 0.25);
    s.SetDouble(ColumnSet::OffsetX, 0.1);
    s.SetInt(ColumnSet::CirclePoints, 40);
    s.SetInt(ColumnSet::Color, 4);
  }
  void TearDown() override {
    // The chosen tab outlives a dialog, so it is put back to the first one for the next test.
    CTevColumnSettingsDialog::SelectedTab() = 0;
    ColumnFixture::TearDown();
  }

  static TevByteView Settings() { return TevGS().Column(); }
  // The script is queued first because RunModal plays it and returns when the script ends the
  // dialog. This is the use without a column, where the boxes show the defaults and the drawing's
  // counter.
  int Run(ColumnScript script) {
    ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, std::move(script));
    CTevColumnSettingsDialog dialog(nullptr, &drawing_);
    return dialog.RunModal();
  }
  // The polygon column editor, once it has its template, is scripted to
  // close with Cancel: the settings dialog's part is what follows it.
  void ExpectEditorCancelled() {
    // Without the template the editor cannot open, and a script queued for it would be left over.
    if (!TevRes().FindDialog(kPolyEditTemplate)) return;
    ui_.ExpectDialog(kPolyEditTemplate, [](TevMemoryDialogWindow& w) { w.ClickItem(TEV_IDCANCEL); });
  }

  TevScriptedUserInterface ui_;
};

}  // namespace

TEST_F(ColumnSettingsDialog, FromTheModeItShowsTheSettingsAndSetsTheNextColumnsNumber) {
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME_PREFIX), "S");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME), "5");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_SIZE_X), "0.5");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_SIZE_Y), "0.25");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_CIRCLE_POINTS), "40");
    for (int id : {TEV_IDC_COLUMN_SIZE_X, TEV_IDC_COLUMN_SIZE_Y, TEV_IDC_COLUMN_CIRCLE_POINTS})
      EXPECT_TRUE(w.IsItemEnabled(id)) << id;
    // The box is emptied first, then fed key by key, so the filter on typed characters is what
    // drops the "a".
    w.SetItemText(TEV_IDC_COLUMN_NAME, "");
    w.FocusItem(TEV_IDC_COLUMN_NAME);
    w.TypeKeys(TEV_IDC_COLUMN_NAME, "a12");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME), "12") << "only a number is taken";
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 12);
  // A new column takes its name from the prefix and the drawing's counter, so the stored 12 shows
  // up as S12.
  TEV_COLUMN_ENTITY next(&drawing_);
  EXPECT_EQ(next.entityId, "S12");
}

TEST_F(ColumnSettingsDialog, ASizeOfAboutZeroKeepsTheSizeWhileOffsetsTakeZero) {
  struct Case {
    int id;
    size_t field;
    const char* typed;
    double stored;
  };
  // Zero and 0.00000005 both count as no size and leave 0.5 and 0.25 alone. An offset has no such
  // rule and takes 0, an elevation may be negative, and a comma works as the decimal sign.
  for (const Case& c : {Case{TEV_IDC_COLUMN_SIZE_X, ColumnSet::SizeX, "0", 0.5},
                        Case{TEV_IDC_COLUMN_SIZE_Y, ColumnSet::SizeY, "0.00000005", 0.25},
                        Case{TEV_IDC_COLUMN_SIZE_X, ColumnSet::SizeX, "0,6", 0.6},
                        Case{TEV_IDC_COLUMN_OFFSET_X, ColumnSet::OffsetX, "0", 0},
                        Case{TEV_IDC_COLUMN_UPPER_ELEVATION, ColumnSet::UpperElevation, "-0.3", -0.3}}) {
    SCOPED_TRACE(c.typed);
    // Gives each case the same start, so its expected value does not depend on what the case
    // before stored.
    Defaults();
    EXPECT_EQ(Run([&](TevMemoryDialogWindow& w) {
      w.TypeText(c.id, c.typed);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_DOUBLE_EQ(Settings().Double(c.field), c.stored);
  }
}

TEST_F(ColumnSettingsDialog, TheCirclePointCountIsHeldBetweenTenAndOneHundredTwenty) {
  // Out of range values are moved to the nearer end without a message: 5 becomes 10 and 500
  // becomes 120, while both ends themselves pass unchanged.
  for (auto [typed, stored] : {std::pair{"5", 10}, {"500", 120}, {"10", 10}, {"120", 120}, {"36", 36}}) {
    SCOPED_TRACE(typed);
    // The capture makes a copy under the same name, since C++17 does not let a lambda capture a
    // structured binding directly.
    EXPECT_EQ(Run([typed = typed](TevMemoryDialogWindow& w) {
      w.TypeText(TEV_IDC_COLUMN_CIRCLE_POINTS, typed);
      w.ClickItem(TEV_IDOK);
    }), TEV_IDOK);
    EXPECT_EQ(Settings().Int(ColumnSet::CirclePoints), stored);
  }
}

TEST_F(ColumnSettingsDialog, ACircularColumnHoldsTheCountOfAFileToTheSameRange) {
  // A settings or project file may hold any count: 0 made a column without
  // points.
  double x = 0;
  for (auto [inFile, made] : {std::pair{0, 10}, {-3, 10}, {7, 10}, {40, 40}, {121, 120}, {100000, 120}}) {
    SCOPED_TRACE(inFile);
    // Goes around the dialog and its limits, as a loaded file would, so the limit must be applied
    // again where the circle is made.
    Settings().SetInt(ColumnSet::CirclePoints, inFile);
    // Each on a node of its own: a second column on a node is no column.
    TEV_COLUMN_ENTITY* column = Place({x += 2, 3}, 1, 1, 0.5, 0.5);
    // The second argument is the radius. The column was placed as a 1 by 1 rectangle and becomes a
    // polygon whose points are relative to its origin.
    TevMakeCircularColumn(*column, 0.3);
    // Has to hold before the points are read by index below.
    ASSERT_EQ(column->polygon.size(), static_cast<size_t>(made));
    ASSERT_EQ(column->PointCount(), made);
    EXPECT_EQ(column->columnType, TEV_COLUMN_POLYGON);
    EXPECT_TRUE(column->optionFlags & TEV_OPT_CIRCLECOLUMN);
    // Counter-clockwise from the x axis, on the circle around the origin.
    EXPECT_NEAR(column->polygon[0].x, 0.3, 1e-12);
    EXPECT_NEAR(column->polygon[0].y, 0, 1e-12);
    // The first point lies on the x axis, so a second one above it proves the counter-clockwise
    // order.
    EXPECT_GT(column->polygon[1].y, 0);
    for (const GeoPoint2& p : column->polygon) EXPECT_NEAR(std::hypot(p.x, p.y), 0.3, 1e-12);
  }
}

TEST_F(ColumnSettingsDialog, TheCheckBoxesSetTheGrowthSidesAndThePlaster) {
  // All five flags start cleared and one is then set, so the dialog must show both states and
  // every later change comes from a click.
  for (size_t field : {ColumnSet::GrowPlusX, ColumnSet::GrowPlusY, ColumnSet::GrowMinusX, ColumnSet::GrowMinusY,
                       ColumnSet::Plaster})
    Settings().SetFlag(field, false);
  Settings().SetFlag(ColumnSet::GrowMinusY, true);
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.CheckState(TEV_IDC_COLUMN_GROW_MINUS_Y), TEV_BST_CHECKED);
    EXPECT_EQ(w.CheckState(TEV_IDC_COLUMN_GROW_PLUS_Y), TEV_BST_UNCHECKED);
    // A click toggles: +y goes on, -y goes off and plaster goes on, while +x is not touched and
    // must stay off.
    w.ClickItem(TEV_IDC_COLUMN_GROW_PLUS_Y);
    w.ClickItem(TEV_IDC_COLUMN_GROW_MINUS_Y);
    w.ClickItem(TEV_IDC_COLUMN_PLASTER);
    w.ClickItem(TEV_IDOK);
  }), TEV_IDOK);
  EXPECT_TRUE(Settings().Flag(ColumnSet::GrowPlusY));
  EXPECT_FALSE(Settings().Flag(ColumnSet::GrowMinusY));
  EXPECT_FALSE(Settings().Flag(ColumnSet::GrowPlusX));
  EXPECT_TRUE(Settings().Flag(ColumnSet::Plaster));
}

TEST_F(ColumnSettingsDialog, ABoxThatHoldsNoNumberOrCancelStoresNothing) {
  // A full copy, taken before the dialog can write anything, to compare with at the end.
  TevGeneralSettings before = TevGS();
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_EQ(Run([](TevMemoryDialogWindow& w) {
    // Two commas make no number. The entries that follow are valid, and they must not be stored
    // either once this one is refused.
    w.TypeText(TEV_IDC_COLUMN_OFFSET_Y, "1,2,3");
    w.TypeText(TEV_IDC_COLUMN_SIZE_X, "0.8");
    w.TypeText(TEV_IDC_COLUMN_NAME, "9");
    w.ClickItem(TEV_IDC_COLUMN_PLASTER);
    w.ClickItem(TEV_IDOK);
    // The refusal shows its box and keeps the dialog open, so the script has to end it with
    // Cancel.
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
  EXPECT_EQ(ui_.Boxes().size(), 1u);
  // Compares the column's whole settings block byte by byte, so a change in a field the test does
  // not name is found too.
  EXPECT_EQ(std::memcmp(TevGS().Column().Data(), before.Column().Data(), ColumnSet::kSize), 0);
  EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 5);
}

TEST_F(ColumnSettingsDialog, TheObjectEditOfAColumnEditsItsNameInUpperCaseCutToAName) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  double x = 0;
  // The second name has 23 characters and is cut to 19: "KOLON-" gives 6, the letters A to M give
  // 13.
  for (const Case& c : {Case{"s12a", "S12A"}, Case{"kolon-abcdefghijklmnopq", "KOLON-ABCDEFGHIJKLM"}}) {
    SCOPED_TRACE(c.typed);
    TEV_COLUMN_ENTITY* column = Place({x += 2, 1}, 0.3, 0.6, 0.15, 0.3);
    column->SetEntityId("S3");
    column->columnColor = 9;
    ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, [&](TevMemoryDialogWindow& w) {
      // For an existing column the name is edited whole in one box and the prefix box stays empty,
      // unlike the use from the mode with "S" and "5" apart.
      EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME_PREFIX), "");
      EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME), "S3");
      EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_SIZE_X), "0.3");
      for (int id : {TEV_IDC_COLUMN_SIZE_X, TEV_IDC_COLUMN_SIZE_Y, TEV_IDC_COLUMN_CIRCLE_POINTS})
        EXPECT_FALSE(w.IsItemEnabled(id)) << id;
      w.TypeText(TEV_IDC_COLUMN_NAME, c.typed);
      w.TypeText(TEV_IDC_COLUMN_OFFSET_X, "0.05");
      w.ClickItem(TEV_IDOK);
    });
    EXPECT_TRUE(TevEditEntitySettings(*column, nullptr, true));
    EXPECT_EQ(column->entityId, c.stored);
    // The offset typed goes to the column, from 0.15 to 0.05, and not to the defaults, where it
    // stays 0.1.
    EXPECT_DOUBLE_EQ(column->deltaX, 0.05);
    EXPECT_DOUBLE_EQ(column->xLength, 0.3);
    // Colour 9 on the column against 4 in the defaults shows that neither overwrites the other.
    EXPECT_EQ(column->columnColor, 9);
    // The defaults and the counter are as they were.
    EXPECT_DOUBLE_EQ(Settings().Double(ColumnSet::OffsetX), 0.1);
    EXPECT_EQ(Settings().Int(ColumnSet::Color), 4);
    EXPECT_EQ(drawing_.NamingCounter(TEV_NAME_COLUMN), 5);
  }
}

TEST_F(ColumnSettingsDialog, PoligonKolonDoesNothingForARectangularColumn) {
  TEV_COLUMN_ENTITY* column = Place({1, 1}, 0.3, 0.6, 0.15, 0.3);
  ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, [](TevMemoryDialogWindow& w) {
    // No editor is scripted, because on a rectangular column this button must open nothing and
    // leave the dialog running.
    w.ClickItem(TEV_IDC_COLUMN_POLYGON);
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  });
  // False tells the caller that nothing was accepted.
  EXPECT_FALSE(TevEditEntitySettings(*column, nullptr, true));
}

TEST_F(ColumnSettingsDialog, PoligonKolonOnAPolygonColumnAcceptsAfterTheEditorTakingOnlyTheCheckBoxes) {
  TEV_COLUMN_ENTITY* column = Place({1, 1}, 0.3, 0.6, 0.15, 0.3);
  column->polygon = {{-0.2, -0.2}, {0.3, -0.2}, {0, 0.4}};
  column->columnType = TEV_COLUMN_POLYGON;
  // The triangle was put in by hand, so the outline is rebuilt to match before the dialog sees the
  // column.
  column->BuildOutline();
  column->SetEntityId("S3");
  // Cleared here so that the single click in the script turns it on and the result can be told
  // from the start.
  column->SetOptionFlags(TEV_OPT_COL_PX_ENABLED, false);
  const auto points = column->polygon;
  ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, [&](TevMemoryDialogWindow& w) {
    // Name and offset are typed only to show that they are dropped when the dialog closes by way
    // of the editor.
    w.TypeText(TEV_IDC_COLUMN_NAME, "yeni");
    w.TypeText(TEV_IDC_COLUMN_OFFSET_X, "0.7");
    w.ClickItem(TEV_IDC_COLUMN_GROW_PLUS_X);
    // Queued from within the running script, since the click on the next line opens the editor on
    // top of this dialog.
    ExpectEditorCancelled();
    w.ClickItem(TEV_IDC_COLUMN_POLYGON);
    EXPECT_TRUE(w.Ended());
  });
  // Reported as accepted although the editor itself was cancelled.
  EXPECT_TRUE(TevEditEntitySettings(*column, nullptr, true));
  EXPECT_EQ(column->entityId, "S3");
  EXPECT_DOUBLE_EQ(column->deltaX, 0.15);
  EXPECT_TRUE(column->optionFlags & TEV_OPT_COL_PX_ENABLED);
  EXPECT_EQ(column->polygon.size(), points.size());
  EXPECT_EQ(column->columnType, TEV_COLUMN_POLYGON);
}

TEST_F(ColumnSettingsDialog, PoligonKolonFromTheModeRunsTheEditorAndStaysOpen) {
  EXPECT_EQ(Run([this](TevMemoryDialogWindow& w) {
    ExpectEditorCancelled();
    w.ClickItem(TEV_IDC_COLUMN_POLYGON);
    // Without a column there is nothing to accept, so the dialog goes on after the editor, whereas
    // on a polygon column it closes itself.
    EXPECT_FALSE(w.Ended());
    w.ClickItem(TEV_IDCANCEL);
  }), TEV_IDCANCEL);
}

TEST_F(ColumnSettingsDialog, TheColumnKindsSettingsDialogIsThisOne) {
  ui_.ExpectDialog(TEV_DLG_COLUMN_SETTINGS, [](TevMemoryDialogWindow& w) {
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME_PREFIX), "S");
    EXPECT_EQ(w.ItemText(TEV_IDC_COLUMN_NAME), "5");
    w.ClickItem(TEV_IDCANCEL);
  });
  // The general entry point, asked for the column kind, leads to the same dialog and default name.
  // Cancel comes back as false.
  EXPECT_FALSE(TevRunKindSettingsDialog(TEV_TYPE_COLUMN, nullptr, nullptr, nullptr, &drawing_));
}
