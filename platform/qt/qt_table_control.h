#pragma once
// A table of cells on the desktop: a QTableWidget with the columns of its
// layout. Text and number cells are edited as text, choice cells show
// their choice and are edited in a drop-down list, check cells are check
// boxes, or their two texts chosen from a drop-down list; read-only
// columns take no edit.
#include <QTableWidget>
#include <string>

#include "platform/table_control.h"

class TevQtTableWidget;

class TevQtTableControl final : public TevTableControl {
 public:
  TevQtTableControl(QWidget* parent, std::string layoutName);

  QTableWidget* Widget() const;

  std::string LayoutName() const override { return layout_; }
  void SetColumns(const std::vector<TevTableColumn>& columns) override;
  int ColumnCount() const override;
  int RowCount() const override;
  void InsertRow(int row) override;
  void DeleteRow(int row) override;
  int CurrentRow() const override;
  int CurrentColumn() const override;
  void SetCurrentCell(int row, int column) override;
  std::string CellText(int row, int column) const override;
  void SetCellText(int row, int column, const std::string& text) override;
  int32_t CellValue(int row, int column) const override;
  void SetCellValue(int row, int column, int32_t value) override;
  void Redraw() override;
  void ScrollPosition(int* horizontal, int* vertical) const override;
  void SetScrollPosition(int horizontal, int vertical) override;
  void SetKeyHandler(KeyHandler handler) override;
  void SetCurrentCellHandler(CellHandler handler) override;
  void SetCellChangedHandler(CellHandler handler) override;

 private:
  // Holds off the changed handler while the program writes cells.
  struct Writing {
    explicit Writing(TevQtTableControl& table) : table_(table), was_(table.writing_) { table.writing_ = true; }
    ~Writing() { table_.writing_ = was_; }
    TevQtTableControl& table_;
    bool was_;
  };

  QTableWidgetItem* Cell(int row, int column) const;
  void FillRow(int row);

  TevQtTableWidget* table_;
  std::string layout_;
  std::vector<TevTableColumn> columns_;
  CellHandler moved_;
  CellHandler changed_;
  bool writing_ = false;
};
