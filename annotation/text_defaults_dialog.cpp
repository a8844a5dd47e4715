/*
 * Lets the user edit the settings that new texts start from. OnInitDialog fills the controls from
 * the drawing aids settings, and OnOK reads them back, writing only when both numbers are
 * accepted. Nothing is handed back but whether OK closed the dialog; the values travel through the
 * general settings.
 */
#include "annotation/text_defaults_dialog.h"

#include "model/general_settings.h"
#include "model/program_settings.h"

CTevTextObjectEditDialog::CTevTextObjectEditDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_TEXT_DEFAULTS) {}

void CTevTextObjectEditDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView aids = TevGS().DrawingAids();
  colour_.AttachToDlgItem(window, TEV_IDC_TEXT_DEFAULT_COLOR);
  colour_.SetColor(aids.Int(TevDrawingAidsSettings::PrimitiveColor));
  font_.Attach(window, TEV_IDC_TEXT_DEFAULT_FONT);
  font_.m_font = aids.Font(TevDrawingAidsSettings::TextFont);
  spacing_.SubclassWithCharSet(window, TEV_IDC_TEXT_DEFAULT_SPACING, TEV_CHARS_UNSIGNED);
  height_.SubclassWithCharSet(window, TEV_IDC_TEXT_DEFAULT_HEIGHT, TEV_CHARS_UNSIGNED);
  SetItemDouble(TEV_IDC_TEXT_DEFAULT_SPACING, aids.Double(TevDrawingAidsSettings::LineSpacing));
  SetItemDouble(TEV_IDC_TEXT_DEFAULT_HEIGHT, aids.Double(TevDrawingAidsSettings::TextHeight));
}

void CTevTextObjectEditDialog::OnOK(TevDialogWindow& window) {
  TevByteView aids = TevGS().DrawingAids();
  double spacing = aids.Double(TevDrawingAidsSettings::LineSpacing);
  double height = aids.Double(TevDrawingAidsSettings::TextHeight);
  // Zero is taken (a text of no height); a negative is no size.
  GetItemDouble(TEV_IDC_TEXT_DEFAULT_SPACING, &spacing, false, TevSizeOrZeroRange());
  GetItemDouble(TEV_IDC_TEXT_DEFAULT_HEIGHT, &height, false, TevSizeOrZeroRange());
  // Asked once, after both boxes are read, so a bad entry in either keeps the dialog open. It has
  // to stay ahead of the first Set call, or a refused OK would leave the settings half written.
  if (Refused()) return;
  int32_t colour = 0;
  colour_.GetColor(&colour);
  aids.SetInt(TevDrawingAidsSettings::PrimitiveColor, colour);
  aids.SetFont(TevDrawingAidsSettings::TextFont, font_.m_font);
  aids.SetDouble(TevDrawingAidsSettings::LineSpacing, spacing);
  aids.SetDouble(TevDrawingAidsSettings::TextHeight, height);
  window.EndDialog(TEV_IDOK);
}

// Only the parent is used. Editing one particular text therefore takes a caller that copies its
// values into the settings before and out of them after a true result.
bool TevRunTextDefaultsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevTextObjectEditDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
