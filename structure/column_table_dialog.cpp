/*
 * Fills one grid row per column of the drawing and writes the rows back to the columns, on top of
 * the filling and storing loops of CTevDeclarationTable. While the grid is open, a size typed by
 * the user also moves the offset cell of the same row; xSizes_ and ySizes_ remember the last size
 * per row so that the change can be worked out. The columns themselves are written only in
 * StoreRow.
 */
#include "structure/column_table_dialog.h"

#include <string>

#include "model/drawing.h"
#include "model/node.h"
#include "structure/column_entity.h"
#include "view/graph_window.h"

namespace {

// A handle of zero, or one for which the drawing returns no entity, gives an empty cell.
std::string ColumnTableName(const TevDrawing& drawing, int32_t handle) {
  const TEV_ENTITY* entity = handle ? drawing.GetEntityById(handle) : nullptr;
  return entity ? entity->entityId.str() : std::string();
}

}  // namespace

CTevColumnTable::CTevColumnTable(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDeclarationTable(parent, window, TEV_DLG_COLUMN_TABLE, 3320) {}

bool CTevColumnTable::Holds(const TEV_ENTITY& entity) const {
  return dynamic_cast<const TEV_COLUMN_ENTITY*>(&entity) != nullptr;
}

void CTevColumnTable::OnInitDialog(TevDialogWindow& window) {
  // Cleared before the base call, because that call runs FillRow, which appends one entry per row.
  xSizes_.clear();
  ySizes_.clear();
  CTevDeclarationTable::OnInitDialog(window);
  table_.notifyCellChanges = true;
}

void CTevColumnTable::FillRow(int row, TEV_ENTITY& entity) {
  auto& column = static_cast<TEV_COLUMN_ENTITY&>(entity);
  table_.SetCellText(row, TEV_CLTAB_NAME, column.entityId.str());
  ShowWholeCentimetres(row, TEV_CLTAB_X_SIZE, column.xLength);
  ShowWholeCentimetres(row, TEV_CLTAB_Y_SIZE, column.yLength);
  if (const TEV_NODE* node = column.GetNode(0)) {
    int32_t first = node->firstDefining, second = node->secondDefining;
    if (column.axis == 1) std::swap(first, second);
    table_.SetCellText(row, TEV_CLTAB_AXIS1, ColumnTableName(graph_.Drawing(), first));
    table_.SetCellText(row, TEV_CLTAB_AXIS2, ColumnTableName(graph_.Drawing(), second));
  }
  ShowCentimetres(row, TEV_CLTAB_X_OFFSET, column.deltaX);
  ShowCentimetres(row, TEV_CLTAB_Y_OFFSET, column.deltaY);
  table_.SetCellBool(row, TEV_CLTAB_TOP, (column.optionFlags & TEV_OPT_COL_PY_ENABLED) != 0);
  table_.SetCellBool(row, TEV_CLTAB_BOTTOM, (column.optionFlags & TEV_OPT_COL_NY_ENABLED) != 0);
  table_.SetCellBool(row, TEV_CLTAB_LEFT, (column.optionFlags & TEV_OPT_COL_NX_ENABLED) != 0);
  table_.SetCellBool(row, TEV_CLTAB_RIGHT, (column.optionFlags & TEV_OPT_COL_PX_ENABLED) != 0);
  table_.SetCellDouble(row, TEV_CLTAB_ELEVATION, column.elevation);
  table_.SetCellDouble(row, TEV_CLTAB_TOP_ELEVATION, column.upperElevation);
  table_.SetCellBool(row, TEV_CLTAB_TOP_FREE, (column.optionFlags & TEV_OPT_UPPER_NODE_FREE) != 0);
  // Read back from the cell, not from xLength: for 0.145 the cell shows 15, and later changes are
  // counted from that 15.
  xSizes_.push_back(table_.GetCellInt(row, TEV_CLTAB_X_SIZE));
  ySizes_.push_back(table_.GetCellInt(row, TEV_CLTAB_Y_SIZE));
}

void CTevColumnTable::StoreRow(int row, TEV_ENTITY& entity) {
  auto& column = static_cast<TEV_COLUMN_ENTITY&>(entity);
  StoreName(row, TEV_CLTAB_NAME, column);
  // The old length goes in so that an untouched cell keeps it: 0.145 shown as 15 stays 0.145, not
  // 0.15.
  column.xLength = ReadWholeCentimetres(row, TEV_CLTAB_X_SIZE, column.xLength);
  column.yLength = ReadWholeCentimetres(row, TEV_CLTAB_Y_SIZE, column.yLength);
  column.deltaX = ReadCentimetres(row, TEV_CLTAB_X_OFFSET, column.deltaX);
  column.deltaY = ReadCentimetres(row, TEV_CLTAB_Y_OFFSET, column.deltaY);
  StoreFlag(row, TEV_CLTAB_TOP, column, TEV_OPT_COL_PY_ENABLED);
  StoreFlag(row, TEV_CLTAB_BOTTOM, column, TEV_OPT_COL_NY_ENABLED);
  StoreFlag(row, TEV_CLTAB_LEFT, column, TEV_OPT_COL_NX_ENABLED);
  StoreFlag(row, TEV_CLTAB_RIGHT, column, TEV_OPT_COL_PX_ENABLED);
  column.elevation = ReadDecimal(row, TEV_CLTAB_ELEVATION, column.elevation);
  column.upperElevation = ReadDecimal(row, TEV_CLTAB_TOP_ELEVATION, column.upperElevation);
  StoreFlag(row, TEV_CLTAB_TOP_FREE, column, TEV_OPT_UPPER_NODE_FREE);
}

void CTevColumnTable::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_DECLARATION_GRID && notification == TEV_TABLE_CELL_CHANGED) {
    // FillRow's own cell writes are no typing and must not move offsets.
    if (!filling_) OnSizeChanged(table_.ChangedRow(), table_.ChangedColumn());
    return;
  }
  CTevDeclarationTable::OnCommand(window, id, notification);
}

// From 30 to 45 with both sides enabled the offset gains 7.5, with only left or top 15, and
// otherwise nothing. Changes in other cells, the offset cell included, end at the check of
// sizeColumn.
void CTevColumnTable::OnSizeChanged(int row, int sizeColumn) {
  if (row < 0 || static_cast<size_t>(row) >= xSizes_.size()) return;
  const bool x = sizeColumn == TEV_CLTAB_X_SIZE;
  if (!x && sizeColumn != TEV_CLTAB_Y_SIZE) return;
  double& remembered = x ? xSizes_[row] : ySizes_[row];
  const double size = table_.GetCellInt(row, sizeColumn);
  const double change = size - remembered;
  // Updated before the early returns, so a change made while the side is disabled is not added
  // later.
  remembered = size;
  if (change == 0) return;
  const bool towards = table_.GetCellBool(row, x ? TEV_CLTAB_LEFT : TEV_CLTAB_TOP) != 0;
  const bool away = table_.GetCellBool(row, x ? TEV_CLTAB_RIGHT : TEV_CLTAB_BOTTOM) != 0;
  if (!towards) return;
  const int offset = x ? TEV_CLTAB_X_OFFSET : TEV_CLTAB_Y_OFFSET;
  table_.SetCellDouble(row, offset, table_.GetCellDouble(row, offset) + (away ? change * 0.5 : change));
}
