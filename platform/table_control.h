#pragma once
// A table of cells in a dialog (a grid control of a template: class
// "HGrid", its text naming the layout of its columns). Plain C++: the
// desktop shows it with a Qt table widget (platform/qt/qt_table_control.h),
// tests and headless dialogs keep it in memory (TevMemoryTableControl).
// Rows and columns count from 0 and are always given as (row, column).
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum class TevCellKind {
  kText,    // free text of at most maxChars characters
  kNumber,  // a 32-bit integer
  kChoice,  // an index into the column's choices
  kCheck,   // 0 or 1
};

struct TevTableColumn {
  std::string title;
  int width = 60;    // pixels
  int maxChars = 0;  // text cells: 0 for no limit
  TevCellKind kind = TevCellKind::kText;
  std::vector<std::string> choices;  // choice cells
  // Check cells shown as texts instead of a box: the set one, then the
  // clear one ("+", "-"); empty for a box.
  std::vector<std::string> flagTexts;
  // Shown for reading only: the user edits nothing in it.
  bool readOnly = false;
  // Number cells: a typed text that is no whole number of at least this
  // is refused and the cell keeps its value (0 or text in a size cell).
  int32_t minimum = INT32_MIN;
  bool operator==(const TevTableColumn&) const = default;
};

// What the user typed into a number cell with a minimum: false when the
// cell refuses it.
bool TevCellAccepts(const TevTableColumn& column, const std::string& typed);

class TevTableControl {
 public:
  virtual ~TevTableControl() = default;

  // The layout name the template gave the control.
  virtual std::string LayoutName() const = 0;
  virtual void SetColumns(const std::vector<TevTableColumn>& columns) = 0;
  virtual int ColumnCount() const = 0;
  virtual int RowCount() const = 0;
  // A new empty row before row (RowCount() appends).
  virtual void InsertRow(int row) = 0;
  virtual void DeleteRow(int row) = 0;

  // The current cell; (-1, -1) when there is none.
  virtual int CurrentRow() const = 0;
  virtual int CurrentColumn() const = 0;
  // Makes the cell current and scrolls it into view.
  virtual void SetCurrentCell(int row, int column) = 0;

  // Every cell has a text; number, choice and check cells a value too
  // (the text of a number cell is its value; a choice cell shows its
  // choice). Cells outside the table read empty and 0 and take nothing.
  virtual std::string CellText(int row, int column) const = 0;
  virtual void SetCellText(int row, int column, const std::string& text) = 0;
  virtual int32_t CellValue(int row, int column) const = 0;
  virtual void SetCellValue(int row, int column, int32_t value) = 0;

  virtual void Redraw() = 0;
  // The two scroll positions of the view.
  virtual void ScrollPosition(int* horizontal, int* vertical) const = 0;
  virtual void SetScrollPosition(int horizontal, int vertical) = 0;

  // Keys pressed in the table come here first (virtual-key codes); true
  // keeps a key from the control's own handling.
  using KeyHandler = std::function<bool(int virtualKey)>;
  virtual void SetKeyHandler(KeyHandler handler) = 0;
  // The current cell moved to another cell; the handler hears the cell it
  // left ((-1, -1) for none).
  using CellHandler = std::function<void(int leftRow, int leftColumn)>;
  virtual void SetCurrentCellHandler(CellHandler handler) = 0;
  // The user changed the cell's value (a typed text taken over, a flag
  // switched); the program's own writes are not told.
  virtual void SetCellChangedHandler(CellHandler handler) = 0;
};

// The cells kept in memory, with the value rules of the desktop's table.
class TevMemoryTableControl : public TevTableControl {
 public:
  explicit TevMemoryTableControl(std::string layoutName = "") : layout_(std::move(layoutName)) {}

  std::string LayoutName() const override { return layout_; }
  void SetColumns(const std::vector<TevTableColumn>& columns) override;
  const std::vector<TevTableColumn>& Columns() const { return columns_; }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  int RowCount() const override { return static_cast<int>(rows_.size()); }
  void InsertRow(int row) override;
  void DeleteRow(int row) override;
  int CurrentRow() const override { return row_; }
  int CurrentColumn() const override { return column_; }
  void SetCurrentCell(int row, int column) override;
  std::string CellText(int row, int column) const override;
  void SetCellText(int row, int column, const std::string& text) override;
  int32_t CellValue(int row, int column) const override;
  void SetCellValue(int row, int column, int32_t value) override;
  void Redraw() override { ++redraws_; }
  void ScrollPosition(int* horizontal, int* vertical) const override;
  void SetScrollPosition(int horizontal, int vertical) override;
  void SetKeyHandler(KeyHandler handler) override { keys_ = std::move(handler); }
  void SetCurrentCellHandler(CellHandler handler) override { moved_ = std::move(handler); }
  void SetCellChangedHandler(CellHandler handler) override { changed_ = std::move(handler); }

  // A text typed into the cell as a user would and taken over: nothing in
  // a read-only column, a number cell's minimum kept, text cells cut to
  // their length; the owner hears the change. False when refused.
  bool TypeCell(int row, int column, const std::string& text);
  // A key pressed in the table as a user would: the handler first, then
  // the control's own moves (arrows). Returns whether the handler kept it.
  bool PressKey(int virtualKey);
  int Redraws() const { return redraws_; }

 private:
  bool Inside(int row, int column) const;

  std::string layout_;
  std::vector<TevTableColumn> columns_;
  std::vector<std::vector<std::string>> rows_;  // texts; values as their decimal text
  int row_ = -1, column_ = -1;
  int scrollH_ = 0, scrollV_ = 0;
  int redraws_ = 0;
  KeyHandler keys_;
  CellHandler moved_;
  CellHandler changed_;
};

// The text a cell of that column shows for a value, and the value its
// text holds (texts that are not numbers give 0).
std::string TevCellTextOf(const TevTableColumn& column, int32_t value);
int32_t TevCellValueOf(const TevTableColumn& column, const std::string& text);
