/*
 * Shows the OpenGL part of the 3D settings and writes it back on OK. One table ties each radio
 * group to its setting, and filling, clicking and saving all loop over it. While the dialog is
 * open only the controls change; OnOK reads the numbers first and stores nothing if one is
 * refused.
 */
#include "output/opengl_settings_dialog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/texture_cache.h"

namespace {

using F = TevSettings3D;

// A radio group: its buttons by the stored value 0, 1, 2.
struct GlRadioGroup {
  size_t field;
  std::array<int, 3> buttons;
  // Slots of buttons in use; the loops stop here, so the 0 filling up the shading row is never
  // taken for a control.
  int count;
};
// A button's place in its row is the value stored, so smooth shading is 1; reordering a row would
// change what saved settings mean.
constexpr GlRadioGroup kGlRadioGroups[] = {
    {F::GlDisplay, {TEV_IDC_GL_WIREFRAME, TEV_IDC_GL_HIDDEN_LINES, TEV_IDC_GL_SOLID}, 3},
    {F::GlShading, {TEV_IDC_GL_FLAT, TEV_IDC_GL_SMOOTH, 0}, 2},
    {F::GlTextureMapping, {TEV_IDC_GL_FILTER_NONE, TEV_IDC_GL_FILTER_NEAREST, TEV_IDC_GL_FILTER_LINEAR}, 3},
};

// Sides from 8 to 4096 pixels.
int GlExponentWithin(int exponent) { return std::clamp(exponent, 3, 12); }

}  // namespace

CTevOpenglSettingsDialog::CTevOpenglSettingsDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_OPENGL_SETTINGS) {}

void CTevOpenglSettingsDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView s = TevGS().View3D();
  edits_[0].SubclassWithCharSet(window, TEV_IDC_GL_EXPONENT, TEV_CHARS_WHOLE);
  edits_[1].SubclassWithCharSet(window, TEV_IDC_GL_NEAR, TEV_CHARS_UNSIGNED);
  edits_[2].SubclassWithCharSet(window, TEV_IDC_GL_FAR, TEV_CHARS_UNSIGNED);
  window.SetItemText(TEV_IDC_GL_EXPONENT, std::to_string(s.Int(F::GlMaxTextureExponent)));
  SetItemDouble(TEV_IDC_GL_NEAR, s.Double(F::GlNear));
  SetItemDouble(TEV_IDC_GL_FAR, s.Double(F::GlFar));
  for (const GlRadioGroup& group : kGlRadioGroups) {
    int value = s.Int(group.field);
    // A stored value outside the group checks no button, and OnOK then leaves that setting as it
    // was.
    for (int i = 0; i < group.count; ++i) window.SetCheck(group.buttons[i], i == value ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  }
  window.SetCheck(TEV_IDC_GL_FAST_CAMERA, s.Int(F::GlFastCamera) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  ShowTextureSize();
}

void CTevOpenglSettingsDialog::ShowTextureSize() {
  TevDialogWindow* window = Window();
  if (!window) return;
  // Empty text reads as 0 and is held to 3, showing 8 x 8; 11 shows 2048 x 2048.
  int exponent = std::atoi(window->ItemText(TEV_IDC_GL_EXPONENT).c_str());
  int side = 1 << GlExponentWithin(exponent);
  char text[64];
  std::snprintf(text, sizeof text, "= %d x %d pixels", side, side);
  window->SetItemText(TEV_IDC_GL_TEXTURE_SIZE, text);
}

void CTevOpenglSettingsDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (id == TEV_IDC_GL_EXPONENT && notification == TEV_EN_CHANGE) ShowTextureSize();
  // One choice a group: the button clicked clears the others.
  for (const GlRadioGroup& group : kGlRadioGroups)
    for (int i = 0; i < group.count; ++i)
      if (group.buttons[i] == id && window.CheckState(id) == TEV_BST_CHECKED)
        for (int j = 0; j < group.count; ++j)
          if (j != i) window.SetCheck(group.buttons[j], TEV_BST_UNCHECKED);
  CTevDialog::OnCommand(window, id, notification);
}

void CTevOpenglSettingsDialog::OnOK(TevDialogWindow& window) {
  TevByteView s = TevGS().View3D();
  BeginReading();
  double nearPlane = s.Double(F::GlNear), farPlane = s.Double(F::GlFar);
  int32_t exponent = s.Int(F::GlMaxTextureExponent);
  // Distances from the eye: a zero keeps the distance, a negative is none.
  GetItemDouble(TEV_IDC_GL_NEAR, &nearPlane, true, TevSizeRange());
  GetItemDouble(TEV_IDC_GL_FAR, &farPlane, true, TevSizeRange());
  GetItemInt(TEV_IDC_GL_EXPONENT, &exponent);
  // Has to come before the first write to the settings, which are live.
  if (Refused()) return;
  for (const GlRadioGroup& group : kGlRadioGroups)
    for (int i = 0; i < group.count; ++i)
      if (window.CheckState(group.buttons[i]) == TEV_BST_CHECKED) s.SetInt(group.field, i);
  s.SetInt(F::GlFastCamera, window.CheckState(TEV_IDC_GL_FAST_CAMERA) == TEV_BST_CHECKED ? 1 : 0);
  // Far must be at least three times near, or both are replaced: 1 and 3 stay, 1 and 2 become 0.02
  // and 200.
  if (nearPlane * 3 > farPlane) farPlane = 200, nearPlane = 0.02;
  s.SetDouble(F::GlNear, nearPlane);
  s.SetDouble(F::GlFar, farPlane);
  // Held within range before comparing, so typing 20 with 12 stored counts as no change and the
  // cache is kept.
  exponent = GlExponentWithin(exponent);
  if (exponent != s.Int(F::GlMaxTextureExponent)) {
    s.SetInt(F::GlMaxTextureExponent, exponent);
    TevClearTextureCache();
  }
  window.EndDialog(TEV_IDOK);
}
