/*
 * Shows a slab force view in an image child window: mouse moves, the space bar and size changes go
 * to the view, and painting draws the picture it returns with the texts on top.
 */
#include "shell/slab_force_child.h"

#include <cstdio>
#include <utility>

#include "analysis/slab_force_view.h"
#include "core/messages.h"
#include "platform/canvas.h"
#include "platform/key_state.h"

CTevSlabForceViewWindow::CTevSlabForceViewWindow(CTevMainFrame& frame, std::unique_ptr<TevSlabForceView> view)
    : CTevImageChild(frame), view_(std::move(view)) {}

// Defined here, where TevSlabForceView is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CTevSlabForceViewWindow::~CTevSlabForceViewWindow() = default;

bool CTevSlabForceViewWindow::Show(bool maximised) {
  std::string title;
  TevFormatStringId(title, TEV_STR_SLAB_FORCES_TITLE, view_->SlabName().c_str());
  return ShowTitled(title, maximised);
}

void CTevSlabForceViewWindow::ClientSizeChanged(int width, int height) { view_->SetClientSize(width, height); }

void CTevSlabForceViewWindow::OnPaint(TevCanvas& canvas) {
  DrawPicture(canvas, view_->Paint());
  const TevColor black = TevArgb(0, 0, 0);
  canvas.DrawText(5, 5, view_->ModeName(), TextFont(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  DrawLegendWords(canvas, view_->Width());
  char value[64];
  // A value of 12.5 gives "F = 12.500000  "; snprintf cuts a longer text to 63 characters.
  std::snprintf(value, sizeof value, "F = %f  ", view_->ValueUnderMouse());
  canvas.DrawText(5, 20, value, TextFont(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
}

void CTevSlabForceViewWindow::OnMouseMove(int, int x, int y) {
  if (view_->MouseMove(x, y)) Invalidate();
}

void CTevSlabForceViewWindow::OnKeyDown(int virtualKey) {
  if (virtualKey != TEV_VK_SPACE) return;
  view_->NextMode();
  Invalidate();
}
