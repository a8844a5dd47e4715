// The pens, brushes and text colours of a drawing window. The canvas holds
// one pen and one brush; the window remembers by colour index what it set,
// so that selecting the same colour again inside a bracket costs nothing.
#include "view/graph_window.h"

void CTevGraphWindow::SelectBrush(const TevBrush& brush) {
  if (!canvas_) return;
  canvas_->SetBrush(brush);
  // No colour index names this brush; the next indexed selection must set
  // its own.
  brushColor_ = -1;
}

void CTevGraphWindow::ReleasePen() {
  if (!canvas_) return;
  FlushDrawing();  // the waiting lines still belong to the old pen
  penColor_ = -1;
  penStyle_ = TEV_PEN_NULL;
}

void CTevGraphWindow::ReleaseBrush() {
  if (!canvas_) return;
  brushColor_ = -1;
}

void CTevGraphWindow::ReleaseGdiObjects() {
  ReleasePen();
  ReleaseBrush();
}

void CTevGraphWindow::SetTextColorIndex(int colorIndex) {
  if (colorIndex == textColorIndex_) return;
  textColorIndex_ = colorIndex;
  textColor_ = ColorOf(colorIndex);
}

void CTevGraphWindow::SetBkColorIndex(int colorIndex) { bkColor_ = ColorOf(colorIndex); }
