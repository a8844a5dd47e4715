// The declaration tables of a story driven by control id from their
// commands: the rows they show (centimetres rounded half away from zero,
// the end columns and axes, the cantilever cell), the live rules of the
// axis and column tables while typing, the width rule and the cantilever
// text on OK, cells that refuse a size of 0, values OK leaves alone when
// their cells were not touched, and one undo step per OK that undo and
// redo take back and forth byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/table_layouts.h"
#include "core/prompt_line.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "platform/dialog_units.h"
#include "platform/memory_dialog_window.h"
#include "structure/axis_entity.h"
#include "structure/axis_table_dialog.h"
#include "structure/column_table_dialog.h"
#include "structure/declaration_dialog.h"
#include "structure/foundation_entity.h"
#include "structure/member_table_dialog.h"
#include "structure/singular_foundation_entity.h"
#include "structure/structure_commands.h"
#include "tests/structure/story_fixture.h"
#include "tests/support/drawing_bytes.h"
#include "view/window_commands.h"

namespace declaration_tables_test {

using Script = std::function<void(TevMemoryDialogWindow&, TevMemoryTableControl&)>;

// Each test puts entities straight into the fixture's drawing, runs a table command through Run or
// TypeAndOk, and plays the user inside the dialog with a script. The entity pointers the helpers
// return are read again after the dialog has closed, so the checks look at what OK or Cancel left
// in the model and not at the grid. The helpers record no undo step, so a step found later comes
// from the command.
class DeclarationTables : public StoryFixture {
 protected:
  // GoogleTest builds a new fixture for each test, so the commands are registered before the test
  // body looks one up by number.
  DeclarationTables() { TevRegisterStructureCommands(); }

