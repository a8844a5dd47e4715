#pragma once
// A table of cells in a dialog, as the dialogs use it: taken over from the
// dialog's grid control, with the columns of the layout its template
// names, cells read and written by (row, column), rows inserted, appended
// and deleted, the current cell moved, and optionally Enter confirming a
// cell and moving to the next row.
#include <cstdint>
#include <string>

#include "platform/dialog_window.h"
#include "platform/table_control.h"

// The command an owner hears when Enter confirms a cell.
constexpr int TEV_TABLE_ENTER_COMMAND = 4;
// The notification an owner hears, with the table's id, when the current
// cell moved; LeftColumn() tells the column it left.
constexpr int TEV_TABLE_CELL_MOVED = 16;
// The notification an owner hears, with the table's id, when the user
// changed a cell; ChangedRow() and ChangedColumn() tell which.
constexpr int TEV_TABLE_CELL_CHANGED = 19;

class CTevTable {
 public:
  CTevTable() = default;
  CTevTable(const CTevTable&) = delete;
  CTevTable& operator=(const CTevTable&) = delete;

  // Takes over the control of the dialog (in its initialisation): keeps
  // the owner, clears the Enter flag and the saved view and lays out the
  // columns of the control's layout. False when the dialog has no table
  // of that id.
  bool Attach(TevDialogWindow& window, TevDialogHandler& owner, int id);
  TevTableControl* Control() const { return table_; }

  // Enter confirms the cell (the owner hears command 4) and moves down.
  bool enterMovesDown = false;
  // The owner hears TEV_TABLE_CELL_MOVED when the current cell moves.
  bool notifyCellMoves = false;
  // The owner hears TEV_TABLE_CELL_CHANGED when the user changes a cell.
  bool notifyCellChanges = false;

  int GetCurrentRow() const;
  int GetCurrentColumn() const;
  void SetCurrentCell(int row, int column);

  int RowCount() const;
  int ColumnCount() const;
  // A new empty row before row, then a redraw.
  void InsertRow(int row);
  void AppendRow();
  // n rows at the end in their order, then one redraw (also for 0).
  void AppendRows(int n);
  void DeleteRow(int row, bool redraw);
  void DeleteAllRows();
  // Every cell of the row emptied.
  void ClearRow(int row);
  void Redraw();

  void SetCellText(int row, int column, const std::string& text);
  // "%f" with trailing zeros and a trailing point removed; a value that
  // rounds to 0 shows "0", never "-0".
  void SetCellDouble(int row, int column, double value);
  void SetCellDoubleFormat(int row, int column, double value, const char* pattern);
  void SetCellInt(int row, int column, int32_t value);
  void SetCellBool(int row, int column, uint8_t value);
  // At most 99 characters of the cell's text.
  std::string GetCellText(int row, int column) const;
  // The cell's text as a number, a decimal comma read as the point; 0 for
  // a text that is not one (none is read in part).
  double GetCellDouble(int row, int column) const;
  int32_t GetCellInt(int row, int column) const;
  uint8_t GetCellBool(int row, int column) const;

  // The view's scroll positions and current cell, kept and put back.
  void SaveView();
  void RestoreView();

  // A key in the table: true when the table kept it (Enter with the flag).
  bool OnKeyDown(int virtualKey);
  // The column of the cell the last move left (-1 for none).
  int LeftColumn() const { return leftColumn_; }
  // The cell the user changed last ((-1, -1) for none).
  int ChangedRow() const { return changedRow_; }
  int ChangedColumn() const { return changedColumn_; }

 private:
  TevTableControl* table_ = nullptr;
  TevDialogWindow* window_ = nullptr;
  TevDialogHandler* owner_ = nullptr;
  int savedView_[4] = {0, 0, 0, 0};  // horizontal, vertical, column, row
  int leftColumn_ = -1;
  int changedRow_ = -1, changedColumn_ = -1;
};
