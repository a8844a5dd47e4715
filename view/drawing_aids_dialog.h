#pragma once
// The drawing aids of a drawing window: ortho, lock to grid, axis border,
// contour lines, the grid and its spacings, and the node marks. OK sets
// them in the window and stores them as the defaults that new windows
// take; a zero or unreadable spacing keeps the one before.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_DRAWING_AIDS = 10150;
enum : int {
  TEV_IDC_AIDS_ORTHO = 25101,
  TEV_IDC_AIDS_SHOW_NODES = 25102,
  TEV_IDC_AIDS_AXIS_BORDER = 25103,
  TEV_IDC_AIDS_CONTOURS = 25104,
  TEV_IDC_AIDS_GRID = 25105,
  TEV_IDC_AIDS_GRID_X = 25106,
  TEV_IDC_AIDS_GRID_Y = 25107,
  TEV_IDC_AIDS_LOCK_TO_GRID = 25109,
};

class CTevGraphWindow;

class CTevDrawingAidsDialog : public CTevDialog {
 public:
  CTevDrawingAidsDialog(TevWindowHandle parent, CTevGraphWindow& window);

  void OnOK(TevDialogWindow& window) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  CTevGraphWindow& graph_;
};