  // Runs the command; the script sees the dialog and its grid. False when
  // the dialog did not open.
  bool Run(int command, int dialog, const Script& script) {
    // Set from inside the dialog handler and read after the command returns. It stays false when
    // the handler was never called, which is how callers tell a missing dialog from a failed
    // check.
    bool opened = false;
    ui_.ExpectDialog(dialog, [&](TevMemoryDialogWindow& w) {
      opened = true;
      // The scripts need TypeCell, which obeys a cell's refusals and reports them, so the control
      // is cast to the in-memory grid. A failed ASSERT here leaves the lambda alone: opened is
      // already true, and Run still returns true with the failure on record.
      auto* grid = dynamic_cast<TevMemoryTableControl*>(w.Table(TEV_IDC_DECLARATION_GRID));
      ASSERT_NE(grid, nullptr);
      script(w, *grid);
      // Scripts that merely read cells need not close the dialog. Cancel is the ending that writes
      // nothing, so such a script leaves the drawing as it found it.
      if (!w.Ended()) w.ClickItem(TEV_IDCANCEL);
    });
    EXPECT_TRUE(TevRunWindowCommand(command, Window()));
    return opened;
  }
  // Types the cells of row 0 and presses OK.
  void TypeAndOk(int command, int dialog, const std::vector<std::pair<int, std::string>>& typed) {
    // With an empty list this is a plain OK on untouched cells, which several tests use on
    // purpose. A fatal failure here returns from this helper, not from the test that called it.
    ASSERT_TRUE(Run(command, dialog, [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
      // The cells are typed in list order, which matters where a live rule changes one cell after
      // another is typed. TypeCell gives false for a refused text, so a refusal fails the test and
      // names the text.
      for (const auto& [column, text] : typed) EXPECT_TRUE(grid.TypeCell(0, column, text)) << text;
      w.ClickItem(TEV_IDOK);
    }));
  }
  // Adds the axis without linking it to anything. Tests that look at axis names in member or
  // column rows call TevRelinkAxes once their axes are in.
  TEV_AXIS_ENTITY* Axis(double x0, double y0, double x1, double y1, const char* name) {
    auto* axis = new TEV_AXIS_ENTITY(&Drawing());
    axis->SetPointXY(0, x0, y0);
    axis->SetPointXY(1, x1, y1);
    axis->SetEntityId(name);
    axis->AssignHandle();
    Drawing().AddEntity(axis);
    return axis;
  }
  TEV_BEAM_ENTITY* TieBeam(double x0, double y0, double x1, double y1) {
    auto* beam = new TEV_BEAM_ENTITY(&Drawing(), TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    beam->SetPointXY(0, x0, y0);
    beam->SetPointXY(1, x1, y1);
    // Delta is half the width, so this beam is centred on its line and a typed width has to move
    // delta along: 40 cm gives 0.2.
    beam->thickness = 0.3, beam->delta = 0.15, beam->height = 0.6;
    beam->AssignHandle();
    beam->AddToDrawing(&Drawing());
    // The outline comes last because it is built from the points and sizes set above.
    beam->RebuildOutline();
    return beam;
  }
  TEV_FOUNDATION_ENTITY* Foundation(double x0, double y0, double x1, double y1) {
    auto* f = new TEV_FOUNDATION_ENTITY(&Drawing(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, x0, y0);
    f->SetPointXY(1, x1, y1);
    // Centred again, 0.3 being half of 0.6, so that typing a width of 80 cm must give a delta of
    // 0.4.
    f->thickness = 0.6, f->delta = 0.3, f->height = 1;
    f->AssignHandle();
    f->AddToDrawing(&Drawing());
    f->RebuildOutline();
    return f;
  }
  TEV_SINGULAR_FOUNDATION_ENTITY* Footing(TEV_COLUMN_ENTITY* column) {
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
    // The function returns a value, so the fatal ASSERT macros cannot be used in it. A failed
    // placement is recorded and the footing is still returned.
    EXPECT_TRUE(footing->PlaceUnder(column));
    footing->AssignHandle();
    Drawing().AddEntity(footing);
    footing->OnAdded();
    footing->Regenerate();
    return footing;
  }
};

// -- the layouts

struct LayoutColumn {
  const char* title;
  int units;  // dialog units
  int maxChars;
  char kind;  // s text, n whole number, b flag
  bool readOnly;
};

// Compares by position, so a swapped pair of columns fails even when both are otherwise right. The
// fatal checks on the pointer and the size come first because the loop dereferences the layout and
// indexes it by the expected count.
void ExpectLayout(const char* name, const std::vector<LayoutColumn>& expected) {
  const std::vector<TevTableColumn>* layout = TevFindTableLayout(name);
  ASSERT_NE(layout, nullptr) << name;
  ASSERT_EQ(layout->size(), expected.size()) << name;
  for (size_t i = 0; i < expected.size(); ++i) {
    const TevTableColumn& c = (*layout)[i];
    const LayoutColumn& e = expected[i];
    SCOPED_TRACE(std::string(name) + " " + e.title);
    EXPECT_EQ(c.title, e.title);
    // The expected widths are written in dialog units and go through the same conversion as the
    // layouts, so the numbers in the test hold no pixel values.
    EXPECT_EQ(c.width, TevDialogUnitsToPixelsX(e.units));
    EXPECT_EQ(c.maxChars, e.maxChars);
    EXPECT_EQ(c.readOnly, e.readOnly);
    switch (e.kind) {
      case 's': EXPECT_EQ(c.kind, TevCellKind::kText); break;
      case 'n': EXPECT_EQ(c.kind, TevCellKind::kNumber); break;
      // Any letter other than s and n lands here, so a mistyped kind is checked as a flag column.
      // Flag cells must offer exactly the texts + and -, in that order.
      default:
        EXPECT_EQ(c.kind, TevCellKind::kCheck);
        EXPECT_EQ(c.flagTexts, (std::vector<std::string>{"+", "-"}));
    }
  }
}

// Needs no drawing or window, hence the plain TEST. A fatal failure in one ExpectLayout call ends
// that call alone, and the remaining tables are still compared.
TEST(DeclarationLayouts, EachLayoutHasItsTitlesWidthsLengthsKindsAndReadOnlyColumns) {
  ExpectLayout("TURAXTAB", {{"ADI", 40, 5, 's', false}, {"TİPİ", 20, 4, 'n', true}, {"X1", 70, 12, 's', false},
                            {"Y1", 70, 12, 's', false}, {"X2", 70, 12, 's', false}, {"Y2", 70, 12, 's', false}});
  ExpectLayout("TURCLTAB", {{"ADI", 32, 5, 's', false},       {"X BOY", 42, 4, 'n', false},
                            {"Y BOY", 42, 4, 'n', false},     {"Aks 1", 32, 8, 's', true},
                            {"Aks 2", 32, 8, 's', true},      {"X Kaç", 42, 8, 's', false},
                            {"Y Kaç", 42, 8, 's', false},     {"ÜST", 24, 1, 'b', false},
                            {"ALT", 24, 1, 'b', false},       {"SOL", 24, 1, 'b', false},
                            {"SAĞ", 24, 1, 'b', false},       {"Kot", 32, 20, 's', false},
                            {"Üst Kot", 32, 20, 's', false},  {"DNS", 20, 1, 'b', false}});
  // H takes 4 characters rather than 2, so beams of a metre and more can be typed.
  ExpectLayout("TURBETAB", {{"Adı", 56, 10, 's', false},        {"Aks", 36, 5, 's', true},
                            {"Delta", 46, 8, 's', false},       {"SOL", 36, 5, 's', true},
                            {"SAĞ", 36, 5, 's', true},          {"B", 36, 4, 'n', false},
                            {"H", 36, 4, 'n', false},           {"tevNorva D.", 50, 4, 'n', true},
                            {"Duvar", 50, 12, 's', false},      {"Konsol", 50, 10, 's', false}});
  ExpectLayout("TURCBTAB", {{"ADI", 40, 5, 's', false}, {"AKS", 30, 5, 's', true}, {"DELTA", 50, 8, 's', false},
                            {"SOL", 50, 8, 's', true},  {"SAĞ", 50, 8, 's', true}, {"B", 50, 4, 'n', false},
                            {"H", 50, 4, 'n', false}});
  ExpectLayout("TURFOTAB", {{"ADI", 26, 5, 's', false},     {"AKS", 26, 5, 's', true},    {"Delta", 30, 8, 's', false},
                            {"SOL", 30, 8, 's', true},      {"SAĞ", 30, 8, 's', true},    {"B", 30, 4, 'n', false},
                            {"H", 30, 4, 'n', false},       {"ÜST H1", 36, 4, 'n', false}, {"ÜST H2", 36, 4, 'n', false},
                            {"ALT H1", 36, 4, 'n', false},  {"ALT H2", 36, 4, 'n', false}, {"ÜSTAMP", 36, 4, 'n', false},
                            {"ALTAMP", 36, 4, 'n', false}});
  ExpectLayout("TURSFTAB", {{"ADI", 30, 5, 's', false},          {"KOLON", 40, 5, 's', true},
                            {"X Boy", 50, 4, 'n', false},        {"Y Boy", 50, 4, 'n', false},
                            {"X Kaç", 50, 8, 's', false},        {"Y Kaç", 50, 8, 's', false},
                            {"Kolon Yan. H.", 56, 4, 'n', false}, {"Kenarda H.", 56, 4, 'n', false}});
}

// -- what the rows show

TEST_F(DeclarationTables, LengthsShowInCentimetresWholeCellsRoundedHalfAwayFromZero) {
  // The halves are the point here. 0.625 m is 62.5 cm and shows 63, and -12.5 goes to -13, away
  // from zero. 0.145 has no exact binary form and times 100 falls a hair under 14.5, so plain
  // rounding of the product would give 14 where 15 is expected. In the same way 0.29 comes out
  // just under 29, and cutting off the fraction would show 28.
  struct Case {
    double metres;
    const char* whole;    // a B cell
    const char* decimal;  // a Delta cell
  } cases[] = {{0.625, "63", "62.5"}, {-0.125, "-13", "-12.5"}, {0.29, "29", "29"}, {0.145, "15", "14.5"},
               {0.0049, "0", "0.49"}};
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  for (const Case& c : cases) {
    // The same length goes into both fields, so one row shows the whole-number format and the
    // decimal format side by side. The dialog is opened anew for each case to pick up the changed
    // fields.
    beam->thickness = c.metres;
    beam->delta = c.metres;
    ASSERT_TRUE(Run(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, [&](TevMemoryDialogWindow&, TevMemoryTableControl& grid) {
      ASSERT_EQ(grid.RowCount(), 1);
      EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_WIDTH), c.whole) << c.metres;
      EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_DELTA), c.decimal) << c.metres;
    }));
  }
}

