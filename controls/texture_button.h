#pragma once
// The texture button of the settings dialogs: an owner-drawn button that
// shows a texture (a BMP picture of the TEXTURES folder, named by its file
// name) tiled over its face. A click opens the texture selection, whose
// choice becomes the button's texture.
#include <memory>
#include <string>

#include "platform/dialog_window.h"

class TEV_DIB;

// Texture names are kept to this many bytes.
constexpr size_t TEV_TEXTURE_NAME_CHARS = 14;

// The path of a texture picture: the program directory, "\TEXTURES\" and
// the name.
std::string TevTexturePath(const std::string& name);

class CTevTextureButton : public TevOwnerDraw {
 public:
  CTevTextureButton();
  ~CTevTextureButton() override;
  CTevTextureButton(const CTevTextureButton&) = delete;
  CTevTextureButton& operator=(const CTevTextureButton&) = delete;

  // Takes over the dialog's owner-drawn button.
  void Attach(TevDialogWindow& dialog, int controlId);
  // Keeps the name (cut to 14 bytes) and loads its picture when the file
  // is there; repaints.
  void SetTexture(const std::string& name);
  // No name and no picture; repaints.
  void Clear();
  // The name while its picture is loaded, else the empty text.
  std::string GetTexture() const;
  const std::string& Name() const { return name_; }
  bool HasPicture() const;
  // The picture's size in pixels; 0 without one.
  int PictureWidth() const;
  int PictureHeight() const;
  // 0: a click does nothing (the selection dialog's own buttons).
  void SetClickable(bool clickable) { clickable_ = clickable; }

  // The picture tiled over the face inside a raised frame.
  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  // A release after a press opens the texture selection for the button's
  // name, its dialog disabled meanwhile; OK takes the chosen name.
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override;

 private:
  void Repaint();

  std::unique_ptr<TEV_DIB> picture_;
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  std::string name_;
  bool clickable_ = true;
  bool pressed_ = false;
};
