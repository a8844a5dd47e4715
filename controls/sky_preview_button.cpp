/*
 * Loads a sky picture from disk and paints it fitted into an owner-drawn button, over the button
 * face colour.
 */
#include "controls/sky_preview_button.h"

#include "core/control_drawing.h"
#include "core/dib.h"
#include "core/file_utils.h"
#include "platform/system_colors.h"

// Both are defined here because the unique_ptr member needs the full TEV_DIB type, which the
// header just declares.
CTevSkyPreviewButton::CTevSkyPreviewButton() = default;
CTevSkyPreviewButton::~CTevSkyPreviewButton() = default;

void CTevSkyPreviewButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog;
  id_ = controlId;
  dialog.SetItemDrawer(controlId, this);
}

void CTevSkyPreviewButton::SetPicture(const std::string& fileName) {
  picture_.reset();
  fileName_ = fileName;
  if (!fileName_.empty() && TevFileExists(fileName_)) {
    auto loaded = std::make_unique<TEV_DIB>(fileName_);
    // A picture that failed to load is dropped, so DrawItem need test nothing but the pointer.
    if (!loaded->Failed()) picture_ = std::move(loaded);
  }
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevSkyPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  TevClipToClient(canvas, client);
  canvas.FillRect(client, TEV_COLOR_BUTTON_FACE);
  if (picture_) picture_->DrawFitted(canvas, client.left, client.top, client.Width(), client.Height());
  canvas.ResetClip();
}
