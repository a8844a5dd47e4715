/*
 * Shows a footing displacement view in a child window and passes the window's size, mouse and keys
 * to it. The view holds the picture, the load case and the readout; the window draws the words
 * over the picture and asks for a repaint when the view changes.
 */
#include "shell/disp_view_child.h"

#include <string>
#include <utility>

#include "analysis/footing_disp_view.h"
#include "core/messages.h"
#include "core/program_directory.h"
#include "platform/canvas.h"
#include "platform/key_state.h"

// Takes ownership of the view, which must not be null: the other methods use it unchecked.
CTevDispViewWindow::CTevDispViewWindow(CTevMainFrame& frame, std::unique_ptr<TevFootingDispView> view)
    : CTevImageChild(frame), view_(std::move(view)) {}

CTevDispViewWindow::~CTevDispViewWindow() = default;

bool CTevDispViewWindow::Show(bool maximised) { return ShowTitled(view_->Title(), maximised); }

void CTevDispViewWindow::ClientSizeChanged(int width, int height) { view_->SetClientSize(width, height); }

void CTevDispViewWindow::On3D() { view_->On3D(TevProgramDirectory()); }

void CTevDispViewWindow::OnPaint(TevCanvas& canvas) {
  // The picture goes first, because the words drawn after it lie on top of it.
  DrawPicture(canvas, view_->Paint());
  const TevColor black = TevArgb(0, 0, 0);
  DrawLegendWords(canvas, view_->Width());
  canvas.DrawText(5, 5, view_->CaseName(), TextFont(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  canvas.DrawText((TEV_FOOTING_3D_LEFT + TEV_FOOTING_3D_RIGHT) / 2, 3, "3D", TextFont(12), black,
                  TEV_TEXT_CENTER | TEV_TEXT_TOP);
  // The two readout lines, at heights 20 and 35, continue below the case name at 5 and appear only
  // while the view has a readout.
  if (view_->HasReadout()) {
    std::string text;
    TevFormatStringId(text, TEV_STR_FOOTING_DISP_SETTLE, view_->ReadoutSettlement());
    canvas.DrawText(5, 20, text, TextFont(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
    TevFormatStringId(text, TEV_STR_FOOTING_DISP_STRESS, view_->ReadoutStress());
    canvas.DrawText(5, 35, text, TextFont(15), black, TEV_TEXT_LEFT | TEV_TEXT_TOP);
  }
}

void CTevDispViewWindow::OnMouseMove(int, int x, int y) {
  // Repaints only when the view reports a change, not on every mouse move.
  if (view_->MouseMove(x, y)) Invalidate();
}

void CTevDispViewWindow::OnLButtonDown(int, int x, int y) {
  if (TevFootingDispView::On3DButton(x, y)) On3D();
}

void CTevDispViewWindow::OnKeyDown(int virtualKey) {
  if (virtualKey != TEV_VK_SPACE) return;
  view_->NextCase();
  Invalidate();
}
