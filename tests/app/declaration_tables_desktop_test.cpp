// The declaration tables on the desktop, opened from the "Bildirim" menu in a new
// project's story that holds axes, columns, beams, a panel, a tie beam, a
// continuous foundation and a footing: each of the seven shows its rows and
// is kept as a picture; then a beam's width typed into the beam table with
// its editor still open is taken by OK, and undo and redo take it back and
// forth.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <string>

#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/undo_list.h"
#include "platform/qt/qt_dialog_window.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_table_control.h"
#include "shell/main_frame.h"
#include "structure/axis_entity.h"
#include "structure/axis_table_dialog.h"
#include "structure/declaration_dialog.h"
#include "structure/foundation_entity.h"
#include "structure/member_table_dialog.h"
#include "structure/singular_foundation_entity.h"
#include "tests/app/desktop_input.h"
#include "tests/app/desktop_test.h"
#include "tests/app/test_application.h"
#include "tests/structure/placed_members.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"

namespace declaration_tables_desktop_test {

// Adds a story filled directly through the model, without the drawing commands. The tests then
// work on it only through menus, dialogs and keys.
class DeclarationTablesDesktop : public TevDesktopTest {
 protected:
  // Two bays of 6 m by 5 m on axes, with a member of every table's kind.
  CTevGraphWindow* Story() {
    TevInstallQtPictures();  // the dialogs' OK and Cancel pictures
    CTevGraphWindow* graph = NewProjectWindow();
    if (!graph) return nullptr;
    TevDrawing& d = graph->Drawing();
    struct Line {
      double x0, y0, x1, y1;
      const char* name;
    } axes[] = {{0, 0, 12, 0, "A"}, {0, 5, 12, 5, "B"}, {0, 0, 0, 5, "1"}, {6, 0, 6, 5, "2"}, {12, 0, 12, 5, "3"}};
    for (const Line& l : axes) {
      auto* axis = new TEV_AXIS_ENTITY(&d);
      axis->SetPointXY(0, l.x0, l.y0);
      axis->SetPointXY(1, l.x1, l.y1);
      axis->SetEntityId(l.name);
      // The handle is given before the entity goes into the drawing. The tests later find beams
      // and axes by this number.
      axis->AssignHandle();
      d.AddEntity(axis);
    }
    // Relinking waits until all five axes are in, so that each crossing has both of its axes
    // present.
    TevRelinkAxes(d);
    int n = 0;
    // The inner loop runs over y, so S1 is at (0, 0), S2 at (0, 5), S3 at (6, 0) and so on up to
    // S6 at (12, 5).
    for (double x : {0.0, 6.0, 12.0})
      for (double y : {0.0, 5.0}) TevPlaceColumn(d, x, y, 0.3, 0.5)->SetEntityId("S" + std::to_string(++n));
    // Kept in the fixture because the width test edits this beam. It is the first beam placed and
    // is expected in row 0 of the beam table.
    beam_ = TevPlaceBeam(d, 0, 0, 6, 0);
    beam_->SetEntityId("K1");
    TevPlaceBeam(d, 6, 0, 12, 0)->SetEntityId("K2");
    TevPlaceBeam(d, 0, 5, 6, 5)->SetEntityId("K3");
    // The panel is made by the same helper and differs by its subtype. It has to show in the panel
    // table and not among the three beams.
    TevPlaceBeam(d, 6, 0, 6, 5, TEV_BEAM_SUBTYPE_PANEL);
    auto* tie = new TEV_BEAM_ENTITY(&d, TEV_TYPE_TIE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    tie->SetPointXY(0, 0, 0);
    tie->SetPointXY(1, 0, 5);
    // The delta is half the thickness, 0.15 of 0.3, which centres the member on its line. The
    // foundation below does the same with 0.25 of 0.5.
    tie->thickness = 0.3, tie->delta = 0.15, tie->height = 0.6;
    tie->AssignHandle();
    tie->AddToDrawing(&d);
    auto* foundation = new TEV_FOUNDATION_ENTITY(&d, TEV_TYPE_FOUNDATION);
    foundation->SetPointXY(0, 12, 0);
    foundation->SetPointXY(1, 12, 5);
    foundation->thickness = 0.5, foundation->delta = 0.25, foundation->height = 1;
    foundation->AssignHandle();
    foundation->AddToDrawing(&d);
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&d);
    // The footing needs a column to stand under, so a seventh one is placed in the middle of the
    // first bay. It gets no name here but counts as a row of the column table.
    footing->PlaceUnder(TevPlaceColumn(d, 3, 2.5, 0.4, 0.4));
    footing->AssignHandle();
    d.AddEntity(footing);
    // Added through AddEntity, the footing gets its OnAdded call here, after it is in the drawing.
    footing->OnAdded();
    graph->Document().Regenerate(d);
    graph->Viewport().ZoomWindow(-3, -3, 15, 8);
    return graph;
  }

