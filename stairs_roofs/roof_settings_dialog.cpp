/*
 * Edits the settings for new roofs and their gutters. OnInitDialog loads the controls from the
 * live settings; OnOK gathers them into a copy and replaces the live block only once the number
 * boxes are accepted. Number boxes go through the table, the other controls through their own
 * calls.
 */
#include "stairs_roofs/roof_settings_dialog.h"

#include <cstring>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "stairs_roofs/roof_dialog_boxes.h"

namespace {

using RoofF = TevRoofSettings;

// The gutter's depth box fills GutterHeight and its width box GutterThickness, so ids and fields
// pair up by this table and not by name. The five rows match the five elements of edits_.
constexpr TevRoofDialogBox kRoofBoxes[] = {
    {TEV_IDC_ROOF_ELEVATION, RoofF::Elevation, TEV_CHARS_SIGNED, false},
    {TEV_IDC_ROOF_THICKNESS, RoofF::ThicknessCm, TEV_CHARS_UNSIGNED, true, TEV_ROOF_CM_RANGE},
    {TEV_IDC_ROOF_GUTTER_DEPTH, RoofF::GutterHeight, TEV_CHARS_UNSIGNED, true, TEV_ROOF_CM_RANGE},
    {TEV_IDC_ROOF_GUTTER_WIDTH, RoofF::GutterThickness, TEV_CHARS_UNSIGNED, true, TEV_ROOF_CM_RANGE},
    {TEV_IDC_ROOF_OVERHANG, RoofF::EaveOverhang, TEV_CHARS_SIGNED, false},
};

}  // namespace

CTevRoofSettingsDialog::CTevRoofSettingsDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_ROOF_SETTINGS) {}

void CTevRoofSettingsDialog::DoDataExchange(bool save) { DdxCheckByte(save, TEV_IDC_ROOF_HAS_GUTTER, &gutter_); }

void CTevRoofSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().Roof();
  // Set ahead of the base call, so that an exchange made there shows the stored gutter state.
  gutter_ = s.Byte(RoofF::HasGutter);
  CTevDialog::OnInitDialog(window);
  TevShowRoofDialogBoxes(*this, window, edits_, kRoofBoxes, s);
  colour_.AttachToDlgItem(window, TEV_IDC_ROOF_COLOR);
  colour_.SetColor(s.Int(RoofF::Color));
  gutterColour_.AttachToDlgItem(window, TEV_IDC_ROOF_GUTTER_COLOR);
  gutterColour_.SetColor(s.Int(RoofF::GutterColor));
  texture_.Attach(window, TEV_IDC_ROOF_TEXTURE);
  texture_.SetTexture(s.Text(RoofF::Texture, RoofF::TextureSize));
  gutterTexture_.Attach(window, TEV_IDC_ROOF_GUTTER_TEXTURE);
  gutterTexture_.SetTexture(s.Text(RoofF::GutterTexture, RoofF::GutterTextureSize));
}

void CTevRoofSettingsDialog::OnOK(TevDialogWindow& window) {
  // Read into a copy first: a refused box leaves the settings as they were.
  TevRoofSettings edited;
  TevByteView s = TevGS().Roof();
  std::memcpy(edited.Data(), s.Data(), TevRoofSettings::kSize);
  TevByteView e = edited.View();
  if (!TevReadRoofDialogBoxes(*this, kRoofBoxes, e)) return;
  int32_t colour = 0;
  colour_.GetColor(&colour);
  e.SetInt(RoofF::Color, colour);
  // The variable is reused, so the roof's colour has to be in the copy before this call.
  gutterColour_.GetColor(&colour);
  e.SetInt(RoofF::GutterColor, colour);
  e.SetText(RoofF::Texture, RoofF::TextureSize, texture_.GetTexture());
  e.SetText(RoofF::GutterTexture, RoofF::GutterTextureSize, gutterTexture_.GetTexture());
  // Refreshes gutter_ from its check box before the byte is stored.
  DoDataExchange(true);
  e.SetByte(RoofF::HasGutter, gutter_);
  // The one write to the live settings, placed after the last step that can refuse.
  std::memcpy(s.Data(), edited.Data(), TevRoofSettings::kSize);
  window.EndDialog(TEV_IDOK);
}

bool TevRunRoofSettingsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevRoofSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
