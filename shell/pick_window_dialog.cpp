#include "shell/pick_window_dialog.h"

#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

constexpr int kCorners[4] = {TEV_IDC_PICK_X1, TEV_IDC_PICK_Y1, TEV_IDC_PICK_X2, TEV_IDC_PICK_Y2};

}  // namespace

CPickWindowDialog::CPickWindowDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_PICK_WINDOW) {}

void CPickWindowDialog::DoDataExchange(bool save) {
  TevByteView print = TevGS().Print();
  for (int i = 0; i < 4; ++i) {
    size_t offset = TevPrintSettings::PickedWindow + 8 * i;
    double value = print.Double(offset);
    if (!save) {
      SetItemDouble(kCorners[i], value);
      continue;
    }
    GetItemDouble(kCorners[i], &value, false);
    print.SetDouble(offset, value);
  }
}

void CPickWindowDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_PICK_SELECT && notification == TEV_BN_CLICKED) {
    window.EndDialog(TEV_IDC_PICK_SELECT);
    return;
  }
  CTevDialog::OnCommand(window, id, notification);
}
