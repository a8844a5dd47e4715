#include "tools/mirror_mode.h"

#include "core/prompt_line.h"
#include "model/entity.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/canvas.h"
#include "tools/mirror_dialog.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"

const std::vector<int>& TevMirrorKinds() {
  static const std::vector<int> kinds = {TEV_TYPE_LINE, TEV_TYPE_CIRCLE,          TEV_TYPE_ARC,    TEV_TYPE_TEXT,
                                         TEV_TYPE_HATCH, TEV_TYPE_FREE_DIMENSION, TEV_TYPE_LIBRARY};
  return kinds;
}

TEV_MIRROR_MODE::TEV_MIRROR_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_MIRROR;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  objectSnapsAllowed = true;
  AddModeButtons();
}

TEV_MIRROR_MODE::~TEV_MIRROR_MODE() = default;

void TEV_MIRROR_MODE::AddModeButtons() { AddModeButton(TEV_CMD_MIRROR_SETTINGS); }

void TEV_MIRROR_MODE::Begin() {
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunMirrorSettings();
    // Whatever the answer, the mode and its repeat are the plain mirror.
    commandId = TEV_CMD_MIRROR;
    View()->Modes().SetLastCommand(TEV_CMD_MIRROR);
  }
  TevShowPrompt(TEV_STR_PICK_TO_MIRROR);
  BeginSelect(TevMirrorKinds());
  pointCount = 0;
}

void TEV_MIRROR_MODE::OnSelectionDone() {
  images_.Take(View()->Drawing(), AdoptSelection());
  if (images_.Empty()) {
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_MIRROR_FIRST_POINT);
  cursorId = TEV_MIRROR_AXIS_CURSOR;
  SetCursor();
}

void TEV_MIRROR_MODE::FirstPoint() {
  if (images_.Empty()) return;
  base_ = second_ = current;
  feedbackDrawn_ = false;
  pointCount = 1;
  TevShowPrompt(TEV_STR_MIRROR_SECOND_POINT);
}

void TEV_MIRROR_MODE::Track() {
  if (pointCount == 0) return;
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  second_ = current;
  // Equal points give no axis: the images wait for one.
  if (GeoPointsEqual2(base_, second_)) images_.Drop();
  else images_.Show(GeoAffine2::Mirror(base_, second_));
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_MIRROR_MODE::NextPoint() {
  if (pointCount != 1) return;
  Track();
  if (GeoPointsEqual2(base_, current)) {
    TevShowPrompt(TEV_STR_MIRROR_SAME_POINTS);
    return;
  }
  TakeFeedbackOff();
  const bool erase = TevGS().DrawingAids().Flag(TevDrawingAidsSettings::MirrorDeletes);
  images_.Commit(GeoAffine2::Mirror(base_, current), TEV_STR_UNDO_MIRROR, erase);
  pointCount = 0;
  finished = true;
}

void TEV_MIRROR_MODE::TakeFeedbackOff() {
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  images_.Drop();
}

void TEV_MIRROR_MODE::Cancel() {
  if (selecting) TEV_BASE_MODE::Cancel();  // a selection box being dragged
  TakeFeedbackOff();
  images_.Unselect(*View());
  pointCount = 0;
  finished = true;
}

void TEV_MIRROR_MODE::DrawFeedback() {
  if (selecting) {
    TEV_BASE_MODE::DrawFeedback();  // the selection box
    return;
  }
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawWorldLine(base_.x, base_.y, second_.x, second_.y);
  images_.DrawImages(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_MIRROR_MODE::RedrawFeedback() {
  if (selecting) RedrawSelectionBox();
  else if (feedbackDrawn_) DrawFeedback();
}

void TevRegisterMirrorMode() {
  TevRegisterModeClass("TEV_MIRROR_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_MIRROR_MODE>(&window, keyword);
  });
}