TEST_F(DeclarationTables, BeamRowsShowTheirAxisEndColumnsWallLoadAndCantilever) {
  // Axis A runs along y = 0 and axis 1 along x = 0. They cross at the origin, where the column and
  // the first beam start.
  Axis(-5, 0, 15, 0, "A");
  Axis(0, -5, 0, 15, "1");
  TevRelinkAxes(Drawing());
  // This is the single column in the drawing. It stands at the start of K1, so K1's start cell
  // shows S1 and its end cell at (6, 0) stays empty.
  Column(0, 0)->SetEntityId("S1");
  TEV_BEAM_ENTITY* first = Beam(0, 0, 6, 0);
  first->SetEntityId("K1");
  first->wallLoad = 450.5;
  first->height = 0.6;
  TEV_BEAM_ENTITY* second = Beam(6, 0, 12, 0);
  second->SetEntityId("K2");
  second->SetOptionFlags(TEV_OPT_USERCONSOLE | TEV_OPT_LCONSOLE | TEV_OPT_RCONSOLE, true);
  // Axis 1 passes through this beam's start point (0, 5), but touching a point is not enough: the
  // axis cell stays empty because no axis runs along the beam.
  TEV_BEAM_ENTITY* third = Beam(0, 5, 6, 5);
  third->SetOptionFlags(TEV_OPT_USERCONSOLE, true);
  // The panel shares the entity type with the beams and differs in its subtype. It must be left
  // out of the beam table and be the one row of the panel table, where its 4 m length shows as H
  // 400.
  Beam(0, 0, 0, 4, 1, TEV_BEAM_SUBTYPE_PANEL);
  Regenerate();
  ASSERT_TRUE(Run(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, [&](TevMemoryDialogWindow&, TevMemoryTableControl& grid) {
    ASSERT_EQ(grid.RowCount(), 3) << "beams only, in list order";
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_NAME), "K1");
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_AXIS), "A");
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_START), "S1");
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_END), "");
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_HEIGHT), "60");
    // The wall load is shown as stored. It is not a length, so it does not get the factor 100 that
    // turns the height 0.6 into 60.
    EXPECT_EQ(grid.CellText(0, TEV_BETAB_WALL_LOAD), "450.5");
    EXPECT_EQ(grid.CellText(0, TEV_BETAB_CANTILEVER), "P") << "the program decides";
    EXPECT_EQ(grid.CellText(1, TEV_BETAB_CANTILEVER), "R") << "both ends marked show R";
    EXPECT_EQ(grid.CellText(2, TEV_BETAB_CANTILEVER), "") << "marked by the user, neither end";
    EXPECT_EQ(grid.CellText(2, TEV_MEMTAB_AXIS), "") << "no axis runs along it";
  }));
  ASSERT_TRUE(Run(TEV_CMD_PANEL_TABLE, TEV_DLG_PANEL_TABLE, [&](TevMemoryDialogWindow&, TevMemoryTableControl& grid) {
    ASSERT_EQ(grid.RowCount(), 1);
    EXPECT_EQ(grid.CellText(0, TEV_MEMTAB_HEIGHT), "400") << "a panel's H is its length";
  }));
}

