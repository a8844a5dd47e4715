#include "shell/disp_view_child.h"

#include <string>
#include <utility>

#include "analysis/footing_disp_view.h"
#include "core/messages.h"
#include "core/program_directory.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/key_state.h"
#include "shell/toolbar_sets.h"

namespace disp_view_child {

TevCanvasFont Font(int height) { return {"Arial", height, 400}; }

}  // namespace disp_view_child

CTevDispViewWindow::CTevDispViewWindow(CTevMainFrame& frame, std::unique_ptr<TevFootingDispView> view)
    : CTevMDIChild(frame), view_(std::move(view)) {
  SetKind(TEV_CHILD_PICTURE);
  SetToolbarSet(TEV_SET_PICTURE);
}

CTevDispViewWindow::~CTevDispViewWindow() {
  if (host_) host_->DetachHandler();
}

bool CTevDispViewWindow::Show(bool maximised) {
  if (!Create(view_->Title(), maximised)) return false;
  host_ = Window()->AttachSurface(*this);
  if (host_) {
    const TevRect client = host_->ClientRect();
    view_->SetClientSize(client.right - client.left, client.bottom - client.top);
  }
  Window()->Activate();
  Window()->Focus();
  return true;
}

bool CTevDispViewWindow::OnClose() {
  if (!CTevMDIChild::OnClose()) return false;
  if (host_) host_->DetachHandler();
  host_ = nullptr;
  if (closed_) closed_();  // may free this child: nothing of it is touched after
  return true;
}

void CTevDispViewWindow::On3D() { view_->On3D(TevProgramDirectory()); }

void CTevDispViewWindow::OnPaint(TevCanvas& canvas) {
  using disp_view_child::Font;
  TevSlabForcePicture painted = view_->Paint();
  if (!painted.Empty()) {
    TevImage picture;
    picture.width = painted.width;
    picture.height = painted.height;
    picture.pixels = std::move(painted.pixels);
    canvas.DrawImage(0, 0, picture);
  }
  const TevColor black = TevArgb(0, 0, 0);
  const int right = view_->Width() - 30;
  canvas.DrawText(right, 10, "MAX", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 60, "0", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(right, 120, "MIN", Font(10), black, TEV_TEXT_RIGHT | TEV_TEXT_TOP);
  canvas.DrawText(5, 5, view_->CaseName(), Font(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  canvas.DrawText((TEV_FOOTING_3D_LEFT + TEV_FOOTING_3D_RIGHT) / 2, 3, "3D", Font(12), black,
                  TEV_TEXT_CENTER | TEV_TEXT_TOP);
  if (view_->HasReadout()) {
    std::string text;
    TevFormatStringId(text, TEV_STR_FOOTING_DISP_SETTLE, view_->ReadoutSettlement());
    canvas.DrawText(5, 20, text, Font(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
    TevFormatStringId(text, TEV_STR_FOOTING_DISP_STRESS, view_->ReadoutStress());
    canvas.DrawText(5, 35, text, Font(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  }
}

void CTevDispViewWindow::OnEraseBackground(TevCanvas& canvas) {
  if (host_) canvas.FillRect(host_->ClientRect(), TEV_SLAB_FORCES_BACKGROUND);
}

void CTevDispViewWindow::OnSize(int width, int height) {
  view_->SetClientSize(width, height);
  if (host_) host_->Invalidate();
}

void CTevDispViewWindow::OnMouseMove(int, int x, int y) {
  if (view_->MouseMove(x, y) && host_) host_->Invalidate();
}

void CTevDispViewWindow::OnLButtonDown(int, int x, int y) {
  if (TevFootingDispView::On3DButton(x, y)) On3D();
}

void CTevDispViewWindow::OnKeyDown(int virtualKey) {
  if (virtualKey != TEV_VK_SPACE) return;
  view_->NextCase();
  if (host_) host_->Invalidate();
}
