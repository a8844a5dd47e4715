/*
 * Shows one settings record, light or camera, in a modal dialog and writes it back on OK. A table
 * ties each number box to its record field, its permitted characters and the kinds that use it;
 * filling, enabling and reading all follow that table. OnOK reads into local values first and
 * touches the record after the readings are accepted, so a refused entry leaves it whole.
 */
#include "scene/light_source_settings_dialog.h"

#include <string>

#include "core/messages.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "scene/light_source_entity.h"

namespace {

using S = TevLightSettings;

constexpr int TEV_STR_POINT_LIGHT_TITLE = 21550;     // "Noktasal Işık Kaynağı Ayarları"
constexpr int TEV_STR_DIRECTED_LIGHT_TITLE = 21560;  // "Yönlendirilmiş Işık Kaynağı Ayarları"
constexpr int TEV_STR_SPOT_LIGHT_TITLE = 21570;      // "Spot Işık Kaynağı Ayarları"

// The number boxes: control, record field, the characters it takes and
// the kinds that use it (bit k for kind k).
struct LightBox {
  int id;
  size_t field;
  const char* chars;
  unsigned kinds;
};
constexpr unsigned kAllLights = 1u << 1 | 1u << 2 | 1u << 3;
constexpr unsigned kCamera = 1u << 4;
// The row index is also the index into edits_, whose last slot serves the number box: seven rows
// and eight slots. A new row needs a larger edits_ array.
constexpr LightBox kLightBoxes[] = {
    {TEV_IDC_LIGHT_INTENSITY, S::Intensity, TEV_CHARS_UNSIGNED, kAllLights},
    {TEV_IDC_LIGHT_ATTENUATION, S::Attenuation, TEV_CHARS_UNSIGNED, 1u << 2 | 1u << 3},
    {TEV_IDC_LIGHT_CONE, S::SpotAperture, TEV_CHARS_SIGNED, 1u << 3},
    {TEV_IDC_LIGHT_DIRECTION, S::Direction, TEV_CHARS_SIGNED, 1u << 2 | 1u << 3 | kCamera},
    {TEV_IDC_LIGHT_HEIGHT, S::Height, TEV_CHARS_SIGNED, kAllLights | kCamera},
    {TEV_IDC_LIGHT_UPWARD, S::UpwardAngle, TEV_CHARS_SIGNED, 1u << 2 | 1u << 3 | kCamera},
    {TEV_IDC_LIGHT_ROLL, S::RollAngle, TEV_CHARS_SIGNED, kCamera},
};
constexpr unsigned kNumberKinds = kAllLights | kCamera;
constexpr unsigned kDaytimeKinds = kAllLights;
constexpr unsigned kLightColourKinds = kAllLights;

// The controls the camera's template holds only for the lights.
constexpr int kLightOnlyControls[] = {TEV_IDC_LIGHT_COLOR, TEV_IDC_LIGHT_DAYTIME, TEV_IDC_LIGHT_CONE,
                                      TEV_IDC_LIGHT_ATTENUATION, TEV_IDC_LIGHT_INTENSITY};

// Point, directed and spot lights share one record, so a height or intensity stored for one of
// them is also what the others start from.
TevByteView RecordOf(int32_t kind) { return kind == TEV_LIGHT_CAMERA ? TevGS().Camera() : TevGS().Light(); }

}  // namespace

CTevLightSourceSettingsDialog::CTevLightSourceSettingsDialog(TevWindowHandle parent, int32_t kind)
    : CTevDialog(parent, kind == TEV_LIGHT_CAMERA ? TEV_DLG_CAMERA_SETTINGS : TEV_DLG_LIGHT_SETTINGS), kind_(kind) {}

bool CTevLightSourceSettingsDialog::Used(int id) const {
  // The kind as a single bit: a spot is 1 << 3 = 8, which meets kAllLights (2 + 4 + 8 = 14), while
  // a camera is 16 and does not.
  unsigned bit = 1u << kind_;
  for (const LightBox& box : kLightBoxes)
    if (box.id == id) return box.kinds & bit;
  if (id == TEV_IDC_LIGHT_NUMBER) return kNumberKinds & bit;
  if (id == TEV_IDC_LIGHT_DAYTIME) return kDaytimeKinds & bit;
  if (id == TEV_IDC_LIGHT_COLOR) return kLightColourKinds & bit;
  return true;  // the drawing and text colours
}

void CTevLightSourceSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = RecordOf(kind_);
  for (size_t i = 0; i < std::size(kLightBoxes); ++i) {
    const LightBox& box = kLightBoxes[i];
    // The light and camera templates do not hold the same controls; a row without a control is
    // skipped and its edit stays unattached.
    if (!window.HasItem(box.id)) continue;
    edits_[i].SubclassWithCharSet(window, box.id, box.chars);
    bool used = Used(box.id);
    window.EnableItem(box.id, used);
    // A box the kind does not use stays disabled and unfilled, so a value belonging to another
    // kind is not shown as if it applied.
    if (used) SetItemDouble(box.id, s.Double(box.field));
  }
  edits_[std::size(kLightBoxes)].SubclassWithCharSet(window, TEV_IDC_LIGHT_NUMBER, TEV_CHARS_WHOLE);
  window.SetItemText(TEV_IDC_LIGHT_NUMBER, std::to_string(s.Int(S::NextNumber)));
  textColour_.AttachToDlgItem(window, TEV_IDC_LIGHT_TEXT_COLOR);
  textColour_.SetColor(s.Int(S::TextColor));
  drawingColour_.AttachToDlgItem(window, TEV_IDC_LIGHT_DRAWING_COLOR);
  drawingColour_.SetColor(s.Int(S::DrawingColor));
  if (window.HasItem(TEV_IDC_LIGHT_COLOR)) {
    lightColour_.AttachToDlgItem(window, TEV_IDC_LIGHT_COLOR);
    lightColour_.SetColor(s.Int(S::LightColor));
  }
  uint8_t daytime = s.Byte(S::ActiveInDaytime);
  // The first argument gives the direction: false fills the check box from the byte, true in OnOK
  // reads it back.
  if (window.HasItem(TEV_IDC_LIGHT_DAYTIME)) DdxCheckByte(false, TEV_IDC_LIGHT_DAYTIME, &daytime);
  if (kind_ == TEV_LIGHT_CAMERA) {
    for (int id : kLightOnlyControls)
      if (window.HasItem(id)) window.ShowItem(id, false), window.EnableItem(id, false);
    // The camera is finished here; what follows enables light controls and picks a title from the
    // light kinds.
    return;
  }
  window.ShowItem(TEV_IDC_LIGHT_ROLL, false);
  window.EnableItem(TEV_IDC_LIGHT_COLOR, true);
  window.EnableItem(TEV_IDC_LIGHT_DAYTIME, true);
  static constexpr int kTitles[] = {TEV_STR_POINT_LIGHT_TITLE, TEV_STR_DIRECTED_LIGHT_TITLE,
                                    TEV_STR_SPOT_LIGHT_TITLE};
  std::string title;
  // Titles are indexed by kind - 1, so a spot (3) takes entry 2. The range test keeps other kinds
  // out of the array.
  if (kind_ >= TEV_LIGHT_POINT && kind_ <= TEV_LIGHT_SPOT) window.SetTitle(TevLoadStringId(title, kTitles[kind_ - 1]));
}

void CTevLightSourceSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = RecordOf(kind_);
  double values[std::size(kLightBoxes)];
  for (size_t i = 0; i < std::size(kLightBoxes); ++i) {
    // Starting from the record's value gives every entry a defined content, including those whose
    // box is not read.
    values[i] = s.Double(kLightBoxes[i].field);
    if (Used(kLightBoxes[i].id)) GetItemDouble(kLightBoxes[i].id, &values[i], false);
  }
  int32_t number = s.Int(S::NextNumber);
  GetItemInt(TEV_IDC_LIGHT_NUMBER, &number);
  // Nothing has been written up to this point. A refusal returns with the dialog still open and
  // the record unchanged.
  if (Refused()) return;
  int32_t colour = 0;
  textColour_.GetColor(&colour);
  s.SetInt(S::TextColor, colour);
  drawingColour_.GetColor(&colour);
  s.SetInt(S::DrawingColor, colour);
  // The camera's colour and daytime controls for light were hidden at the start, so neither is
  // read for it.
  if (kind_ != TEV_LIGHT_CAMERA) {
    lightColour_.GetColor(&colour);
    s.SetInt(S::LightColor, colour);
  }
  // The limit on the upward angle works per box: 95 is left out while the other values are still
  // stored, and exactly 90 or -90 is accepted.
  for (size_t i = 0; i < std::size(kLightBoxes); ++i) {
    if (!Used(kLightBoxes[i].id)) continue;
    // An upward angle past the vertical is passed over: the record keeps
    // its own.
    if (kLightBoxes[i].field == S::UpwardAngle && (values[i] > 90 || values[i] < -90)) continue;
    s.SetDouble(kLightBoxes[i].field, values[i]);
  }
  s.SetInt(S::NextNumber, number);
  if (kind_ != TEV_LIGHT_CAMERA) {
    uint8_t daytime = s.Byte(S::ActiveInDaytime);
    DdxCheckByte(true, TEV_IDC_LIGHT_DAYTIME, &daytime);
    s.SetByte(S::ActiveInDaytime, daytime);
  }
  window.EndDialog(TEV_IDOK);
}

bool TevRunLightSourceSettingsDialog(TevWindowHandle parent, int32_t kind) {
  CTevLightSourceSettingsDialog dialog(parent, kind);
  // Any other ending counts as not accepted, and LightObjectEdit then reports no edit.
  return dialog.RunModal() == TEV_IDOK;
}
