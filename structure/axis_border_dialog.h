#pragma once
// The four margins by which the axis border stands out from the building
// contour of one drawing window. A change is one edit step of the drawing's
// state, which rebuilds the stretched axes so they follow the new border at
// once, and whose undo gives back margins, border and axes exactly; OK with
// the margins as they were records nothing.
#include <array>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"

class CTevGraphWindow;

constexpr int TEV_DLG_AXIS_BORDER = 10010;
enum : int {
  TEV_IDC_AXIS_BORDER_PICTURE = 12302,
  TEV_IDC_AXIS_BORDER_LEFT = 26100,
  TEV_IDC_AXIS_BORDER_RIGHT = 26200,
  TEV_IDC_AXIS_BORDER_TOP = 26300,
  TEV_IDC_AXIS_BORDER_BOTTOM = 26400,
};
// The picture of control 12302: the contour inside the border with the four margins.
constexpr int TEV_PICTURE_AXIS_BORDER = TEV_IDC_AXIS_BORDER_PICTURE + 1000;

class CTevAxisBorderSettingsDialog : public CTevDialog {
 public:
  CTevAxisBorderSettingsDialog(TevWindowHandle parent, CTevGraphWindow& window);

  void OnInitDialog(TevDialogWindow& window) override;
  // A box that holds no number refuses OK and nothing changes.
  void OnOK(TevDialogWindow& window) override;

 private:
  CTevGraphWindow& graph_;
  std::array<CTevEdit, 4> edits_;
};

// Command 1059: the dialog over the window's margins.
void TevEditAxisBorder(CTevGraphWindow& window);
