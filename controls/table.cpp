/*
 * Wraps a dialog's grid control so that dialogs can work on cells by row and column. Attach must
 * come first: it finds the control, gives it its columns and hooks its key, cell-move and
 * cell-change events, which are then passed on to the owner as commands. Until a control is
 * attached, reads answer 0, -1 or empty text and writes do nothing. Row operations end in a
 * redraw, except DeleteRow when told not to, while cell writes ask for none.
 */
#include "controls/table.h"

#include <cstdio>

#include "controls/table_layouts.h"
#include "core/number_text.h"
#include "core/typed_number.h"
#include "core/utf8_text.h"
#include "platform/key_state.h"

namespace {

constexpr size_t kTextChars = 99;     // a cell's text as GetCellText gives it
constexpr size_t kNumberChars = 254;  // what GetCellDouble reads of a cell

}  // namespace

bool CTevTable::Attach(TevDialogWindow& window, TevDialogHandler& owner, int id) {
  table_ = window.Table(id);
  window_ = &window;
  owner_ = &owner;
  enterMovesDown = false;
  notifyCellMoves = false;
  notifyCellChanges = false;
  changedRow_ = changedColumn_ = -1;
  for (int& value : savedView_) value = 0;
  if (!table_) return false;
  if (const auto* layout = TevFindTableLayout(table_->LayoutName())) table_->SetColumns(*layout);
  // The three handlers capture this, so the object must stay alive as long as the control may call
  // them.
  table_->SetKeyHandler([this](int key) { return OnKeyDown(key); });
  table_->SetCurrentCellHandler([this, id](int, int leftColumn) {
    leftColumn_ = leftColumn;
    if (notifyCellMoves && owner_ && window_) owner_->OnCommand(*window_, id, TEV_TABLE_CELL_MOVED);
  });
  table_->SetCellChangedHandler([this, id](int row, int column) {
    // The cell is stored before the owner is told, so that ChangedRow() and ChangedColumn() are
    // already right inside its OnCommand.
    changedRow_ = row;
    changedColumn_ = column;
    if (notifyCellChanges && owner_ && window_) owner_->OnCommand(*window_, id, TEV_TABLE_CELL_CHANGED);
  });
  return true;
}

int CTevTable::GetCurrentRow() const { return table_ ? table_->CurrentRow() : -1; }

int CTevTable::GetCurrentColumn() const { return table_ ? table_->CurrentColumn() : -1; }

void CTevTable::SetCurrentCell(int row, int column) {
  if (table_) table_->SetCurrentCell(row, column);
}

int CTevTable::RowCount() const { return table_ ? table_->RowCount() : 0; }

int CTevTable::ColumnCount() const { return table_ ? table_->ColumnCount() : 0; }

void CTevTable::InsertRow(int row) {
  if (!table_) return;
  table_->InsertRow(row);
  Redraw();
}

void CTevTable::AppendRow() { InsertRow(RowCount()); }

void CTevTable::AppendRows(int n) {
  if (!table_) return;
  // The count is read anew for each row: with 5 rows and n = 2 the inserts go to 5 and then 6.
  for (int i = 0; i < n; ++i) table_->InsertRow(table_->RowCount());
  Redraw();
}

void CTevTable::DeleteRow(int row, bool redraw) {
  if (!table_) return;
  table_->DeleteRow(row);
  if (redraw) Redraw();
}

void CTevTable::DeleteAllRows() {
  if (!table_) return;
  while (table_->RowCount() > 0) table_->DeleteRow(0);
  Redraw();
}

void CTevTable::ClearRow(int row) {
  for (int column = 0; column < ColumnCount(); ++column) SetCellText(row, column, "");
}

void CTevTable::Redraw() {
  if (table_) table_->Redraw();
}

void CTevTable::SetCellText(int row, int column, const std::string& text) {
  if (table_) table_->SetCellText(row, column, text);
}

void CTevTable::SetCellDouble(int row, int column, double value) {
  // The longest "%f" text of a finite double has a sign, 309 digits, a point and 6 decimals, 317
  // characters in all.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%f", value);
  std::string text = buffer;
  TevTrimNumberText(text);
  // For example, -0.0000001 prints as "-0.000000" and is trimmed to "-0".
  if (text == "-0") text = "0";  // a value rounded away shows no sign
  SetCellText(row, column, text);
}

void CTevTable::SetCellDoubleFormat(int row, int column, double value, const char* pattern) {
  char buffer[400];
  // The pattern must take exactly one double; a result over 399 characters is cut.
  std::snprintf(buffer, sizeof buffer, pattern, value);
  SetCellText(row, column, buffer);
}

void CTevTable::SetCellInt(int row, int column, int32_t value) {
  if (table_) table_->SetCellValue(row, column, value);
}

void CTevTable::SetCellBool(int row, int column, uint8_t value) {
  if (table_) table_->SetCellValue(row, column, value);
}

std::string CTevTable::GetCellText(int row, int column) const {
  return table_ ? TevUtf8Truncate(table_->CellText(row, column), kTextChars) : std::string();
}

double CTevTable::GetCellDouble(int row, int column) const {
  if (!table_) return 0;
  return TevReadTypedNumber(table_->CellText(row, column).substr(0, kNumberChars)).value;
}

int32_t CTevTable::GetCellInt(int row, int column) const {
  return table_ ? table_->CellValue(row, column) : 0;
}

uint8_t CTevTable::GetCellBool(int row, int column) const {
  // Just the low byte counts, so a cell value of 256 reads as 0 and 257 as 1.
  return static_cast<uint8_t>(GetCellInt(row, column) & 0xFF);
}

void CTevTable::SaveView() {
  if (!table_) return;
  table_->ScrollPosition(&savedView_[0], &savedView_[1]);
  savedView_[2] = table_->CurrentColumn();
  savedView_[3] = table_->CurrentRow();
}

void CTevTable::RestoreView() {
  if (!table_) return;
  table_->SetScrollPosition(savedView_[0], savedView_[1]);
  // The view is saved column first, but SetCurrentCell takes the row first, hence index 3 before
  // 2. Without a SaveView since Attach, this goes to cell (0, 0).
  table_->SetCurrentCell(savedView_[3], savedView_[2]);
}

bool CTevTable::OnKeyDown(int virtualKey) {
  if (!enterMovesDown || virtualKey != TEV_VK_RETURN || !table_) return false;
  // The owner hears the command before the move, while the confirmed cell is still current. The
  // row is read afterwards, so rows the owner adds or deletes meanwhile are counted.
  if (owner_ && window_) owner_->OnCommand(*window_, TEV_TABLE_ENTER_COMMAND, 0);
  int row = table_->CurrentRow();
  // In the last row the cell stays: with 5 rows, row 4 fails 4 + 1 < 5. The key is still kept.
  if (row >= 0 && row + 1 < table_->RowCount()) table_->SetCurrentCell(row + 1, table_->CurrentColumn());
  return true;
}