TEST_F(DeclarationTables, AColumnShowsTheTwoAxesOfItsNodeInItsAxisOrder) {
  Axis(-5, 0, 15, 0, "A");
  Axis(0, -5, 0, 15, "1");
  TevRelinkAxes(Drawing());
  TEV_COLUMN_ENTITY* column = Column(0, 0);
  Column(7, 3);  // on no axis
  // The expected names are read from the node because the test does not fix which of the two
  // crossing axes the relinking puts first. The check below accepts either order but demands both
  // axes.
  const TEV_NODE* node = column->GetNode(0);
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->firstDefining, 0);
  ASSERT_NE(node->secondDefining, 0);
  const std::string first = Drawing().GetEntityById(node->firstDefining)->entityId.str();
  const std::string second = Drawing().GetEntityById(node->secondDefining)->entityId.str();
  EXPECT_TRUE((first == "A" && second == "1") || (first == "1" && second == "A")) << first << second;
  // With column->axis at 0 the cells follow the node's order, and with 1 they are swapped. The
  // column at (7, 3) shows two empty cells in both rounds.
  for (uint8_t order : {0, 1}) {
    column->axis = order;
    ASSERT_TRUE(Run(TEV_CMD_COLUMN_TABLE, TEV_DLG_COLUMN_TABLE, [&](TevMemoryDialogWindow&, TevMemoryTableControl& grid) {
      ASSERT_EQ(grid.RowCount(), 2);
      EXPECT_EQ(grid.CellText(0, TEV_CLTAB_AXIS1), order ? second : first);
      EXPECT_EQ(grid.CellText(0, TEV_CLTAB_AXIS2), order ? first : second);
      EXPECT_EQ(grid.CellText(1, TEV_CLTAB_AXIS1), "");
      EXPECT_EQ(grid.CellText(1, TEV_CLTAB_AXIS2), "");
    }));
  }
}

// -- the width rule and the cantilever cell

TEST_F(DeclarationTables, AMemberFlushWithItsAxisStaysFlushWhenOnlyItsWidthChanges) {
  // A delta of half the width stays half (0.125 of 0.25 becomes 0.15 of 0.30), and a delta equal
  // to the width stays equal to it (0.25 becomes 0.30). A delta in between, such as 0.05, is left
  // alone. A delta typed in the same dialog wins over the rule, so 10 gives 0.10 and not 0.15.
  struct Case {
    double delta, width;
    std::vector<std::pair<int, std::string>> typed;
    double deltaAfter, widthAfter;
  } cases[] = {
      {0.125, 0.25, {{TEV_MEMTAB_WIDTH, "30"}}, 0.15, 0.30},                             // centred
      {0.25, 0.25, {{TEV_MEMTAB_WIDTH, "30"}}, 0.30, 0.30},                              // flush on the left
      {0.05, 0.25, {{TEV_MEMTAB_WIDTH, "30"}}, 0.05, 0.30},                              // neither
      {0.125, 0.25, {{TEV_MEMTAB_WIDTH, "30"}, {TEV_MEMTAB_DELTA, "10"}}, 0.10, 0.30},  // Delta typed too
      {0.125, 0.25, {}, 0.125, 0.25},
  };
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  for (const Case& c : cases) {
    // Both fields are reset because the OK of the round before has written to this same beam.
    beam->delta = c.delta, beam->thickness = c.width;
    TypeAndOk(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, c.typed);
    // Centimetres turned back into metres need not hit the decimal value bit for bit, so the
    // comparison allows a tiny difference.
    EXPECT_NEAR(beam->delta, c.deltaAfter, 1e-12) << c.delta << " " << c.typed.size();
    EXPECT_NEAR(beam->thickness, c.widthAfter, 1e-12);
  }
  // The tie beams and the continuous foundations keep the rule too.
  TEV_BEAM_ENTITY* tie = TieBeam(0, 0, 5, 0);
  // The tie beam starts at delta 0.15 in width 0.3. The height typed alongside must not disturb
  // the rule: delta still goes to 0.2.
  TypeAndOk(TEV_CMD_TIE_BEAM_TABLE, TEV_DLG_TIE_BEAM_TABLE, {{TEV_MEMTAB_WIDTH, "40"}, {TEV_MEMTAB_HEIGHT, "70"}});
  EXPECT_NEAR(tie->delta, 0.2, 1e-12);
  EXPECT_NEAR(tie->height, 0.7, 1e-12);
  TEV_FOUNDATION_ENTITY* foundation = Foundation(0, 2, 5, 2);
  TypeAndOk(TEV_CMD_FOUNDATION_TABLE, TEV_DLG_FOUNDATION_TABLE, {{TEV_MEMTAB_WIDTH, "80"}, {TEV_FOTAB_UPPER_H1, "25"}});
  EXPECT_NEAR(foundation->delta, 0.4, 1e-12);
  EXPECT_NEAR(foundation->upperH1, 0.25, 1e-12);
}

