/*
 * Keeps a window's transform, its widget and the document's view record in step. A change to the
 * zoom stack follows one order: the transform changes, the scroll bars return to the centre,
 * UpdateScales recomputes the mapping and stores the view, and Repaint invalidates the widget.
 * UpdateScales takes the limits from the document header on each call, so the header decides the
 * base mapping and the drawing must have a document by then.
 */
#include "view/viewport.h"

#include "core/dxf_document.h"
#include "core/prompt_line.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/drawing_aids.h"
#include "model/undo_list.h"
#include "platform/dialog_window.h"
#include "platform/window_host.h"
#include "view/view_history_actions.h"

TevViewport::TevViewport(TevDrawing& drawing, const TevDrawingAids& aids) : drawing_(drawing), aids_(aids) {}

void TevViewport::SetHost(TevWindowHost* host) {
  host_ = host;
  if (!host_) return;
  TevRect client = host_->ClientRect();
  Resize(client.Width(), client.Height());
  host_->SetScrollPositions(transform_.HorizontalPosition(), transform_.VerticalPosition());
}

void TevViewport::Repaint() {
  if (host_) host_->Invalidate();
}

void TevViewport::RedrawArea(const GeoBox& area) {
  if (area.x1 <= area.x2) Repaint();
}

void TevViewport::StartAtLimits() {
  const DxfHeader* h = drawing_.Document()->header;
  transform_.Start(h->limitsMin.x, h->limitsMin.y, h->limitsMax.x, h->limitsMax.y);
  UpdateScales();
}

void TevViewport::Resize(int width, int height) {
  transform_.SetClientSize(width, height);
  UpdateScales();
}

void TevViewport::UpdateScales() {
  const DxfHeader* h = drawing_.Document()->header;
  transform_.SetLimits(h->limitsMin.x, h->limitsMin.y, h->limitsMax.x, h->limitsMax.y);
  transform_.UpdateScales();
  StoreViewWindow();
}

// Measures the aperture as the world distance between pixel columns 0 and pickAperture: 10 pixels
// at 50 pixels per metre give 0.2 m.
void TevViewport::UpdatePickAperture() {
  double x0, x1, y;
  transform_.ScreenToWorld(0, 0, &x0, &y);
  transform_.ScreenToWorld(aids_.pickAperture, 0, &x1, &y);
  pickAperture_ = x1 - x0;
}

bool TevViewport::ZoomWindow(double x1, double y1, double x2, double y2, bool inHistory) {
  if (!transform_.ZoomWindow(x1, y1, x2, y2)) return false;
  if (inHistory) {
    // Recorded only once the transform has accepted the window, so a refused zoom leaves no step
    // behind.
    std::vector<std::unique_ptr<TEV_ACTION_BASE>> step;
    step.push_back(std::make_unique<TEV_ZOOM_ACTION>(&drawing_, GeoBox{x1, y1, x2, y2}, false));
    RecordViewStep(std::move(step));
  }
  ResetScrollBars();
  UpdateScales();
  Repaint();
  return true;
}

bool TevViewport::ZoomPrevious() {
  if (!transform_.ZoomPrevious()) {
    TevShowPrompt(TEV_STR_NO_PREVIOUS_ZOOM);
    return false;
  }
  ResetScrollBars();
  UpdateScales();
  Repaint();
  return true;
}

void TevViewport::PushZoom(double x1, double y1, double x2, double y2) {
  // The header must get the limits too: UpdateScales below reads them back from it and would
  // otherwise restore the old ones.
  DxfSetLimits(drawing_.Document(), {x1, y1}, {x2, y2});
  transform_.PushZoom(x1, y1, x2, y2);
  ResetScrollBars();
  UpdateScales();
  Repaint();
}

void TevViewport::ResetScrollBars() {
  transform_.ResetScroll();
  if (host_) host_->SetScrollPositions(TEV_SCROLL_CENTRE, TEV_SCROLL_CENTRE);
}

void TevViewport::Scroll(bool horizontal, int code, int position) {
  int stored = horizontal ? transform_.HorizontalPosition() : transform_.VerticalPosition();
  int n = 0;
  switch (code) {
    case TEV_SB_LINEUP: n = -1; break;
    case TEV_SB_LINEDOWN: n = 1; break;
    case TEV_SB_PAGEUP: n = -10; break;
    case TEV_SB_PAGEDOWN: n = 10; break;
    // The thumb reports an absolute position, turned here into steps from the stored one: stored
    // 50 and position 53 give 3.
    case TEV_SB_THUMBTRACK: n = position - stored; break;
    case TEV_SB_ENDSCROLL:
      // The full repaint at the end picks up the new origin.
      scrolling_[horizontal ? 0 : 1] = false;
      UpdateScales();
      Repaint();
      return;
    default: return;
  }
  // A thumb that has not moved changes nothing and does not mark the axis as scrolling.
  if (n == 0) return;
  scrolling_[horizontal ? 0 : 1] = true;
  int pixels = transform_.ScrollBy(horizontal, n);
  if (host_) {
    if (horizontal) host_->ScrollContents(-pixels, 0);
    else host_->ScrollContents(0, -pixels);
    host_->SetScrollPositions(transform_.HorizontalPosition(), transform_.VerticalPosition());
  }
  UpdateScales();
}

void TevViewport::RecordViewStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions) {
  drawing_.UndoList().RecordStep(std::move(actions));
}
