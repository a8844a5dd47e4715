/*
 * Shows the three fillet and chamfer lengths from the drawing-aid settings and writes them back on
 * OK. One table ties each edit box to its settings field, and both loading and storing walk it.
 */
#include "tools/fillet_chamfer_dialog.h"

#include <cstddef>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"

namespace {

using F = TevDrawingAidsSettings;

// The row number is also the index into boxes_, which the class declares with three elements, so
// another row needs a larger array there.
constexpr struct {
  int id;
  size_t field;
} kFilletChamferBoxes[] = {
    {TEV_IDC_CHAMFER_FIRST, F::ChamferDistance1},
    {TEV_IDC_CHAMFER_SECOND, F::ChamferDistance2},
    {TEV_IDC_FILLET_RADIUS, F::FilletRadius},
};

}  // namespace

CTevFilletChamferSettingsDialog::CTevFilletChamferSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_FILLET_CHAMFER) {}

void CTevFilletChamferSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView settings = TevGS().DrawingAids();
  for (size_t i = 0; i < std::size(kFilletChamferBoxes); ++i) {
    boxes_[i].SubclassWithCharSet(window, kFilletChamferBoxes[i].id, TEV_CHARS_UNSIGNED);
    SetItemDouble(kFilletChamferBoxes[i].id, settings.Double(kFilletChamferBoxes[i].field));
  }
}

// A refused box returns before EndDialog, so the dialog stays open and no setting has changed,
// even if the boxes before it read well.
void CTevFilletChamferSettingsDialog::OnOK(TevDialogWindow& window) {
  double values[std::size(kFilletChamferBoxes)] = {};
  TevByteView settings = TevGS().DrawingAids();
  for (size_t i = 0; i < std::size(kFilletChamferBoxes); ++i) {
    values[i] = settings.Double(kFilletChamferBoxes[i].field);
    // An empty box is no value: refused, not taken as 0. A sign pasted
    // past the filter is no distance either; zero is a sharp corner.
    if (!GetItemDoubleGiven(kFilletChamferBoxes[i].id, &values[i], TevSizeOrZeroRange())) return;
  }
  for (size_t i = 0; i < std::size(kFilletChamferBoxes); ++i) settings.SetDouble(kFilletChamferBoxes[i].field, values[i]);
  window.EndDialog(TEV_IDOK);
}

int TevRunFilletChamferSettings() {
  CTevFilletChamferSettingsDialog dialog(TevUI().MainWindow());
  return dialog.RunModal();
}