TEST_F(DeclarationTables, TheCantileverCellSetsTheMarksTheUserGaveOnOk) {
  // Three independent option bits: one says the user decides, the other two mark the ends. Left
  // and right can be set without the user bit, so the tests compare the three together.
  constexpr int32_t kUser = TEV_OPT_USERCONSOLE, kLeft = TEV_OPT_LCONSOLE, kRight = TEV_OPT_RCONSOLE;
  // Two rows are easy to misread. In the first, a plain OK does change the beam: both ends were
  // marked, the cell can show just one letter, and the R it shows is written back. In the third, P
  // clears the user bit but leaves the left mark standing.
  struct Case {
    int32_t before;
    const char* typed;  // null: OK without typing
    int32_t after;
  } cases[] = {
      {kUser | kLeft | kRight, nullptr, kUser | kRight},  // shown "R", one mark kept
      {0, "l", kUser | kLeft},                            // upper-cased
      {kUser | kLeft, "P", kLeft},                        // back to the program
      {kUser | kRight, "", kUser},                        // no end
      {0, nullptr, 0},
  };
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  for (const Case& c : cases) {
    // Clears these three bits before setting the wanted ones, since setting flags adds to what is
    // there and the last round's OK left its own marks. The beam's other options are not touched.
    beam->SetOptionFlags(kUser | kLeft | kRight, false);
    beam->SetOptionFlags(c.before, true);
    std::vector<std::pair<int, std::string>> typed;
    // A null means the cell is never typed in, while an empty string is a real entry that removes
    // both end marks. Typing an empty text for null would merge the two cases.
    if (c.typed) typed.push_back({TEV_BETAB_CANTILEVER, c.typed});
    TypeAndOk(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, typed);
    EXPECT_EQ(beam->optionFlags & (kUser | kLeft | kRight), c.after) << c.before << " " << (c.typed ? c.typed : "-");
  }
}

// -- the live rules

TEST_F(DeclarationTables, ATypedColumnSizeMovesTheOffsetTowardsTheSidesEnabled) {
  // The size grows from 30 to 40 cm and the offset starts at 5. With just the first side enabled
  // the whole 10 goes to the offset, giving 15; with both sides half of it goes there, giving 10.
  // With neither side, or just the far one, the offset stays 5.
  struct Case {
    bool towards, away;  // SOL and SAĞ for X, ÜST and ALT for Y
    const char* offset;
  } cases[] = {{true, false, "15"}, {true, true, "10"}, {false, false, "5"}, {false, true, "5"}};
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.3, 0.3);
  for (bool x : {true, false}) {
    for (const Case& c : cases) {
      // Every round starts from the same size and offset, for both directions, because the round
      // before ended with OK and changed them.
      column->xLength = column->yLength = 0.3;
      column->deltaX = column->deltaY = 0.05;
      // The side that moves the offset is the negative one for X but the positive one for Y. All
      // four flags are cleared below so that none is carried over from an earlier round.
      const int32_t towards = x ? TEV_OPT_COL_NX_ENABLED : TEV_OPT_COL_PY_ENABLED;
      const int32_t away = x ? TEV_OPT_COL_PX_ENABLED : TEV_OPT_COL_NY_ENABLED;
      column->SetOptionFlags(TEV_OPT_COL_NX_ENABLED | TEV_OPT_COL_PX_ENABLED | TEV_OPT_COL_PY_ENABLED |
                                 TEV_OPT_COL_NY_ENABLED,
                             false);
      if (c.towards) column->SetOptionFlags(towards, true);
      if (c.away) column->SetOptionFlags(away, true);
      const int size = x ? TEV_CLTAB_X_SIZE : TEV_CLTAB_Y_SIZE;
      const int offset = x ? TEV_CLTAB_X_OFFSET : TEV_CLTAB_Y_OFFSET;
      ASSERT_TRUE(Run(TEV_CMD_COLUMN_TABLE, TEV_DLG_COLUMN_TABLE,
                      [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
                        EXPECT_EQ(grid.CellText(0, size), "30");
                        EXPECT_EQ(grid.CellText(0, offset), "5");
                        grid.TypeCell(0, size, "40");
                        EXPECT_EQ(grid.CellText(0, offset), c.offset) << x << c.towards << c.away;
                        // The rule works on the difference from the last size the grid held.
                        // Typing 40 again is a difference of 0; measuring from the original 30
                        // would add the growth a second time, making 15 into 25.
                        grid.TypeCell(0, size, "40");  // no change from what the grid last had
                        EXPECT_EQ(grid.CellText(0, offset), c.offset);
                        w.ClickItem(TEV_IDOK);
                      }));
      EXPECT_NEAR(x ? column->xLength : column->yLength, 0.4, 1e-12);
      // The expected offset is given in centimetres as the cell shows it, so it is scaled to
      // metres before it is compared with the entity.
      EXPECT_NEAR(x ? column->deltaX : column->deltaY, std::stod(c.offset) * 0.01, 1e-12);
    }
  }
}

