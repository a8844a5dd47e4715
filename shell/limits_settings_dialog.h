#pragma once
// The drawing limits of a drawing window: the lower left and upper right
// corners, which OK makes the window's limits and shows. A lower left
// corner that is not below and left of the upper right one is refused
// with a message and the dialog stays open.
#include "core/tev_dialog.h"

constexpr int TEV_DLG_LIMITS = 10250;
enum : int {
  TEV_IDC_LIMITS_X1 = 25100,
  TEV_IDC_LIMITS_Y1 = 25101,
  TEV_IDC_LIMITS_X2 = 25102,
  TEV_IDC_LIMITS_Y2 = 25103,
};
constexpr int TEV_STR_LIMITS_ORDER = 29950;  // "Sol alt köşe, sağ üst köşenin solunda ve altında olmalı."

class CTevGraphWindow;

class CTevLimitsSettingsDialog : public CTevDialog {
 public:
  CTevLimitsSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window);

  void OnOK(TevDialogWindow& window) override;

 protected:
  void DoDataExchange(bool save) override;

 private:
  CTevGraphWindow& graph_;
};
