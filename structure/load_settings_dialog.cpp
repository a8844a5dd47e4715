/*
 * Shows the load settings in a modal dialog and writes them back on OK. One table pairs each
 * number box with its place in the settings, and filling, reading and storing all walk it. Both
 * handlers reach the settings through a view, so the caller passes none in.
 */
#include "structure/load_settings_dialog.h"

#include <iterator>
#include <utility>

#include "model/general_settings.h"
#include "structure/load_entity.h"

namespace {

// A row's index is also the index into edits_, so the rows must not outnumber that array's 4
// elements.
constexpr std::pair<int, size_t> kLoadValues[] = {
    {TEV_IDC_LOAD_POINT_G, TevLoadSettings::PointG},
    {TEV_IDC_LOAD_POINT_Q, TevLoadSettings::PointQ},
    {TEV_IDC_LOAD_LINE_G, TevLoadSettings::LineG},
    {TEV_IDC_LOAD_LINE_Q, TevLoadSettings::LineQ},
};

}  // namespace

CTevLoadSettingsDialog::CTevLoadSettingsDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_LOAD_SETTINGS) {}

void CTevLoadSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevLoadSettingsView();
  colour_.AttachToDlgItem(window, TEV_IDC_LOAD_COLOR);
  colour_.SetColor(s.Int(TevLoadSettings::Color));
  for (size_t i = 0; i < std::size(kLoadValues); ++i) {
    edits_[i].SubclassWithCharSet(window, kLoadValues[i].first, TEV_CHARS_UNSIGNED);
    SetItemDouble(kLoadValues[i].first, s.Double(kLoadValues[i].second));
  }
}

void CTevLoadSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevLoadSettingsView();
  double values[std::size(kLoadValues)];
  for (size_t i = 0; i < std::size(kLoadValues); ++i) {
    values[i] = s.Double(kLoadValues[i].second);
    GetItemDouble(kLoadValues[i].first, &values[i], false);
  }
  // Leaves before the first write and without EndDialog, so the dialog stays open and no box is
  // stored without the others.
  if (Refused()) return;
  for (size_t i = 0; i < std::size(kLoadValues); ++i) s.SetDouble(kLoadValues[i].second, values[i]);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(TevLoadSettings::Color, colour);
  window.EndDialog(TEV_IDOK);
}

bool TevRunLoadSettingsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevLoadSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
