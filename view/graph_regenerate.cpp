// The whole-drawing rebuild: every node and entity derives its geometry
// again, in the order in which each step's results feed the next, and the
// window shows the result.
#include <functional>

#include "model/regeneration.h"
#include "view/graph_window.h"

namespace {

std::function<void()>& DrawingChangedListener() {
  static std::function<void()> listener;
  return listener;
}

}  // namespace

void CTevGraphWindow::SetDrawingChangedListener(std::function<void()> listener) {
  DrawingChangedListener() = std::move(listener);
}

void CTevGraphWindow::NotifyDrawingChanged() {
  if (DrawingChangedListener()) DrawingChangedListener()();
}

void CTevGraphWindow::Regenerate(TevDrawing& drawing) {
  // A hidden window draws nothing: it never takes a canvas.
  const bool shown = !hidden_;
  if (shown) BeginDraw();
  if (storyKind_) TevRegenerateStory(drawing);
  else TevRegenerateGeneralDrawing(drawing);
  paintingSuppressed_ = false;
  if (shown && host_) host_->Invalidate();
  // The 3D views of the drawing render again when the program is idle.
  NotifyDrawingChanged();
  if (shown) EndDraw();
}
