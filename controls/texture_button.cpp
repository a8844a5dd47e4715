/*
 * Shows a named texture tiled on a button and lets a click choose another. SetTexture turns a name
 * into a loaded picture, DrawItem tiles it, and a press followed by a release on the button runs
 * the selection dialog, whose result goes back through SetTexture.
 */
#include "controls/texture_button.h"

#include "controls/control_runs.h"
#include "controls/texture_select_dialog.h"
#include "core/control_drawing.h"
#include "core/dib.h"
#include "core/file_utils.h"
#include "core/native_path.h"
#include "core/program_directory.h"
#include "core/utf8_text.h"

std::string TevTexturePath(const std::string& name) {
  return TevProgramDirectory() + "\\TEXTURES\\" + name;
}

// Both are defined here, where TEV_DIB is a complete type, because the header only declares it and
// the unique_ptr member must be able to delete it.
CTevTextureButton::CTevTextureButton() = default;
CTevTextureButton::~CTevTextureButton() = default;

void CTevTextureButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog;
  id_ = controlId;
  dialog.SetItemDrawer(controlId, this);
}

void CTevTextureButton::Repaint() {
  // Before Attach there is no dialog, so a texture can be set early and is drawn later.
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevTextureButton::SetTexture(const std::string& name) {
  name_ = name.substr(0, TevUtf8PrefixBytes(name, TEV_TEXTURE_NAME_CHARS));
  // The old picture goes first: if the new file is absent or fails to load, Name() has the new
  // name while GetTexture() gives an empty text.
  picture_.reset();
  std::string path = TevResolvePath(TevTexturePath(name_));
  // An empty name would give the path of the folder itself.
  if (!name_.empty() && TevFileExists(path)) {
    auto loaded = std::make_unique<TEV_DIB>(path);
    if (!loaded->Failed()) picture_ = std::move(loaded);
  }
  Repaint();
}

void CTevTextureButton::Clear() {
  name_.clear();
  picture_.reset();
  Repaint();
}

bool CTevTextureButton::HasPicture() const { return picture_ != nullptr; }

int CTevTextureButton::PictureWidth() const { return picture_ ? picture_->Width() : 0; }

int CTevTextureButton::PictureHeight() const { return picture_ ? picture_->Height() : 0; }

std::string CTevTextureButton::GetTexture() const { return HasPicture() ? name_ : std::string(); }

void CTevTextureButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool) {
  TevClipToClient(canvas, client);
  TevDrawFrame3D(canvas, client, selected, true);
  TevRect inside{client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
  if (picture_ && !inside.Empty()) {
    // Tiles are clipped to the inside, so they can't cover the one-pixel frame.
    canvas.SetClipRect(inside);
    picture_->TileDraw(canvas, inside.left, inside.top, inside.Width(), inside.Height());
  }
  canvas.ResetClip();
}

void CTevTextureButton::OnLButtonDown(TevDialogWindow&, const TevMouse&) { pressed_ = true; }

void CTevTextureButton::OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) {
  // A release counts only after a press on this button, and the press is used up even when the
  // click is then ignored.
  if (!pressed_) return;
  pressed_ = false;
  if (!clickable_ || !TevPointInItem(dialog, id_, mouse)) return;
  CTevTextureSelectDlg select(dialog.Handle(), name_);
  if (TevRunOverDialog(dialog, select) == TEV_IDOK) SetTexture(select.CurrentName());
  dialog.RedrawItem(id_);
}