TEST_F(DeclarationTables, AnXTypedOnAVerticalAxisMovesBothPointsAndOnARisingOneOnlyItsOwn) {
  // The kind cell is worked out from the points: 2 for an upright axis, 1 for a level one, 3 for a
  // rising one. The rows come in the order the axes are added here.
  TEV_AXIS_ENTITY* upright = Axis(2, 0, 2, 10, "1");
  TEV_AXIS_ENTITY* level = Axis(0, 3, 10, 3, "A");
  TEV_AXIS_ENTITY* rising = Axis(0, 0, 10, 10, "R");
  ASSERT_TRUE(Run(TEV_CMD_AXIS_TABLE, TEV_DLG_AXIS_TABLE, [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
    ASSERT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.CellText(0, TEV_AXTAB_KIND), "2");
    EXPECT_EQ(grid.CellText(1, TEV_AXTAB_KIND), "1");
    EXPECT_EQ(grid.CellText(2, TEV_AXTAB_KIND), "3");
    EXPECT_FALSE(grid.TypeCell(0, TEV_AXTAB_KIND, "1")) << "the kind is read-only";
    grid.TypeCell(0, TEV_AXTAB_X1, "4,5");
    // The partner cell receives the text as it was typed, comma included. On OK the comma is read
    // as the decimal sign, which gives 4.5 below.
    EXPECT_EQ(grid.CellText(0, TEV_AXTAB_X2), "4,5");
    // Typed at the second end and copied to the first, so the rule works in both directions. For a
    // level axis the shared coordinate is y, for an upright one it is x.
    grid.TypeCell(1, TEV_AXTAB_Y2, "6");
    EXPECT_EQ(grid.CellText(1, TEV_AXTAB_Y1), "6");
    grid.TypeCell(1, TEV_AXTAB_X2, "12");
    EXPECT_EQ(grid.CellText(1, TEV_AXTAB_X1), "0") << "a level axis's x is its own";
    grid.TypeCell(2, TEV_AXTAB_X1, "1");
    EXPECT_EQ(grid.CellText(2, TEV_AXTAB_X2), "10");
    grid.TypeCell(2, TEV_AXTAB_NAME, "RR");
    w.ClickItem(TEV_IDOK);
  }));
  // For the upright axis the shared x is compared, and for the level one the shared y. These do
  // not depend on where along its line an axis ends.
  EXPECT_DOUBLE_EQ(upright->X[0], 4.5);
  EXPECT_DOUBLE_EQ(upright->X[1], 4.5);
  EXPECT_DOUBLE_EQ(level->Y[0], 6);
  EXPECT_DOUBLE_EQ(level->Y[1], 6);
  EXPECT_EQ(rising->entityId.str(), "RR");
}

// An axis whose ends were typed the wrong way round (pointing left, or
// down) is stored from its left or lower end after OK, its plan angle
// that of the turned direction; one pointing right or up stays as typed.
TEST_F(DeclarationTables, AnAxisTypedBackwardsIsStoredFromItsLeftOrLowerEnd) {
  struct Case {
    const char* name;
    double x0, y0, x1, y1;              // drawn
    const char *tx1, *ty1, *tx2, *ty2;  // typed
    double ex0, ey0, ex1, ey1, angle;   // stored after OK
  };
  // In the first row, (12, 3) to (2, 3) points left and is stored as (2, 3) to (12, 3) at angle 0.
  // A falling line that already runs left to right, from (0, 10) to (10, 0), is kept and has the
  // angle 315, not -45; typed the other way it must end up with the same points and angle.
  const Case cases[] = {
      {"A", 0, 3, 10, 3, "12", "3", "2", "3", 2, 3, 12, 3, 0},       // level, typed pointing left
      {"1", 2, 0, 2, 10, "2", "8", "2", "-1", 2, -1, 2, 8, 90},      // upright, typed pointing down
      {"R", 0, 0, 10, 10, "10", "10", "0", "0", 0, 0, 10, 10, 45},   // rising, typed back to front
      {"F", 0, 10, 10, 0, "0", "10", "10", "0", 0, 10, 10, 0, 315},  // falling, typed as drawn: kept
      {"D", 0, 10, 10, 0, "10", "0", "0", "10", 0, 10, 10, 0, 315},  // falling, typed back to front
  };
  std::vector<TEV_AXIS_ENTITY*> axes;
  for (const Case& c : cases) {
    axes.push_back(Axis(c.x0, c.y0, c.x1, c.y1, c.name));
    axes.back()->extendToBorder = 0;  // the ends stay where they are typed
  }
  ASSERT_TRUE(Run(TEV_CMD_AXIS_TABLE, TEV_DLG_AXIS_TABLE, [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
    ASSERT_EQ(grid.RowCount(), static_cast<int>(std::size(cases)));
    // The axes were added in the order of the cases, so the row number also serves as the case
    // index.
    for (int row = 0; row < grid.RowCount(); ++row) {
      const Case& c = cases[row];
      // The level and upright rules copy a typed y (x) to both ends:
      // the other end's coordinate is typed after, as the user would.
      grid.TypeCell(row, TEV_AXTAB_X1, c.tx1);
      grid.TypeCell(row, TEV_AXTAB_Y1, c.ty1);
      grid.TypeCell(row, TEV_AXTAB_X2, c.tx2);
      grid.TypeCell(row, TEV_AXTAB_Y2, c.ty2);
    }
    // One OK stores the five rows together, so turning one axis round must not affect its
    // neighbours.
    w.ClickItem(TEV_IDOK);
  }));
  for (size_t i = 0; i < axes.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const TEV_AXIS_ENTITY& a = *axes[i];
    EXPECT_NEAR(a.X[0], c.ex0, 1e-12);
    EXPECT_NEAR(a.Y[0], c.ey0, 1e-12);
    EXPECT_NEAR(a.X[1], c.ex1, 1e-12);
    EXPECT_NEAR(a.Y[1], c.ey1, 1e-12);
    EXPECT_NEAR(a.planAngle, c.angle, 1e-9);
  }
}

