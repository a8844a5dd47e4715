// The whole-drawing rebuild: every node and entity derives its geometry
// again, in the order in which each step's results feed the next, and the
// drawing's listeners hear of it (the window shows it, the frame renders
// its 3D views again).
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/regeneration.h"
#include "view/graph_window.h"

void CTevGraphWindow::Regenerate(TevDrawing& drawing) {
  // A hidden window draws nothing: it never takes a canvas.
  const bool shown = !hidden_;
  if (shown) screen_.BeginDraw();
  if (storyKind_) TevRegenerateStory(drawing);
  else TevRegenerateGeneralDrawing(drawing);
  paintingSuppressed_ = false;
  TevDrawingChange change;
  change.cause = TevChangeCause::Regeneration;
  change.whole = true;
  drawing.TellChange(std::move(change));
  if (shown) screen_.EndDraw();
}
