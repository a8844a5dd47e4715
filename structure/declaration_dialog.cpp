/*
 * Runs the declaration tables: grids with one row per entity of a kind, edited as text and stored
 * as one undo step on OK. The base class owns the flow, while Holds, FillRow and StoreRow of a
 * derived table choose the entities and map their fields to cells. OnInitDialog fills the grid and
 * keeps each cell's text in shown_; the Read functions compare against it so that untouched cells
 * don't round stored values. Rows and entities are tied by position alone, so Members must give
 * the same list when filling and when storing.
 */
#include "structure/declaration_dialog.h"

#include <climits>
#include <cmath>
#include <memory>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "platform/user_interface.h"
#include "structure/axis_table_dialog.h"
#include "structure/column_table_dialog.h"
#include "structure/member_table_dialog.h"
#include "view/graph_window.h"
#include "view/window_commands.h"

namespace {

constexpr double kCentimetre = 0.01;

// Half away from zero; a value within rounding noise of a half counts as
// the half (0.145 m is 14.5 cm, not 14.4999...).
int32_t RoundedCentimetres(double metres) {
  // 0.145 * 100 falls just under 14.5 in floating point; the slack, which widens with the value,
  // makes it 15. The sign is taken off for this and put back last, so -0.145 gives -15.
  const double cm = metres * 100;
  double whole = std::floor(std::fabs(cm));
  if (std::fabs(cm) - whole >= 0.5 - 1e-9 * (1 + std::fabs(cm))) whole += 1;
  // Keeps the cast below within int32_t.
  whole = std::min(whole, static_cast<double>(INT32_MAX));
  return static_cast<int32_t>(std::copysign(whole, cm));
}

// The slack grows with b and has a fixed part for values near zero.
bool DeclaredEqual(double a, double b) { return std::fabs(a - b) <= 1e-7 * (1 + std::fabs(b)); }

}  // namespace

CTevDeclarationTable::CTevDeclarationTable(TevWindowHandle parent, CTevGraphWindow& window, unsigned dialog,
                                           int undoText)
    : CTevDialog(parent, dialog), graph_(window), undoText_(undoText) {}

std::vector<TEV_ENTITY*> CTevDeclarationTable::Members() const {
  std::vector<TEV_ENTITY*> members;
  for (TEV_ENTITY* entity : TevEntities(graph_.Drawing().Entities()))
    if (Holds(*entity)) members.push_back(entity);
  return members;
}

void CTevDeclarationTable::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  table_.Attach(window, *this, TEV_IDC_DECLARATION_GRID);
  // Lets a derived OnCommand tell these cell writes from the user's typing.
  filling_ = true;
  const std::vector<TEV_ENTITY*> members = Members();
  table_.AppendRows(static_cast<int>(members.size()));
  shown_.assign(members.size(), {});
  for (size_t row = 0; row < members.size(); ++row) {
    FillRow(static_cast<int>(row), *members[row]);
    for (int column = 0; column < table_.ColumnCount(); ++column)
      shown_[row].push_back(table_.GetCellText(static_cast<int>(row), column));
  }
  filling_ = false;
  table_.SetCurrentCell(0, 0);
}

void CTevDeclarationTable::OnOK(TevDialogWindow& window) {
  // Moving the current cell takes over the text of a cell being edited.
  table_.SetCurrentCell(0, 0);
  // The current cell may already be (0, 0); the second move is then the one that takes the text.
  table_.SetCurrentCell(1, 0);
  window.EndDialog(TEV_IDOK);
  // Write reads the grid after EndDialog, so table_ must still have its cells here.
  Write();
}

void CTevDeclarationTable::Write() {
  TevEditTransaction edit(graph_.Drawing(), undoText_);
  // The user pressed OK: a step even for a table without rows.
  edit.RecordEvenIfEmpty();
  const std::vector<TEV_ENTITY*> members = Members();
  // Comes before the rows are stored, so that the step holds the old values.
  edit.Change(members);
  for (size_t row = 0; row < members.size() && static_cast<int>(row) < table_.RowCount(); ++row)
    StoreRow(static_cast<int>(row), *members[row]);
  RowsStored();
  edit.Commit();
}

