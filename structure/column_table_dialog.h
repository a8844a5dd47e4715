#pragma once
// The declaration table of a story's columns: sizes and offsets in
// centimetres, the axes of the column's node, the four directions a size
// change grows to, the elevations in metres and the free top. Typing a new
// size moves the offset as the column grows: by the whole change towards
// the one side enabled (left, or top), by half with both.
#include <vector>

#include "structure/declaration_dialog.h"

// The columns of the layout "TURCLTAB".
enum : int {
  TEV_CLTAB_NAME,       // "ADI"
  TEV_CLTAB_X_SIZE,     // "X BOY"
  TEV_CLTAB_Y_SIZE,     // "Y BOY"
  TEV_CLTAB_AXIS1,      // "Aks 1"
  TEV_CLTAB_AXIS2,      // "Aks 2"
  TEV_CLTAB_X_OFFSET,   // "X Kaç"
  TEV_CLTAB_Y_OFFSET,   // "Y Kaç"
  TEV_CLTAB_TOP,        // "ÜST": COL_PY_ENABLED
  TEV_CLTAB_BOTTOM,     // "ALT": COL_NY_ENABLED
  TEV_CLTAB_LEFT,       // "SOL": COL_NX_ENABLED
  TEV_CLTAB_RIGHT,      // "SAĞ": COL_PX_ENABLED
  TEV_CLTAB_ELEVATION,  // "Kot"
  TEV_CLTAB_TOP_ELEVATION,  // "Üst Kot"
  TEV_CLTAB_TOP_FREE,   // "DNS": UPPER_NODE_FREE
};

class CTevColumnTable : public CTevDeclarationTable {
 public:
  CTevColumnTable(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;

 protected:
  bool Holds(const TEV_ENTITY& entity) const override;
  void FillRow(int row, TEV_ENTITY& entity) override;
  void StoreRow(int row, TEV_ENTITY& entity) override;

 private:
  // The offset follows a size typed in the row.
  void OnSizeChanged(int row, int sizeColumn);

  // Per row, the X and Y sizes as last seen in the grid, in centimetres.
  std::vector<double> xSizes_, ySizes_;
};
