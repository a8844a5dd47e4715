#pragma once
// The OpenGL options of the 3D settings (template 13660): the display
// (wireframe, hidden lines, solid), flat or smooth shading, the texture
// filter, fast camera moves, the largest texture side as a power of two
// and the near and far distances. It edits the live record; a changed
// largest texture side empties the texture cache, since the textures kept
// were made square at the old size.
#include <array>

#include "controls/number_edit.h"
#include "core/tev_dialog.h"

constexpr int TEV_DLG_OPENGL_SETTINGS = 13660;
enum : int {
  TEV_IDC_GL_FILTER_NONE = 10000,
  TEV_IDC_GL_FILTER_NEAREST = 10010,
  TEV_IDC_GL_FILTER_LINEAR = 10020,
  TEV_IDC_GL_FLAT = 10030,
  TEV_IDC_GL_SMOOTH = 10040,
  TEV_IDC_GL_EXPONENT = 10050,
  TEV_IDC_GL_TEXTURE_SIZE = 10060,
  TEV_IDC_GL_FAST_CAMERA = 10100,
  TEV_IDC_GL_NEAR = 10110,
  TEV_IDC_GL_FAR = 10120,
  TEV_IDC_GL_WIREFRAME = 10130,
  TEV_IDC_GL_HIDDEN_LINES = 10140,
  TEV_IDC_GL_SOLID = 10150,
};

class CTevOpenglSettingsDialog : public CTevDialog {
 public:
  explicit CTevOpenglSettingsDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

 private:
  // "= %d x %d pixels" with 2^e, e the box's value held within 3 to 12.
  void ShowTextureSize();

  std::array<CTevEdit, 3> edits_;
};
