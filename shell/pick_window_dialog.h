#pragma once
// The two corners of the print window, kept in the printing settings; or
// "<< Seç", which ends the dialog with its own number so that the caller
// lets the user pick the window with the mouse, storing nothing.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_PICK_WINDOW = 10300;
enum : int {
  TEV_IDC_PICK_X1 = 25102,
  TEV_IDC_PICK_Y1 = 25103,
  TEV_IDC_PICK_X2 = 25104,
  TEV_IDC_PICK_Y2 = 25105,
  TEV_IDC_PICK_SELECT = 25106,
};

class CPickWindowDialog : public CTevDialog {
 public:
  explicit CPickWindowDialog(TevWindowHandle parent);
  void OnCommand(TevDialogWindow& window, int id, int notification) override;

 protected:
  void DoDataExchange(bool save) override;
};