  // Valid for the drawing as Story built it. Undo and redo replace entities, so the test goes over
  // to the handle once the dialog has closed.
  TEV_BEAM_ENTITY* beam_ = nullptr;
};

TEST_F(DeclarationTablesDesktop, EachTableShowsItsRowsAndABeamWidthTypedIsOneStepScreenshot) {
  CTevGraphWindow* graph = Story();
  ASSERT_NE(graph, nullptr);
  // The row counts follow from Story: 5 axes, 6 + 1 columns, 3 beams, and one each of panel, tie
  // beam, foundation and footing.
  struct Table {
    int command, dialog, rows;
    const char* title;
    const char* picture;
  } tables[] = {
      {TEV_CMD_AXIS_TABLE, TEV_DLG_AXIS_TABLE, 5, "Aks Bildirim", "declaration_axes.png"},
      {TEV_CMD_COLUMN_TABLE, TEV_DLG_COLUMN_TABLE, 7, "Kolon Bildirim", "declaration_columns.png"},
      {TEV_CMD_BEAM_TABLE, TEV_DLG_BEAM_TABLE, 3, "Kiriş Bildirim", "declaration_beams.png"},
      {TEV_CMD_PANEL_TABLE, TEV_DLG_PANEL_TABLE, 1, "Panel Bildirim", "declaration_panels.png"},
      {TEV_CMD_TIE_BEAM_TABLE, TEV_DLG_TIE_BEAM_TABLE, 1, "Bağ Kirişi Bildirim", "declaration_tie_beams.png"},
      {TEV_CMD_FOUNDATION_TABLE, TEV_DLG_FOUNDATION_TABLE, 1, "Sürekli temel Bildirim",
       "declaration_foundations.png"},
      {TEV_CMD_FOOTING_TABLE, TEV_DLG_FOOTING_TABLE, 1, "Tekil Temel Bildirim", "declaration_footings.png"},
  };
  for (const Table& t : tables) {
    // An ASSERT inside the script leaves only the script, so this flag is what tells the loop that
    // the dialog opened and was checked to its end.
    bool shown = false;
    // Each pass replaces the whole set of scripts, so a command that opened another table's dialog
    // would fail as unexpected. Capturing by reference works because the dialog runs while
    // ChooseFromMenu is still on the stack.
    AnswerDialogs({{t.dialog, [&](TevQtDialogWindow& w) {
                      QApplication::processEvents();
                      auto* grid = dynamic_cast<TevQtTableControl*>(w.Table(TEV_IDC_DECLARATION_GRID));
                      ASSERT_NE(grid, nullptr);
                      EXPECT_EQ(grid->RowCount(), t.rows) << t.title;
                      EXPECT_EQ(w.windowTitle().toStdString(), t.title);
                      EXPECT_TRUE(w.IsItemVisible(TEV_IDOK));
                      TevSaveScreenshot(w.grab().toImage(), t.picture);
                      shown = true;
                      w.ClickItem(TEV_IDCANCEL);
                    }}});
    ChooseFromMenu(t.command);
    EXPECT_TRUE(shown) << t.title;
  }
  // This also requires that Story itself left nothing to undo, since it adds its members without a
  // command.
  EXPECT_FALSE(graph->Drawing().UndoList().CanUndo()) << "Cancel records nothing";

  // The beam's width typed, its editor left open, then OK.
  AnswerDialogs({{TEV_DLG_BEAM_TABLE, [&](TevQtDialogWindow& w) {
                    QApplication::processEvents();
                    auto* grid = dynamic_cast<TevQtTableControl*>(w.Table(TEV_IDC_DECLARATION_GRID));
                    ASSERT_NE(grid, nullptr);
                    QTableWidget& table = *grid->Widget();
                    // The table shows centimetres and the model keeps metres, so 0.25 reads as 25.
                    EXPECT_EQ(grid->CellText(0, TEV_MEMTAB_WIDTH), "25");
                    table.setCurrentCell(0, TEV_MEMTAB_WIDTH);
                    // F2 opens the cell's editor, which then exists as a QLineEdit child of the
                    // table and can be found there.
                    TevPressKey(&table, Qt::Key_F2);
                    auto* editor = table.findChild<QLineEdit*>();
                    ASSERT_NE(editor, nullptr);
                    // This one key has to clear the whole old text. If it removed only the 5,
                    // typing 35 would leave 235 and the check for 0.35 below would fail.
                    TevPressKey(editor, Qt::Key_Backspace);
                    // The characters travel as the event's text, with key code 0.
                    for (QChar c : QString("35")) TevPressKey(editor, 0, c);
                    TevSaveScreenshot(w.grab().toImage(), "declaration_beam_width_typed.png");
                    // No Return is sent first, so the typed width reaches the beam only if OK
                    // commits the open editor.
                    w.ClickItem(TEV_IDOK);
                  }}});
  ChooseFromMenu(TEV_CMD_BEAM_TABLE);
  // Undo and redo bring copies in: the beam is found by its handle.
  const int32_t handle = beam_->handle;
  // Looks the beam up afresh at each use, so no pointer is carried across an undo or redo.
  auto beam = [&] { return graph->Drawing().GetEntityById(handle); };
  ASSERT_NE(beam(), nullptr);
  EXPECT_NEAR(beam()->thickness, 0.35, 1e-12) << "OK takes the text still being edited";
  // Half of the new width, 0.35 / 2 = 0.175. Leaving the old 0.125 would move the beam off its
  // line.
  EXPECT_NEAR(beam()->delta, 0.175, 1e-12) << "a centred beam stays centred";
  Trigger(TEV_CMD_WORKING_MODE);  // the formwork plan shows the beams
  TevSaveScreenshot(window_->Screenshot(), "declaration_beam_widened.png");
  // The mode switch just before must not count as a step, because this single undo has to reach
  // the width.
  Trigger(TEV_CMD_UNDO);
  ASSERT_NE(beam(), nullptr);
  EXPECT_NEAR(beam()->thickness, 0.25, 1e-12);
  EXPECT_NEAR(beam()->delta, 0.125, 1e-12);
  Trigger(TEV_CMD_REDO);
  ASSERT_NE(beam(), nullptr);
  EXPECT_NEAR(beam()->thickness, 0.35, 1e-12);
}

// The middle upright axis typed from top to bottom in the axis table: after
// OK it is stored from its lower end again, still crossing the level axes
// on nodes; one undo brings the axis back.
TEST_F(DeclarationTablesDesktop, AnAxisTypedBackwardsIsStoredFromItsLowerEndScreenshot) {
  CTevGraphWindow* graph = Story();
  ASSERT_NE(graph, nullptr);
  TevDrawing& d = graph->Drawing();
  TEV_AXIS_ENTITY* middle = nullptr;
  // The axis is found by its name once, then followed by its handle, since OK and undo may leave
  // another object in its place.
  for (TEV_AXIS_ENTITY* axis : TevEntitiesOf<TEV_AXIS_ENTITY>(d.Entities()))
    if (axis->entityId.str() == "2") middle = axis;
  ASSERT_NE(middle, nullptr);
  const int32_t handle = middle->handle;
  AnswerDialogs({{TEV_DLG_AXIS_TABLE, [&](TevQtDialogWindow& w) {
                    QApplication::processEvents();
                    auto* grid = dynamic_cast<TevQtTableControl*>(w.Table(TEV_IDC_DECLARATION_GRID));
                    ASSERT_NE(grid, nullptr);
                    QTableWidget& table = *grid->Widget();
                    // The rows are expected in the order Story added the axes, A, B, 1, 2, 3,
                    // which puts "2" in row 3.
                    ASSERT_EQ(grid->CellText(3, TEV_AXTAB_NAME), "2");
                    // Types into one cell of row 3. Unlike the beam test it selects the text
                    // itself and ends with Return, so the editor is closed and its events are run
                    // before the next cell opens. A failed ASSERT in here leaves only this helper.
                    auto type = [&](int column, const char* text) {
                      table.setCurrentCell(3, column);
                      TevPressKey(&table, Qt::Key_F2);
                      auto* editor = table.findChild<QLineEdit*>();
                      ASSERT_NE(editor, nullptr);
                      editor->selectAll();
                      TevPressKey(editor, Qt::Key_Backspace);
                      for (QChar c : QString(text)) TevPressKey(editor, 0, c);
                      TevPressKey(editor, Qt::Key_Return);
                      QApplication::processEvents();
                    };
                    // Y1 = 6 above Y2 = -1 runs the axis downwards, and both ends lie beyond the
                    // level axes at y = 0 and y = 5.
                    type(TEV_AXTAB_Y1, "6");
                    type(TEV_AXTAB_Y2, "-1");
                    // The grid still shows the ends as typed; the turning round is looked for only
                    // after OK.
                    EXPECT_EQ(grid->CellText(3, TEV_AXTAB_Y1), "6");
                    EXPECT_EQ(grid->CellText(3, TEV_AXTAB_Y2), "-1");
                    TevSaveScreenshot(w.grab().toImage(), "declaration_axis_typed_backwards.png");
                    w.ClickItem(TEV_IDOK);
                  }}});
  // The whole dialog runs inside this call, so the drawing already holds the result when it
  // returns.
  ChooseFromMenu(TEV_CMD_AXIS_TABLE);
  TEV_ENTITY* axis = d.GetEntityById(handle);
  ASSERT_NE(axis, nullptr);
  // Stretched to the axis border again, from its lower end up.
  EXPECT_NEAR(axis->X[0], 6, 1e-12);
  EXPECT_NEAR(axis->X[1], 6, 1e-12);
  // Only the side of each level axis is checked, as the exact ends come from the border and not
  // from the typed 6 and -1.
  EXPECT_LT(axis->Y[0], 0) << "the lower end first";
  EXPECT_GT(axis->Y[1], 5);
  // An upright axis measured from its lower end points at 90 degrees; kept from top to bottom it
  // would point the opposite way.
  EXPECT_NEAR(axis->planAngle, 90, 1e-9);
  // The crossings with A and B are at (6, 0) and (6, 5). A node names two defining entities and
  // the axis may be either of them.
  for (double y : {0.0, 5.0}) {
    TEV_NODE* node = d.FindNodeAt(6, y);
    ASSERT_NE(node, nullptr) << y;
    EXPECT_TRUE(node->firstDefining == handle || node->secondDefining == handle) << y;
  }
  QApplication::processEvents();
  TevSaveScreenshot(window_->Screenshot(), "declaration_axis_reordered.png");
  Trigger(TEV_CMD_UNDO);
  // Fetched again because undo may have put a copy in the place of the object used above.
  axis = d.GetEntityById(handle);
  ASSERT_NE(axis, nullptr);
  EXPECT_LT(axis->Y[0], axis->Y[1]);
  EXPECT_NEAR(axis->planAngle, 90, 1e-9);
}

}  // namespace declaration_tables_desktop_test
