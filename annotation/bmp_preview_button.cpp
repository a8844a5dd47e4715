/*
 * Keeps one picture read from a file and paints it, framed, whenever the dialog asks for the
 * button. SetFile replaces path, picture and failure number together; DrawItem only reads them.
 */
#include "annotation/bmp_preview_button.h"

#include "annotation/bitmap_entity.h"
#include "platform/canvas.h"
#include "platform/system_colors.h"

CTevBmpPreviewButton::~CTevBmpPreviewButton() = default;

void CTevBmpPreviewButton::Attach(TevDialogWindow& dialog, int controlId) {
  dialog_ = &dialog, id_ = controlId;
  dialog.SetItemDrawer(controlId, this);
}

void CTevBmpPreviewButton::SetFile(const std::string& path) {
  // Picture and failure are cleared first, so an empty path ends with a null picture and failure
  // 0.
  picture_.reset();
  path_ = path;
  failure_ = 0;
  if (!path.empty()) picture_ = TevLoadBitmapPicture(path, &failure_);
  if (dialog_) dialog_->RedrawItem(id_);
}

void CTevBmpPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.SetClipRect(client);
  const int w = client.Width(), h = client.Height();
  // The button's face is not painted for it: the space the fitted picture
  // leaves would show what lay there before.
  canvas.FillRect(client, TEV_COLOR_WHITE);
  if (picture_) picture_->DrawFitted(canvas, client.left, client.top, w, h);
  canvas.SetRasterOp(TEV_ROP_COPY);
  canvas.SetPen({TEV_PEN_SOLID, 1, TEV_COLOR_BLACK});
  // The far edges are inclusive: a client 100 wide at left 0 has its right line at 99. The fifth
  // point closes the frame.
  const TevPoint frame[5] = {{client.left, client.top},
                             {client.left + w - 1, client.top},
                             {client.left + w - 1, client.top + h - 1},
                             {client.left, client.top + h - 1},
                             {client.left, client.top}};
  canvas.Polyline(frame, 5);
  canvas.ResetClip();
}
