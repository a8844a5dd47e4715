#include "tools/scale_mode.h"

#include <cmath>

#include "core/input_double.h"
#include "core/prompt_line.h"
#include "model/entity.h"
#include "platform/canvas.h"
#include "tools/mirror_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Within this of zero a typed length is none.
constexpr double kScaleZeroLength = 1e-7;

bool UsableFactor(double factor) { return std::isfinite(factor) && factor > 0; }

}  // namespace

TEV_SCALE_MODE::TEV_SCALE_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_SCALE;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  objectSnapsAllowed = true;
  AddModeButtons();
}

TEV_SCALE_MODE::~TEV_SCALE_MODE() = default;

void TEV_SCALE_MODE::AddModeButtons() {
  AddModeButton(TEV_CMD_SCALE);
  AddModeButton(TEV_CMD_SCALE_REFERENCE);
}

void TEV_SCALE_MODE::Begin() {
  byReference_ = TevModeWord(1, name) == "REFERANCE";
  factor_ = 1.0;
  TevShowPrompt(TEV_STR_PICK_TO_SCALE);
  BeginSelect(TevMirrorKinds());
  pointCount = 0;
}

void TEV_SCALE_MODE::OnSelectionDone() {
  images_.Take(View()->Drawing(), AdoptSelection());
  if (images_.Empty()) {
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_SCALE_BASE_POINT);
  cursorId = TEV_SCALE_BASE_CURSOR;
  SetCursor();
}

void TEV_SCALE_MODE::FirstPoint() {
  if (images_.Empty()) return;
  base_ = second_ = current;
  feedbackDrawn_ = false;
  pointCount = 1;
  if (!byReference_) return;
  if (ComputeFactor()) Commit();
  else GiveUp();
}

bool TEV_SCALE_MODE::ComputeFactor() {
  if (byReference_) {
    std::optional<double> reference = TevAskDouble(1.0, nullptr, TEV_STR_REFERENCE_LENGTH);
    if (!reference || std::fabs(*reference) <= kScaleZeroLength) return false;
    std::optional<double> length = TevAskDouble(1.0, nullptr, TEV_STR_NEW_LENGTH);
    if (!length || std::fabs(*length) <= kScaleZeroLength) return false;
    factor_ = *length / *reference;
  } else {
    factor_ = GeoDistance2(base_, second_);
  }
  return UsableFactor(factor_);
}

void TEV_SCALE_MODE::Track() {
  if (pointCount == 0 || byReference_) return;
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  second_ = current;
  if (ComputeFactor()) images_.Show(GeoAffine2::Scaling(factor_, base_));
  else images_.Drop();  // on the base point: nothing to show
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_SCALE_MODE::NextPoint() {
  if (pointCount != 1 || byReference_) return;
  Track();
  if (UsableFactor(factor_)) Commit();
  else GiveUp();
}

void TEV_SCALE_MODE::Commit() {
  TakeFeedbackOff();
  images_.Commit(GeoAffine2::Scaling(factor_, base_), TEV_STR_UNDO_SCALE, true);
  pointCount = 0;
  finished = true;
}

void TEV_SCALE_MODE::GiveUp() {
  TakeFeedbackOff();
  images_.Unselect(*View());
  pointCount = 0;
  finished = true;
}

void TEV_SCALE_MODE::TakeFeedbackOff() {
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  images_.Drop();
}

void TEV_SCALE_MODE::Cancel() {
  if (selecting) TEV_BASE_MODE::Cancel();  // a selection box being dragged
  GiveUp();
}

void TEV_SCALE_MODE::DrawFeedback() {
  if (selecting) {
    TEV_BASE_MODE::DrawFeedback();  // the selection box
    return;
  }
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  images_.DrawImages(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_SCALE_MODE::RedrawFeedback() {
  if (selecting) RedrawSelectionBox();
  else if (feedbackDrawn_) DrawFeedback();
}

void TevRegisterScaleMode() {
  TevRegisterModeClass("TEV_SCALE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_SCALE_MODE>(&window, keyword);
  });
}
