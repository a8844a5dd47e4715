#pragma once
// The sky preview of the render settings: a disabled owner-drawn button
// that shows the sky picture fitted into it, keeping its proportions.
#include <memory>
#include <string>

#include "platform/dialog_window.h"

class TEV_DIB;

// Sky picture paths are kept to this many bytes with their NUL.
constexpr size_t TEV_SKY_PATH_BYTES = 260;

class CTevSkyPreviewButton final : public TevOwnerDraw {
 public:
  CTevSkyPreviewButton();
  ~CTevSkyPreviewButton() override;
  CTevSkyPreviewButton(const CTevSkyPreviewButton&) = delete;
  CTevSkyPreviewButton& operator=(const CTevSkyPreviewButton&) = delete;

  // Takes over the dialog's owner-drawn button.
  void Attach(TevDialogWindow& dialog, int controlId);
  // Drops the old picture, keeps the name and loads the file when it is
  // there and reads; repaints. A missing or unreadable file leaves the
  // preview empty.
  void SetPicture(const std::string& fileName);
  bool HasPicture() const { return picture_ != nullptr; }
  const std::string& FileName() const { return fileName_; }

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 private:
  std::unique_ptr<TEV_DIB> picture_;
  std::string fileName_;
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
};
