/*
 * Lists the axes of a story in an editable grid and writes the edited names and points back to
 * them. The base table runs the dialog and calls in here to choose the entities, fill a row, store
 * a row and finish after storing, when the axes are relinked. Cell changes are caught on the way
 * to the base class, so that a level or upright axis keeps its shared coordinate. The busy_ flag
 * marks the table's own writes, which must not be handled as typing.
 */
#include "structure/axis_table_dialog.h"

#include "model/structural_kind.h"
#include "structure/axis_entity.h"
#include "view/graph_window.h"

namespace {

// The two codes of the kind column whose points share a coordinate. Rising and falling axes, 3 and
// 4, have none to keep equal.
enum : int { kAxisLevel = 1, kAxisUpright = 2 };

}  // namespace

CTevAxisTable::CTevAxisTable(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDeclarationTable(parent, window, TEV_DLG_AXIS_TABLE, 3300) {}

bool CTevAxisTable::Holds(const TEV_ENTITY& entity) const {
  return dynamic_cast<const TEV_AXIS_ENTITY*>(&entity) != nullptr;
}

void CTevAxisTable::OnInitDialog(TevDialogWindow& window) {
  // Cells written while the base class sets up the table are not the user's edits, so
  // OnCellChanged is held off until the end.
  busy_ = 1;
  CTevDeclarationTable::OnInitDialog(window);
  table_.notifyCellChanges = true;
  busy_ = 0;
}

void CTevAxisTable::FillRow(int row, TEV_ENTITY& axis) {
  table_.SetCellText(row, TEV_AXTAB_NAME, axis.entityId.str());
  table_.SetCellInt(row, TEV_AXTAB_KIND, TevAxisKind(axis));
  table_.SetCellDouble(row, TEV_AXTAB_X1, axis.X[0]);
  table_.SetCellDouble(row, TEV_AXTAB_Y1, axis.Y[0]);
  table_.SetCellDouble(row, TEV_AXTAB_X2, axis.X[1]);
  table_.SetCellDouble(row, TEV_AXTAB_Y2, axis.Y[1]);
}

void CTevAxisTable::StoreRow(int row, TEV_ENTITY& axis) {
  StoreName(row, TEV_AXTAB_NAME, axis);
  axis.SetPointXY(0, ReadDecimal(row, TEV_AXTAB_X1, axis.X[0]), ReadDecimal(row, TEV_AXTAB_Y1, axis.Y[0]));
  axis.SetPointXY(1, ReadDecimal(row, TEV_AXTAB_X2, axis.X[1]), ReadDecimal(row, TEV_AXTAB_Y2, axis.Y[1]));
}

void CTevAxisTable::RowsStored() { TevRelinkAxes(graph_.Drawing()); }

void CTevAxisTable::OnCommand(TevDialogWindow& window, int id, int notification) {
  // The notification is used up here and does not reach the base class.
  if (id == TEV_IDC_DECLARATION_GRID && notification == TEV_TABLE_CELL_CHANGED) {
    OnCellChanged();
    return;
  }
  CTevDeclarationTable::OnCommand(window, id, notification);
}

// Copies a typed coordinate into both points when the row's kind demands it. In an upright row,
// typing 3.5 into the second x writes 3.5 into both x cells; its y cells, and rows of the other
// kinds, are left as typed.
void CTevAxisTable::OnCellChanged() {
  if (busy_) return;
  const int row = table_.ChangedRow(), column = table_.ChangedColumn();
  const int kind = table_.GetCellInt(row, TEV_AXTAB_KIND);
  int first, second;
  if (kind == kAxisUpright && (column == TEV_AXTAB_X1 || column == TEV_AXTAB_X2)) {
    first = TEV_AXTAB_X1, second = TEV_AXTAB_X2;
  } else if (kind == kAxisLevel && (column == TEV_AXTAB_Y1 || column == TEV_AXTAB_Y2)) {
    first = TEV_AXTAB_Y1, second = TEV_AXTAB_Y2;
  } else {
    return;
  }
  // Writing the cells can report a change again; without the flag the method would call itself.
  busy_ = 1;
  // The text is copied rather than a number, so both cells show exactly what was typed.
  const std::string value = table_.GetCellText(row, column);
  table_.SetCellText(row, first, value);
  table_.SetCellText(row, second, value);
  busy_ = 0;
}
