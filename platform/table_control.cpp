/*
 * Keeps a table's cells as text in memory and converts between that text and 32-bit values by
 * column kind. Setters write cells of other kinds than text through TevCellTextOf, so these hold
 * the column's own spelling. TypeCell adds the checks for typed input, then stores through
 * SetCellText and calls changed_, which the setters do not. Access by row and column is guarded by
 * Inside, so a position outside the table is ignored or reads as empty or 0.
 */
#include "platform/table_control.h"

#include <algorithm>
#include <charconv>

#include "platform/key_state.h"

namespace {

// The text cut after that many UTF-8 characters.
std::string FirstChars(const std::string& text, int chars) {
  // Bytes of the form 10xxxxxx continue a character and are taken along with its first byte, so
  // the cut does not split one: "ğa" cut to 1 keeps both bytes of "ğ".
  size_t i = 0;
  for (int n = 0; i < text.size() && n < chars; ++n) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text.substr(0, i);
}

}  // namespace

std::string TevCellTextOf(const TevTableColumn& column, int32_t value) {
  switch (column.kind) {
    case TevCellKind::kChoice:
      if (value >= 0 && value < static_cast<int32_t>(column.choices.size())) return column.choices[value];
      // An index without a choice is kept as its number, so with three choices 7 becomes "7"
      // rather than being lost.
      return std::to_string(value);
    case TevCellKind::kCheck:
      if (column.flagTexts.size() == 2) return column.flagTexts[value ? 0 : 1];
      return value ? "1" : "0";
    default: return std::to_string(value);
  }
}

int32_t TevCellValueOf(const TevTableColumn& column, const std::string& text) {
  if (column.kind == TevCellKind::kCheck && column.flagTexts.size() == 2) {
    if (text == column.flagTexts[0]) return 1;
    if (text == column.flagTexts[1]) return 0;
  }
  if (column.kind == TevCellKind::kChoice) {
    auto found = std::find(column.choices.begin(), column.choices.end(), text);
    if (found != column.choices.end()) return static_cast<int32_t>(found - column.choices.begin());
  }
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string::npos) return 0;
  int32_t value = 0;
  const char* first = text.data() + start;
  // from_chars takes a minus sign but no plus, so the plus is stepped over.
  if (*first == '+') ++first;
  auto result = std::from_chars(first, text.data() + text.size(), value);
  // Text that is no number, or overflows, counts as 0. Characters after the digits are ignored:
  // "12 cm" gives 12.
  if (result.ec != std::errc()) return 0;
  return column.kind == TevCellKind::kCheck ? (value != 0) : value;
}

bool TevCellAccepts(const TevTableColumn& column, const std::string& typed) {
  // INT32_MIN means the column has no minimum, and then any text passes. Otherwise the whole text
  // must be a number, blanks around it aside: with minimum 1, " +5 " passes while "0", "5x" and an
  // empty text fail.
  if (column.kind != TevCellKind::kNumber || column.minimum == INT32_MIN) return true;
  size_t start = typed.find_first_not_of(" \t");
  size_t end = typed.find_last_not_of(" \t");
  if (start == std::string::npos) return false;
  const char* first = typed.data() + start;
  const char* last = typed.data() + end + 1;
  if (*first == '+') ++first;
  int32_t value = 0;
  auto result = std::from_chars(first, last, value);
  return result.ec == std::errc() && result.ptr == last && value >= column.minimum;
}

void TevMemoryTableControl::SetColumns(const std::vector<TevTableColumn>& columns) {
  columns_ = columns;
  // Each row must have one cell per column, since Inside checks the column against the column
  // count and not the row's own size.
  for (auto& row : rows_) row.resize(columns_.size());
}

bool TevMemoryTableControl::Inside(int row, int column) const {
  return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
}

