#include "tools/image_transform_mode.h"

#include "core/prompt_line.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "platform/canvas.h"
#include "view/graph_window.h"

const std::vector<int>& TevMirrorKinds() {
  static const std::vector<int> kinds = {TEV_TYPE_LINE, TEV_TYPE_CIRCLE,          TEV_TYPE_ARC,    TEV_TYPE_TEXT,
                                         TEV_TYPE_HATCH, TEV_TYPE_FREE_DIMENSION, TEV_TYPE_LIBRARY};
  return kinds;
}

TEV_IMAGE_TRANSFORM_MODE::TEV_IMAGE_TRANSFORM_MODE(CTevGraphWindow* view, const std::string& keyword,
                                                   int pointPrompt, int pointCursor)
    : TEV_BASE_MODE(view, keyword), pointPrompt_(pointPrompt), pointCursor_(pointCursor) {
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  objectSnapsAllowed = true;
}

TEV_IMAGE_TRANSFORM_MODE::~TEV_IMAGE_TRANSFORM_MODE() = default;

void TEV_IMAGE_TRANSFORM_MODE::OnSelectionDone() {
  images_.Take(View()->Drawing(), AdoptSelection());
  if (images_.Empty()) {
    finished = true;
    return;
  }
  TevShowPrompt(pointPrompt_);
  cursorId = pointCursor_;
  SetCursor();
}

bool TEV_IMAGE_TRANSFORM_MODE::StartAt(const GeoPoint2& point) {
  if (images_.Empty()) return false;
  base_ = second_ = point;
  feedbackDrawn_ = false;
  pointCount = 1;
  return true;
}

void TEV_IMAGE_TRANSFORM_MODE::Track() {
  if (pointCount == 0) return;
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  second_ = current;
  if (std::optional<GeoAffine2> transform = Preview()) images_.Show(*transform);
  else images_.Drop();
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_IMAGE_TRANSFORM_MODE::Commit(const GeoAffine2& transform, int undoText, bool eraseOriginals) {
  TakeFeedbackOff();
  images_.Commit(transform, undoText, eraseOriginals);
  pointCount = 0;
  finished = true;
}

void TEV_IMAGE_TRANSFORM_MODE::GiveUp() {
  TakeFeedbackOff();
  images_.Unselect(*View());
  pointCount = 0;
  finished = true;
}

void TEV_IMAGE_TRANSFORM_MODE::TakeFeedbackOff() {
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  images_.Drop();
}

void TEV_IMAGE_TRANSFORM_MODE::Cancel() {
  if (selecting) TEV_BASE_MODE::Cancel();  // a selection box being dragged
  GiveUp();
}

void TEV_IMAGE_TRANSFORM_MODE::DrawFeedback() {
  if (selecting) {
    TEV_BASE_MODE::DrawFeedback();  // the selection box
    return;
  }
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  DrawGuide(screen);
  images_.DrawImages(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_IMAGE_TRANSFORM_MODE::RedrawFeedback() {
  if (selecting) RedrawSelectionBox();
  else if (feedbackDrawn_) DrawFeedback();
}
