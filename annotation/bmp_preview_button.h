#pragma once
// The picture of the bitmap settings dialog on an owner-drawn button:
// fitted into the button with its proportions kept and centred, inside a
// one-pixel black frame; an empty frame when the file gives no picture.
#include <memory>
#include <string>

#include "core/dib.h"
#include "platform/dialog_window.h"

class CTevBmpPreviewButton : public TevOwnerDraw {
 public:
  CTevBmpPreviewButton() = default;
  ~CTevBmpPreviewButton() override;
  CTevBmpPreviewButton(const CTevBmpPreviewButton&) = delete;
  CTevBmpPreviewButton& operator=(const CTevBmpPreviewButton&) = delete;

  // Draws the control from now on.
  void Attach(TevDialogWindow& dialog, int controlId);
  // Takes the path and reads its picture (TevLoadBitmapPicture).
  void SetFile(const std::string& path);

  const std::string& File() const { return path_; }
  // The picture read, or null.
  const TEV_DIB* Picture() const { return picture_.get(); }
  // Why the file gave no picture (a TEV_DIB string number); 0 when it did
  // or when there is no path.
  int Failure() const { return failure_; }

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;

 private:
  TevDialogWindow* dialog_ = nullptr;
  int id_ = 0;
  std::string path_;
  std::unique_ptr<TEV_DIB> picture_;
  int failure_ = 0;
};
