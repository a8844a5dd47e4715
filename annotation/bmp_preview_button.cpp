#include "annotation/bmp_preview_button.h"

#include "annotation/bitmap_entity.h"
#include "platform/canvas.h"

CTevBmpPreviewButton::~CTevBmpPreviewButton() = default;

void CTevBmpPreviewButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog, id_ = controlId;
  dialog.SetItemDrawer(controlId, this);
}

void CTevBmpPreviewButton::SetFile(const std::string& path) {
  picture_.reset();
  path_ = path;
  failure_ = 0;
  if (!path.empty()) picture_ = TevLoadBitmapPicture(path, &failure_);
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevBmpPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.SetClipRect(client);
  const int w = client.Width(), h = client.Height();
  if (picture_) picture_->DrawFitted(canvas, client.left, client.top, w, h);
  canvas.SetPen({TEV_PEN_SOLID, 1, 0});
  const TevPoint frame[5] = {{client.left, client.top},
                             {client.left + w - 1, client.top},
                             {client.left + w - 1, client.top + h - 1},
                             {client.left, client.top + h - 1},
                             {client.left, client.top}};
  canvas.Polyline(frame, 5);
  canvas.ResetClip();
}
