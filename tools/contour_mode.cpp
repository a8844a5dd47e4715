#include "tools/contour_mode.h"

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/undo_action.h"
#include "tools/polygon_feedback.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_GET_CONTOUR::TEV_GET_CONTOUR(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_CONTOUR;
  cursorId = TEV_CONTOUR_CURSOR;
  inputConstrained = true;
  nodeCaptureAllowed = true;
  localUndoAvailable = true;
}

TEV_GET_CONTOUR::~TEV_GET_CONTOUR() = default;

void TEV_GET_CONTOUR::Begin() { TevShowPrompt(TEV_STR_NEW_CONTOUR); }

void TEV_GET_CONTOUR::FirstPoint() {
  TevDrawing& drawing = View()->Drawing();
  corners_ = {current};
  cursor_ = current;
  pointCount = 1;
  feedbackDrawn_ = false;
  // Open from the first corner: the node made there is part of the step,
  // and a cancel takes it away again.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CONTOUR);
  drawing.FindOrAddNode(current.x, current.y);
}

void TEV_GET_CONTOUR::Track() {
  if (pointCount == 0) return;
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  cursor_ = current;
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_GET_CONTOUR::NextPoint() {
  if (pointCount == 0) return;
  const GeoPoint2& last = corners_.back();
  if (GeoTolEqual(current.x, last.x) && GeoTolEqual(current.y, last.y)) {
    TevShowPrompt(TEV_STR_CONTOUR_SAME_POINTS);
    return;
  }
  bool closing = GeoPointsEqual2(current, corners_.front()) && corners_.size() >= 3;
  if (!closing && corners_.size() >= TEV_CONTOUR_MAX_CORNERS) {
    TevShowPrompt(TEV_STR_CONTOUR_FULL);
    return;  // the polygon stands as it is, to be closed
  }
  HideFeedback();
  if (closing) {
    Close();
    return;
  }
  corners_.push_back(current);
  cursor_ = current;
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = true;
}

void TEV_GET_CONTOUR::Close() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  edit_->ChangeDrawingState();
  drawing.Contour() = corners_;
  drawing.UpdateBorderRectangle();
  // The commit repaints the old and the new contour and border and
  // rebuilds the axes fitted to them; the contour is shown from now on.
  window.Aids().contourShown = 1;
  edit_->Commit();
  edit_.reset();
  corners_.clear();
  pointCount = 0;
  finished = true;
}

void TEV_GET_CONTOUR::LocalUndo() {
  if (pointCount == 0) return;
  HideFeedback();
  if (corners_.size() == 1) {
    // The entry starts again: the node of the first corner goes.
    edit_->Cancel();
    edit_.reset();
    corners_.clear();
    pointCount = 0;
    return;
  }
  corners_.pop_back();
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = true;
}

void TEV_GET_CONTOUR::Cancel() {
  HideFeedback();
  if (edit_) edit_->Cancel();
  edit_.reset();
  corners_.clear();
  pointCount = 0;
  finished = true;
}

void TEV_GET_CONTOUR::HideFeedback() {
  if (!feedbackDrawn_) return;
  View()->Screen().BeginDraw();
  DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
}

void TEV_GET_CONTOUR::DrawFeedback() { TevDrawPolygonFeedback(View()->Screen(), corners_, cursor_); }

void TEV_GET_CONTOUR::RedrawFeedback() {
  if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

void TevRegisterContourMode() {
  TevRegisterModeClass("TEV_GET_CONTOUR", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_GET_CONTOUR>(&window, keyword);
  });
}
