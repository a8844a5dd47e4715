/*
 * Replays view changes for undo and redo: a zoom action steps the viewport of the drawing's
 * window, and a message action only shows a text.
 */
#include "view/view_history_actions.h"

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "view/graph_window.h"
#include "view/hosting_window.h"

TEV_ZOOM_ACTION::TEV_ZOOM_ACTION(TevDrawing* owner, const GeoBox& window, bool flag)
    : TEV_ACTION_BASE(owner), window_(window), flag_(flag) {}

// A drawing without a window leaves the view alone, yet Undo and Redo still show their prompt.
void TEV_ZOOM_ACTION::Apply(bool intoWindow) {
  auto* window = drawing ? TevHostingWindow(*drawing) : nullptr;
  if (!window) return;
  TevViewport& viewport = window->Viewport();
  if (intoWindow) viewport.ZoomWindow(window_.x1, window_.y1, window_.x2, window_.y2);
  else viewport.ZoomPrevious();
}

void TEV_ZOOM_ACTION::Undo() {
  RestoreWorkingMode();
  // The flag itself gives the undo direction and its opposite the redo: a clear flag steps back
  // here and zooms in again in Redo.
  Apply(flag_);
  TevShowPrompt(TEV_STR_UNDO_ZOOM);
}

void TEV_ZOOM_ACTION::Redo() {
  RestoreWorkingMode();
  Apply(!flag_);
  TevShowPrompt(TEV_STR_UNDO_ZOOM + TEV_STR_REDO_OFFSET);
}

TEV_MESSAGE_ACTION::TEV_MESSAGE_ACTION(TevDrawing* owner, int message)
    : TEV_ACTION_BASE(owner), message_(message) {}

void TEV_MESSAGE_ACTION::Undo() { TevShowPrompt(message_); }

void TEV_MESSAGE_ACTION::Redo() { TevShowPrompt(message_ + TEV_STR_REDO_OFFSET); }
