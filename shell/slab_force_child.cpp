#include "shell/slab_force_child.h"

#include <cstdio>
#include <utility>

#include "analysis/slab_force_view.h"
#include "core/messages.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/key_state.h"
#include "shell/toolbar_sets.h"

namespace slab_force_child {

TevCanvasFont Font(int height) {
  return {"Arial", height, 400};
}

}  // namespace slab_force_child

using namespace slab_force_child;

CTevSlabForceViewWindow::CTevSlabForceViewWindow(CTevMainFrame& frame, std::unique_ptr<TevSlabForceView> view)
    : CTevMDIChild(frame), view_(std::move(view)) {
  SetKind(TEV_CHILD_PICTURE);
  SetToolbarSet(TEV_SET_PICTURE);
}

CTevSlabForceViewWindow::~CTevSlabForceViewWindow() {
  if (host_) host_->DetachHandler();
}

bool CTevSlabForceViewWindow::Show(bool maximised) {
  std::string title;
  TevFormatStringId(title, TEV_STR_SLAB_FORCES_TITLE, view_->SlabName().c_str());
  if (!Create(title, maximised)) return false;
  host_ = Window()->AttachSurface(*this);
  if (host_) {
    const TevRect client = host_->ClientRect();
    view_->SetClientSize(client.right - client.left, client.bottom - client.top);
  }
  Window()->Activate();
  Window()->Focus();
  return true;
}

bool CTevSlabForceViewWindow::OnClose() {
  if (!CTevMDIChild::OnClose()) return false;
  if (host_) host_->DetachHandler();
  host_ = nullptr;
  if (closed_) closed_();  // may free this child: nothing of it is touched after
  return true;
}

void CTevSlabForceViewWindow::OnPaint(TevCanvas& canvas) {
  TevSlabForcePicture painted = view_->Paint();
  if (!painted.Empty()) {
    TevImage picture;
    picture.width = painted.width;
    picture.height = painted.height;
    picture.pixels = std::move(painted.pixels);
    canvas.DrawImage(0, 0, picture);
  }
  const TevColor black = TevArgb(0, 0, 0);
  canvas.DrawText(5, 5, view_->ModeName(), Font(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  const int right = view_->Width() - 30;
  canvas.DrawText(right, 10, "MAX", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 60, "0", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 120, "MIN", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  char value[64];
  std::snprintf(value, sizeof value, "F = %f  ", view_->ValueUnderMouse());
  canvas.DrawText(5, 20, value, Font(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
}

void CTevSlabForceViewWindow::OnEraseBackground(TevCanvas& canvas) {
  if (host_) canvas.FillRect(host_->ClientRect(), TEV_SLAB_FORCES_BACKGROUND);
}

void CTevSlabForceViewWindow::OnSize(int width, int height) {
  view_->SetClientSize(width, height);
  if (host_) host_->Invalidate();
}

void CTevSlabForceViewWindow::OnMouseMove(int, int x, int y) {
  if (view_->MouseMove(x, y) && host_) host_->Invalidate();
}

void CTevSlabForceViewWindow::OnKeyDown(int virtualKey) {
  if (virtualKey != TEV_VK_SPACE) return;
  view_->NextMode();
  if (host_) host_->Invalidate();
}
