/*
 * Puts a drawing surface into a frame child and relays its size, painting and close. ShowTitled
 * makes the window first and then attaches this object as the surface's handler; from then until
 * the close or the destructor host_ is the link between both. The methods that use the surface
 * test host_, so they do nothing before the window is shown or after it closed.
 */
#include "shell/image_child.h"

#include <utility>

#include "analysis/slab_force_view.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "shell/toolbar_sets.h"

CTevImageChild::CTevImageChild(CTevMainFrame& frame) : CTevMDIChild(frame) {
  SetKind(TEV_CHILD_PICTURE);
  SetToolbarSet(TEV_SET_PICTURE);
}

CTevImageChild::~CTevImageChild() {
  if (host_) host_->DetachHandler();
}

bool CTevImageChild::ShowTitled(const std::string& title, bool maximised) {
  if (!Create(title, maximised)) return false;
  host_ = Window()->AttachSurface(*this);
  // The first size is handed on here by hand, so a derived class can lay out its picture at once.
  // Without a surface the window is still activated and the result is true.
  if (host_) {
    const TevRect client = host_->ClientRect();
    ClientSizeChanged(client.right - client.left, client.bottom - client.top);
  }
  Window()->Activate();
  Window()->Focus();
  return true;
}

bool CTevImageChild::OnClose() {
  // A refused close leaves the handler attached and the window working.
  if (!CTevMDIChild::OnClose()) return false;
  if (host_) host_->DetachHandler();
  // Emptied before the handler runs, since the destructor may follow from there and must not
  // detach a second time.
  host_ = nullptr;
  if (closed_) closed_();  // may free this child: nothing of it is touched after
  return true;
}

void CTevImageChild::OnEraseBackground(TevCanvas& canvas) {
  if (host_) canvas.FillRect(host_->ClientRect(), TEV_SLAB_FORCES_BACKGROUND);
}

void CTevImageChild::OnSize(int width, int height) {
  ClientSizeChanged(width, height);
  Invalidate();
}

void CTevImageChild::DrawPicture(TevCanvas& canvas, TevSlabForcePicture painted) {
  if (painted.Empty()) return;
  TevImage picture;
  picture.width = painted.width;
  picture.height = painted.height;
  // The picture came by value, so its pixels can be moved instead of copied.
  picture.pixels = std::move(painted.pixels);
  canvas.DrawImage(0, 0, picture);
}

void CTevImageChild::Invalidate() {
  if (host_) host_->Invalidate();
}

void CTevImageChild::DrawLegendWords(TevCanvas& canvas, int clientWidth) {
  const TevColor black = TevArgb(0, 0, 0);
  const int right = clientWidth - 30;
  canvas.DrawText(right, 10, "MAX", TextFont(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 60, "0", TextFont(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 120, "MIN", TextFont(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
}
