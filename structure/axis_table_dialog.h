#pragma once
// The declaration table of a story's axes: name, kind and the two points
// in metres. Typing an x into a vertical axis's row, or a y into a
// horizontal one's, writes it into both of its points, so the axis stays
// upright or level.
#include "structure/declaration_dialog.h"

// The columns of the layout "TURAXTAB".
enum : int {
  TEV_AXTAB_NAME,  // "ADI"
  TEV_AXTAB_KIND,  // "TİPİ": 1 horizontal, 2 vertical, 3 rising, 4 falling
  TEV_AXTAB_X1,
  TEV_AXTAB_Y1,
  TEV_AXTAB_X2,
  TEV_AXTAB_Y2,
};

class CTevAxisTable : public CTevDeclarationTable {
 public:
  CTevAxisTable(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;
  // The axes' crossings carry the story's nodes.
  void RowsStored() override;

 private:
  void OnCellChanged();

  uint8_t busy_ = 0;  // the table writes its own cells
};