// False for a row or column outside what OnInitDialog recorded, so such a cell is read from the
// grid.
bool CTevDeclarationTable::Unchanged(int row, int column) const {
  if (row < 0 || static_cast<size_t>(row) >= shown_.size()) return false;
  const std::vector<std::string>& texts = shown_[row];
  return column >= 0 && static_cast<size_t>(column) < texts.size() && table_.GetCellText(row, column) == texts[column];
}

void CTevDeclarationTable::ShowWholeCentimetres(int row, int column, double metres) {
  table_.SetCellInt(row, column, RoundedCentimetres(metres));
}

void CTevDeclarationTable::ShowCentimetres(int row, int column, double metres) {
  table_.SetCellDouble(row, column, metres * 100);
}

double CTevDeclarationTable::ReadWholeCentimetres(int row, int column, double old) const {
  return Unchanged(row, column) ? old : table_.GetCellInt(row, column) * kCentimetre;
}

double CTevDeclarationTable::ReadCentimetres(int row, int column, double old) const {
  return Unchanged(row, column) ? old : table_.GetCellDouble(row, column) * kCentimetre;
}

double CTevDeclarationTable::ReadDecimal(int row, int column, double old) const {
  return Unchanged(row, column) ? old : table_.GetCellDouble(row, column);
}

void CTevDeclarationTable::StoreName(int row, int column, TEV_ENTITY& entity) const {
  if (!Unchanged(row, column)) entity.SetEntityId(table_.GetCellText(row, column));
}

void CTevDeclarationTable::StoreFlag(int row, int column, TEV_ENTITY& entity, int32_t flag) const {
  // Stored without asking Unchanged: unlike a rounded length, a flag loses nothing in the grid.
  entity.SetOptionFlags(flag, table_.GetCellBool(row, column) != 0);
}

// Keeps an offset tied to the width. With 0.15 on a width of 0.3, a new width of 0.4 gives 0.2;
// with 0.3 on 0.3 it gives 0.4. An offset that was changed itself wins, and one with neither tie
// stays as it is.
double TevDeclaredDelta(double oldDelta, double oldWidth, double newDelta, double newWidth) {
  if (!DeclaredEqual(newDelta, oldDelta)) return newDelta;
  if (DeclaredEqual(oldDelta, oldWidth * 0.5)) return newWidth * 0.5;
  if (DeclaredEqual(oldDelta, oldWidth)) return newWidth;
  return newDelta;
}

void TevRunDeclarationTable(CTevGraphWindow& window, int command) {
  const TevWindowHandle parent = TevUI().MainWindow();
  std::unique_ptr<CTevDeclarationTable> table;
  switch (command) {
    case TEV_CMD_AXIS_TABLE: table = std::make_unique<CTevAxisTable>(parent, window); break;
    case TEV_CMD_COLUMN_TABLE: table = std::make_unique<CTevColumnTable>(parent, window); break;
    case TEV_CMD_BEAM_TABLE: table = std::make_unique<CTevBeamTable>(parent, window, TEV_TABLE_BEAMS); break;
    case TEV_CMD_PANEL_TABLE: table = std::make_unique<CTevBeamTable>(parent, window, TEV_TABLE_PANELS); break;
    case TEV_CMD_TIE_BEAM_TABLE: table = std::make_unique<CTevConnectionBeamTable>(parent, window); break;
    case TEV_CMD_FOUNDATION_TABLE: table = std::make_unique<CTevFoundationTable>(parent, window); break;
    case TEV_CMD_FOOTING_TABLE: table = std::make_unique<CTevSingularFoundationTable>(parent, window); break;
    default: return;
  }
  table->RunModal();
}

void TevRegisterDeclarationTables() {
  // Each command here needs its case in TevRunDeclarationTable, whose default returns without a
  // dialog. The lambda copies command, since it runs after the loop variable is gone.
  for (int command : {TEV_CMD_AXIS_TABLE, TEV_CMD_COLUMN_TABLE, TEV_CMD_BEAM_TABLE, TEV_CMD_PANEL_TABLE,
                      TEV_CMD_TIE_BEAM_TABLE, TEV_CMD_FOUNDATION_TABLE, TEV_CMD_FOOTING_TABLE})
    TevRegisterWindowCommand(
        command, [command](CTevGraphWindow& window) { TevRunDeclarationTable(window, command); },
        [](const CTevGraphWindow& window) { return window.Document().IsStory(); });
}
