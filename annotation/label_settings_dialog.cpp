/*
 * Shows the current label settings in the dialog's controls and writes them back when OK is
 * accepted. While the dialog is open the edits live only in the controls, and OnInitDialog and
 * OnOK each fetch the settings anew. OnOK checks the height before its first write, so a refused
 * height leaves every setting as it was and the dialog's own OK handling is not reached.
 */
#include "annotation/label_settings_dialog.h"

#include "controls/radio_group.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using LabelF = TevLabelSettings;

// The right-hand numbers are the stored end mark values, so they must match the TEV_LABEL_MARK_
// constants: control 107 stands for 3, the filled arrow.
constexpr TevRadio kEndMarks[] = {{TEV_IDC_LABEL_MARK_CROSS, 1},
                                  {TEV_IDC_LABEL_MARK_CROSS + 1, 2},
                                  {TEV_IDC_LABEL_MARK_CROSS + 2, 3},
                                  {TEV_IDC_LABEL_MARK_CROSS + 3, 4}};

}  // namespace

CTevLabelSettingsDialog::CTevLabelSettingsDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_LABEL_SETTINGS) {}

void CTevLabelSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().Label();
  lineColour_.AttachToDlgItem(window, TEV_IDC_LABEL_LINE_COLOR);
  lineColour_.SetColor(s.Int(LabelF::DrawingColor));
  textColour_.AttachToDlgItem(window, TEV_IDC_LABEL_TEXT_COLOR);
  textColour_.SetColor(s.Int(LabelF::TextColor));
  font_.Attach(window, TEV_IDC_LABEL_FONT);
  font_.m_font = s.Font(LabelF::TextFont);
  height_.SubclassWithCharSet(window, TEV_IDC_LABEL_TEXT_HEIGHT, TEV_CHARS_UNSIGNED);
  SetItemDouble(TEV_IDC_LABEL_TEXT_HEIGHT, s.Double(LabelF::TextHeight));
  TevShowRadio(window, kEndMarks, s.Int(LabelF::LineEnd));
}

void CTevLabelSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  // A click on an end mark button ends here; other commands go on to the base dialog.
  if (notification == TEV_BN_CLICKED && TevCheckRadioAlone(window, kEndMarks, id)) return;
  CTevDialog::OnCommand(window, id, notification);
}

void CTevLabelSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().Label();
  // A height typed as zero keeps the one stored, without a word.
  double height = s.Double(LabelF::TextHeight);
  BeginReading();
  GetItemDouble(TEV_IDC_LABEL_TEXT_HEIGHT, &height, true, TevSizeRange());
  if (Refused()) return;
  s.SetDouble(LabelF::TextHeight, height);
  // One variable carries both colours in turn, so each must be stored before the next is fetched.
  int32_t colour = 0;
  lineColour_.GetColor(&colour);
  s.SetInt(LabelF::DrawingColor, colour);
  textColour_.GetColor(&colour);
  s.SetInt(LabelF::TextColor, colour);
  s.SetFont(LabelF::TextFont, font_.m_font);
  s.SetInt(LabelF::LineEnd, TevReadRadio(window, kEndMarks, s.Int(LabelF::LineEnd)));
  CTevDialog::OnOK(window);
}

bool TevRunLabelSettingsDialog(TevWindowHandle parent) {
  CTevLabelSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