// -- cells that refuse and values kept

TEST_F(DeclarationTables, ASizeCellRefusesZeroAndTextAndKeepsItsValue) {
  // The script never presses OK, so this test is about the grid's own checks while typing and
  // writes nothing to the beam.
  Beam(0, 0, 5, 0);
  ASSERT_TRUE(Run(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, [&](TevMemoryDialogWindow&, TevMemoryTableControl& grid) {
    for (int column : {TEV_MEMTAB_WIDTH, TEV_MEMTAB_HEIGHT}) {
      const std::string shown = grid.CellText(0, column);
      // Besides zero and text, the cell turns down an empty entry, a negative number and a
      // fraction: sizes here are whole centimetres above zero.
      for (const char* typed : {"0", "abc", "", "-5", "2.5"}) {
        EXPECT_FALSE(grid.TypeCell(0, column, typed)) << column << " " << typed;
        EXPECT_EQ(grid.CellText(0, column), shown);
      }
      // Shows that the cell still takes a good value after five refusals.
      EXPECT_TRUE(grid.TypeCell(0, column, "35"));
    }
    EXPECT_FALSE(grid.TypeCell(0, TEV_MEMTAB_AXIS, "B")) << "derived columns take nothing";
  }));
}

TEST_F(DeclarationTables, OkWithoutEditsKeepsWhatTheCellsCannotShowAndChangesNothingElse) {
  // Each value below loses something in its cell. 0.2949 m shows as 29, and writing that back
  // would give 0.29; the six-letter name does not fit a cell of five. Untouched cells must
  // therefore not be written back on OK.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.295, 0.3);
  column->SetEntityId("SÜTUN1");  // longer than the column's 5 characters
  column->elevation = -0.1234567;
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  beam->thickness = 0.2949;
  beam->delta = 0.10000001;
  // Brings derived data up to date before the snapshot, so that a rebuild done by OK does not show
  // up as a difference.
  Regenerate();
  const std::string before = TevDrawingBytes(Drawing());
  TypeAndOk(TEV_CMD_COLUMN_TABLE, TEV_DLG_COLUMN_TABLE, {});
  TypeAndOk(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, {});
  EXPECT_EQ(column->entityId.str(), "SÜTUN1");
  EXPECT_DOUBLE_EQ(column->xLength, 0.295);
  EXPECT_DOUBLE_EQ(beam->thickness, 0.2949);
  // The comparison sits inside EXPECT_TRUE, so a failure does not print the two long byte strings.
  EXPECT_TRUE(TevDrawingBytes(Drawing()) == before);
}

TEST_F(DeclarationTables, FootingRowsShowTheirColumnAndWriteSizesOffsetsAndHeights) {
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  column->SetEntityId("S7");
  TEV_SINGULAR_FOUNDATION_ENTITY* footing = Footing(column);
  // Kept from before the dialog, because OK rebuilds the footing and the X offset, which nobody
  // typed, has to come through that with its old value although the X size changes.
  const double deltaX = footing->deltaX;
  ASSERT_TRUE(Run(TEV_CMD_FOOTING_TABLE, TEV_DLG_FOOTING_TABLE,
                  [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
                    ASSERT_EQ(grid.RowCount(), 1);
                    EXPECT_EQ(grid.CellText(0, TEV_SFTAB_COLUMN), "S7");
                    grid.TypeCell(0, TEV_SFTAB_X_SIZE, "180");
                    grid.TypeCell(0, TEV_SFTAB_Y_OFFSET, "12,5");
                    grid.TypeCell(0, TEV_SFTAB_HEIGHT_AT_COLUMN, "60");
                    grid.TypeCell(0, TEV_SFTAB_HEIGHT_AT_SIDE, "35");
                    w.ClickItem(TEV_IDOK);
                  }));
  EXPECT_NEAR(footing->width, 1.8, 1e-12);
  EXPECT_NEAR(footing->deltaY, 0.125, 1e-12) << "a typed offset outlives the rebuild";
  EXPECT_NEAR(footing->deltaX, deltaX, 1e-12) << "the other offset as the table showed it";
  EXPECT_NEAR(footing->heightAtColumn, 0.6, 1e-12);
  EXPECT_NEAR(footing->heightAtSide, 0.35, 1e-12);
}

// -- undo and redo

