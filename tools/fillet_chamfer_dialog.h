#pragma once
// The one small dialog of the fillet and chamfer settings: the chamfer's
// two distances and the fillet radius, kept in the drawing-aid settings.
// The boxes take digits and the point (or the decimal comma) only, so no
// sign can be typed; an empty box is refused rather than read as 0.
#include "core/tev_dialog.h"
#include "controls/number_edit.h"

enum : int {
  TEV_DLG_FILLET_CHAMFER = 13650,
  TEV_IDC_CHAMFER_FIRST = 10000,
  TEV_IDC_CHAMFER_SECOND = 10010,
  TEV_IDC_FILLET_RADIUS = 10020,
};

class CTevFilletChamferSettingsDialog : public CTevDialog {
 public:
  explicit CTevFilletChamferSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  // Every box read first; the settings change only when all three read.
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevEdit boxes_[3];
};

// Shows the dialog modal over the main window; its result.
int TevRunFilletChamferSettings();