void TevMemoryTableControl::InsertRow(int row) {
  row = std::clamp(row, 0, RowCount());
  std::vector<std::string> cells(columns_.size());
  for (size_t c = 0; c < columns_.size(); ++c)
    if (columns_[c].kind != TevCellKind::kText) cells[c] = TevCellTextOf(columns_[c], 0);
  rows_.insert(rows_.begin() + row, std::move(cells));
  // The first row put into a table without a current cell makes its first cell current, without
  // calling moved_.
  if (row_ < 0 && ColumnCount() > 0) row_ = 0, column_ = 0;
}

void TevMemoryTableControl::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  rows_.erase(rows_.begin() + row);
  // Keeps the current row inside the table: with three rows and row 2 current, deleting one leaves
  // row 1 current.
  if (rows_.empty()) row_ = column_ = -1;
  else row_ = std::min(row_, RowCount() - 1);
}

void TevMemoryTableControl::SetCurrentCell(int row, int column) {
  if (!Inside(row, column)) return;
  int leftRow = row_, leftColumn = column_;
  row_ = row;
  column_ = column;
  // Called after the move with the cell that was left, so the handler already finds the new cell
  // as the current one.
  if (moved_ && (row != leftRow || column != leftColumn)) moved_(leftRow, leftColumn);
}

std::string TevMemoryTableControl::CellText(int row, int column) const {
  return Inside(row, column) ? rows_[row][column] : std::string();
}

void TevMemoryTableControl::SetCellText(int row, int column, const std::string& text) {
  if (!Inside(row, column)) return;
  const TevTableColumn& def = columns_[column];
  if (def.kind == TevCellKind::kText) {
    rows_[row][column] = def.maxChars > 0 ? FirstChars(text, def.maxChars) : text;
  } else {
    // Going through the value normalizes the text: in a number column "+007" is stored as "7" and
    // "abc" as "0".
    rows_[row][column] = TevCellTextOf(def, TevCellValueOf(def, text));
  }
}

int32_t TevMemoryTableControl::CellValue(int row, int column) const {
  return Inside(row, column) ? TevCellValueOf(columns_[column], rows_[row][column]) : 0;
}

void TevMemoryTableControl::SetCellValue(int row, int column, int32_t value) {
  if (Inside(row, column)) rows_[row][column] = TevCellTextOf(columns_[column], value);
}

bool TevMemoryTableControl::TypeCell(int row, int column, const std::string& text) {
  if (!Inside(row, column)) return false;
  const TevTableColumn& def = columns_[column];
  if (def.readOnly || !TevCellAccepts(def, text)) return false;
  // SetCellText limits text columns only, so this cut applies maxChars to the other kinds: typed
  // "12345" with a limit of 3 is stored as 123.
  SetCellText(row, column, def.maxChars > 0 ? FirstChars(text, def.maxChars) : text);
  if (changed_) changed_(row, column);
  return true;
}

void TevMemoryTableControl::ScrollPosition(int* horizontal, int* vertical) const {
  *horizontal = scrollH_;
  *vertical = scrollV_;
}

void TevMemoryTableControl::SetScrollPosition(int horizontal, int vertical) {
  scrollH_ = horizontal;
  scrollV_ = vertical;
}

bool TevMemoryTableControl::PressKey(int virtualKey) {
  // The key handler comes first and can keep a key from moving the cell by returning true. Arrow
  // keys still return false after moving, and at the table's edge SetCurrentCell ignores the step.
  if (keys_ && keys_(virtualKey)) return true;
  if (row_ < 0) return false;
  switch (virtualKey) {
    case TEV_VK_DOWN: SetCurrentCell(row_ + 1, column_); break;
    case TEV_VK_UP: SetCurrentCell(row_ - 1, column_); break;
    case TEV_VK_RIGHT: SetCurrentCell(row_, column_ + 1); break;
    case TEV_VK_LEFT: SetCurrentCell(row_, column_ - 1); break;
    default: break;
  }
  return false;
}