TEST_F(DeclarationTables, OneOkIsOneStepThatUndoAndRedoTakeBackAndForthByteForByte) {
  // Row 0 is the first entity of each kind added below: the beam to (6, 0), the column at the
  // origin and axis A. The empty lists belong to tables that have no rows in this drawing.
  struct Case {
    int command, dialog;
    std::vector<std::pair<int, std::string>> typed;
    const char* undo;
    const char* redo;
  } cases[] = {
      {TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, {{TEV_MEMTAB_WIDTH, "30"}, {TEV_MEMTAB_NAME, "KX"}},
       "Kiriş bildirim geri alındı.", "Kiriş bildirim ileri alındı."},
      {TEV_CMD_COLUMN_TABLE, TEV_DLG_COLUMN_TABLE, {{TEV_CLTAB_X_SIZE, "50"}, {TEV_CLTAB_TOP_FREE, "+"}},
       "Kolon bildirim geri alındı.", "Kolon bildirim ileri alındı."},
      {TEV_CMD_AXIS_TABLE, TEV_DLG_AXIS_TABLE, {{TEV_AXTAB_Y1, "1"}},
       "Aks bildirim geri alındı.", "Aks bildirim ileri alındı."},
      // No rows: OK still records a step.
      {TEV_CMD_TIE_BEAM_TABLE, TEV_DLG_TIE_BEAM_TABLE, {}, "Bağ kirişi bildirim geri alındı.",
       "Bağ kirişi bildirim ileri alındı."},
      {TEV_CMD_FOUNDATION_TABLE, TEV_DLG_FOUNDATION_TABLE, {}, "Sürekli temel bildirim geri alındı.",
       "Sürekli temel bildirim ileri alındı."},
      {TEV_CMD_FOOTING_TABLE, TEV_DLG_FOOTING_TABLE, {}, "Tekil temel bildirim geri alındı.",
       "Tekil temel bildirim ileri alındı."},
  };
  Axis(-5, 0, 15, 0, "A");
  Axis(0, -5, 0, 15, "1");
  TevRelinkAxes(Drawing());
  Column(0, 0);
  Column(6, 0);
  Beam(0, 0, 6, 0);
  Beam(0, 0, 0, 4);
  Regenerate();
  std::vector<std::string> prompts;
  // The sink keeps a reference to the local vector. That is why the previous sink is put back at
  // the end of the test, before the vector goes away.
  TevPromptSink previous = TevSetPromptSink([&](const std::string& text) { prompts.push_back(text); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.undo);
    // Taken anew in each round. A round ends with Redo, so its change stays in the drawing and
    // becomes the starting point of the next table.
    const std::string before = TevDrawingBytes(Drawing());
    TypeAndOk(c.command, c.dialog, c.typed);
    const std::string after = TevDrawingBytes(Drawing());
    // A table without rows has nothing to change, so a difference is demanded just where something
    // was typed.
    if (!c.typed.empty()) {
      EXPECT_FALSE(after == before);
    }
    // Checked before Undo because the next lines depend on a step being there, also for the tables
    // without rows.
    ASSERT_TRUE(Drawing().UndoList().CanUndo());
    Window().Document().Undo();
    EXPECT_TRUE(TevDrawingBytes(Drawing()) == before);
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), c.undo);
    Window().Document().Redo();
    EXPECT_TRUE(TevDrawingBytes(Drawing()) == after);
    EXPECT_EQ(prompts.back(), c.redo);
  }
  TevSetPromptSink(previous);
}

TEST_F(DeclarationTables, CancelWritesNothingAndRecordsNoStep) {
  TEV_BEAM_ENTITY* beam = Beam(0, 0, 5, 0);
  const std::string before = TevDrawingBytes(Drawing());
  ASSERT_TRUE(Run(TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, [&](TevMemoryDialogWindow& w, TevMemoryTableControl& grid) {
    // The grid accepts the 60, but it lives in the cell until OK: after Cancel the beam still has
    // the width 0.25 it was created with.
    grid.TypeCell(0, TEV_MEMTAB_WIDTH, "60");
    w.ClickItem(TEV_IDCANCEL);
  }));
  EXPECT_DOUBLE_EQ(beam->thickness, 0.25);
  EXPECT_TRUE(TevDrawingBytes(Drawing()) == before);
  EXPECT_FALSE(Drawing().UndoList().CanUndo());
}

TEST_F(DeclarationTables, TheCommandsAreEnabledInStoryWindowsOnly) {
  // A graph window that is not set up as a story. The same commands must be enabled in the
  // fixture's window and disabled in this one.
  CTevGraphWindow general;
  for (int command : {TEV_CMD_AXIS_TABLE, TEV_CMD_COLUMN_TABLE, TEV_CMD_BEAM_TABLE, TEV_CMD_PANEL_TABLE,
                      TEV_CMD_TIE_BEAM_TABLE, TEV_CMD_FOUNDATION_TABLE, TEV_CMD_FOOTING_TABLE}) {
    EXPECT_TRUE(TevWindowCommandEnabled(command, Window())) << command;
    EXPECT_FALSE(TevWindowCommandEnabled(command, general)) << command;
  }
}

}  // namespace declaration_tables_test
