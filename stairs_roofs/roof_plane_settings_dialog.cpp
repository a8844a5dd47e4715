/*
 * Shows the roof plane settings in a dialog and writes them back on OK. The table drives the
 * number boxes, while colour, texture and the reference line check are moved one by one. OnOK
 * works on a copy of the settings and copies it back whole at the end.
 */
#include "stairs_roofs/roof_plane_settings_dialog.h"

#include <cstring>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "stairs_roofs/roof_dialog_boxes.h"

namespace {

using PlaneF = TevRoofPlaneSettings;

// The header's edits_ has three elements, one for each row, so a new row needs a larger array.
constexpr TevRoofDialogBox kPlaneBoxes[] = {
    {TEV_IDC_ROOF_PLANE_ELEVATION, PlaneF::Elevation, TEV_CHARS_SIGNED, false},
    {TEV_IDC_ROOF_PLANE_THICKNESS, PlaneF::ThicknessCm, TEV_CHARS_UNSIGNED, true, TEV_ROOF_CM_RANGE},
    {TEV_IDC_ROOF_PLANE_ANGLE, PlaneF::SlopeAngle, TEV_CHARS_SIGNED, false},
};

}  // namespace

CTevRoofPlaneSettingsDialog::CTevRoofPlaneSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_ROOF_PLANE_SETTINGS) {}

void CTevRoofPlaneSettingsDialog::DoDataExchange(bool save) {
  DdxCheckByte(save, TEV_IDC_ROOF_PLANE_SHOW_REFERENCE, &showReference_);
}

void CTevRoofPlaneSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  TevByteView s = TevGS().RoofPlane();
  // Read before the base call, so that an exchange made there finds the stored value.
  showReference_ = s.Byte(PlaneF::ReferenceLineShown);
  CTevDialog::OnInitDialog(window);
  TevShowRoofDialogBoxes(*this, window, edits_, kPlaneBoxes, s);
  colour_.AttachToDlgItem(window, TEV_IDC_ROOF_PLANE_COLOR);
  colour_.SetColor(s.Int(PlaneF::Color));
  texture_.Attach(window, TEV_IDC_ROOF_PLANE_TEXTURE);
  texture_.SetTexture(s.Text(PlaneF::Texture, PlaneF::TextureSize));
}

void CTevRoofPlaneSettingsDialog::OnOK(TevDialogWindow& window) {
  TevRoofPlaneSettings edited;
  TevByteView s = TevGS().RoofPlane();
  std::memcpy(edited.Data(), s.Data(), TevRoofPlaneSettings::kSize);
  TevByteView e = edited.View();
  // Leaves the dialog open, with only the copy touched.
  if (!TevReadRoofDialogBoxes(*this, kPlaneBoxes, e)) return;
  int32_t colour = 0;
  colour_.GetColor(&colour);
  e.SetInt(PlaneF::Color, colour);
  e.SetText(PlaneF::Texture, PlaneF::TextureSize, texture_.GetTexture());
  // Brings the check box into showReference_; without it the next line would store the value from
  // opening.
  DoDataExchange(true);
  e.SetByte(PlaneF::ReferenceLineShown, showReference_);
  std::memcpy(s.Data(), edited.Data(), TevRoofPlaneSettings::kSize);
  window.EndDialog(TEV_IDOK);
}

bool TevRunRoofPlaneSettingsDialog(TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
  CTevRoofPlaneSettingsDialog dialog(parent);
  return dialog.RunModal() == TEV_IDOK;
}
