/*
 * Moves the four corner values of the picked print window between the print settings and the edit
 * fields. The select button ends the dialog with its own id as the result.
 */
#include "shell/pick_window_dialog.h"

#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

// In the order of the stored doubles, 8 bytes apart from PickedWindow on: index 2, the X2 field,
// belongs to offset 16.
constexpr int kCorners[4] = {TEV_IDC_PICK_X1, TEV_IDC_PICK_Y1, TEV_IDC_PICK_X2, TEV_IDC_PICK_Y2};

}  // namespace

CPickWindowDialog::CPickWindowDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_PICK_WINDOW) {}

void CPickWindowDialog::DoDataExchange(bool save) {
  TevByteView print = TevGS().Print();
  double corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = print.Double(TevPrintSettings::PickedWindow + 8 * i);
    if (!save) SetItemDouble(kCorners[i], corners[i]);
    // A refused corner stores none of them.
    else if (!GetItemDouble(kCorners[i], &corners[i], false)) return;
  }
  if (!save) return;
  for (int i = 0; i < 4; ++i) print.SetDouble(TevPrintSettings::PickedWindow + 8 * i, corners[i]);
}

void CPickWindowDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_PICK_SELECT && notification == TEV_BN_CLICKED) {
    window.EndDialog(TEV_IDC_PICK_SELECT);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}
