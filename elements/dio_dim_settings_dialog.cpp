/*
 * Shows the label settings of doors and windows and writes them back on OK. One table pairs each
 * number box with its setting and drives both filling and reading, so the two cannot drift apart.
 * OK reads every box before it stores the first value.
 */
#include "elements/dio_dim_settings_dialog.h"

#include <cstring>
#include <iterator>
#include <utility>

#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using DioLabelF = TevDioSettings;

constexpr const char* kDioLabelChars = TEV_CHARS_SIGNED;

// The row order is also the index into edits_ and into OnOK's values. LabelRadius holds the
// diameter, which drawing halves: 0.3 gives a circle of radius 0.15.
constexpr std::pair<int, size_t> kDioLabelBoxes[] = {
    {TEV_IDC_DIO_LABEL_DIAMETER, DioLabelF::LabelRadius},
    {TEV_IDC_DIO_LABEL_LENGTH1, DioLabelF::LabelLength1},
    {TEV_IDC_DIO_LABEL_LENGTH2, DioLabelF::LabelLength2},
    {TEV_IDC_DIO_LABEL_TEXT_HEIGHT, DioLabelF::LabelSize1},
    {TEV_IDC_DIO_LABEL_TEXT_DISTANCE, DioLabelF::LabelSize2},
    {TEV_IDC_DIO_LABEL_TEXT_GAP, DioLabelF::LabelTextVertical},
};
// The loops run over the arrays of six, not over this table, so a new row needs edits_ and values
// enlarged as well.
static_assert(std::size(kDioLabelBoxes) == 6);

}  // namespace

CTevDioDimSettingsDialog::CTevDioDimSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_DIO_LABEL_SETTINGS) {}

void CTevDioDimSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Dio();
  for (size_t i = 0; i < edits_.size(); ++i) {
    auto [id, field] = kDioLabelBoxes[i];
    edits_[i].SubclassWithCharSet(window, id, kDioLabelChars);
    SetItemDouble(id, s.Double(field));
  }
  font_.Attach(window, TEV_IDC_DIO_LABEL_FONT);
  font_.m_font = s.Font(DioLabelF::LabelFont);
  colour_.AttachToDlgItem(window, TEV_IDC_DIO_LABEL_COLOR);
  colour_.SetColor(s.Int(DioLabelF::LabelColor));
  bool farSide = s.Byte(DioLabelF::LabelDirection) != 0;
  window.SetCheck(TEV_IDC_DIO_LABEL_FAR_SIDE, farSide ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_DIO_LABEL_NEAR_SIDE, farSide ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
}

void CTevDioDimSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Dio();
  std::array<double, 6> values{};
  for (size_t i = 0; i < values.size(); ++i) {
    values[i] = s.Double(kDioLabelBoxes[i].second);
    GetItemDouble(kDioLabelBoxes[i].first, &values[i], false);
  }
  // Tested once, after all six boxes are read: a refusal returns before the first write and before
  // EndDialog.
  if (Refused()) return;
  for (size_t i = 0; i < values.size(); ++i) s.SetDouble(kDioLabelBoxes[i].second, values[i]);
  // Only the far side button is read; anything but checked stores 0, the near side.
  s.SetByte(DioLabelF::LabelDirection, window.CheckState(TEV_IDC_DIO_LABEL_FAR_SIDE) == TEV_BST_CHECKED ? 1 : 0);
  s.SetFont(DioLabelF::LabelFont, font_.m_font);
  int32_t colour = 0;
  colour_.GetColor(&colour);
  s.SetInt(DioLabelF::LabelColor, colour);
  window.EndDialog(TEV_IDOK);
}
