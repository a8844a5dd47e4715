#include "tools/rotate_mode.h"

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/entity_dependents.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "tools/drag_hiding.h"
#include "view/axis_move_check.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_ROTATE_MODE::TEV_ROTATE_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_ROTATE_CURSOR;
  commandId = TEV_CMD_ROTATE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
}

TEV_ROTATE_MODE::~TEV_ROTATE_MODE() = default;

void TEV_ROTATE_MODE::Begin() {
  TevShowPrompt(TEV_STR_PICK_TO_ROTATE);
  BeginSelect({});
  previousAngle_ = accumulated_ = 0;
  feedbackHidden = true;
  localCoordinates_ = false;
}

void TEV_ROTATE_MODE::OnSelectionDone() {
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
  if (View()->SelectedEntities().empty()) finished = true;
}

void TEV_ROTATE_MODE::FirstPoint() {
  pointCount = 1;
  centre_ = reference_ = current;
  feedbackHidden = true;
  TevShowPrompt(TEV_STR_ROTATE_REFERENCE);
}

void TEV_ROTATE_MODE::Track() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  if (!feedbackHidden) DrawFeedback();
  if (pointCount == 1) {
    reference_ = current;
  } else {
    window.Input().SetReferencePoint(centre_);
    second_ = current;
    double a = TevLineAngle(current.x, current.y, centre_.x, centre_.y);
    TevTransformCarried(turning_, GeoAffine2::Rotation(a - previousAngle_, centre_));
    accumulated_ += a - previousAngle_;
    // Only the top is folded: a turn just short of a whole one is a turn
    // just backwards, while a clockwise turn stays negative.
    if (accumulated_ >= GEO_360_BELOW) accumulated_ -= 360.0;
    previousAngle_ = a;
  }
  DrawFeedback();
  feedbackHidden = false;
  window.Screen().EndDraw();
}

void TEV_ROTATE_MODE::NextPoint() {
  if (pointCount == 2) {
    Track();
    if (!TevAxisMoveValid(*View(), turning_)) {
      TevShowPrompt(TEV_STR_SAME_PLACE_TAKEN);
      return;  // the turn goes on
    }
    Commit();
    return;
  }
  if (pointCount != 1) return;
  CTevGraphWindow& window = *View();
  // The rubber line is taken off where it was drawn and drawn again as the
  // reference line, which stays while the entities turn.
  window.Screen().BeginDraw();
  if (!feedbackHidden) DrawStepFeedback(1);
  reference_ = current;
  previousAngle_ = TevLineAngle(current.x, current.y, centre_.x, centre_.y);
  baseDirection_ = TevLineAngle(centre_.x, centre_.y, current.x, current.y);
  second_ = current;
  window.Input().SetLocalAxisAngle(0);
  localCoordinates_ = false;
  turning_ = TevWithDependentParents(window.SelectedEntities());
  // Noted before anything changes: a cancel puts back every byte, and the
  // commit is one step.
  edit_ = std::make_unique<TevEditTransaction>(window.Drawing(), TEV_STR_UNDO_ROTATE);
  edit_->Change(turning_);
  pointCount = 2;
  DrawStepFeedback(1);
  referenceLineDrawn_ = true;
  feedbackHidden = true;
  window.Screen().EndDraw();
  // Hidden once the flags say what is on the screen: the repaint that
  // takes the entities off draws the reference line again.
  TevHideForDrag(window, turning_);
  TevShowPrompt(TEV_STR_ROTATE_FINISH);
}

void TEV_ROTATE_MODE::Commit() {
  EraseFeedback();
  for (TEV_ENTITY* entity : turning_) {
    if (TevEntityOnNodes* on = entity->OnNodes()) on->ReattachNodes();
    entity->RebuildOutline();
    entity->UpdateFromRelated();
    entity->Regenerate();
    entity->ComputeExtents();
    entity->SetStateFlags(TEV_STATE_HIDDEN, false);
  }
  edit_->PurgeUnusedNodes();
  edit_->Commit();
  edit_.reset();
  turning_.clear();
  pointCount = 0;
  finished = true;
}

void TEV_ROTATE_MODE::Cancel() {
  if (pointCount == 0) {
    TEV_BASE_MODE::Cancel();  // a selection box being dragged
    finished = true;
    return;
  }
  EraseFeedback();
  pointCount = 0;
  // The step's copies replace the turned entities: the pointers held go
  // stale, and turning back by the sum of the steps would not give the
  // same bits.
  turning_.clear();
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  finished = true;
}

void TEV_ROTATE_MODE::EraseFeedback() {
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  if (!feedbackHidden && pointCount > 0) DrawFeedback();
  feedbackHidden = true;
  if (referenceLineDrawn_) DrawStepFeedback(1);
  referenceLineDrawn_ = false;
  window.Screen().EndDraw();
}

void TEV_ROTATE_MODE::OnChar(int ch) {
  switch (ch) {
    case 3:
      Cancel();
      finished = true;
      break;
    case ' ': ToggleLocalCoordinates(); break;
    default: OnLetterKey(ch); break;
  }
}

void TEV_ROTATE_MODE::ToggleLocalCoordinates() {
  localCoordinates_ = !localCoordinates_;
  View()->Input().SetLocalAxisAngle(localCoordinates_ ? baseDirection_ : 0);
  TevShowPrompt(localCoordinates_ ? TEV_STR_LOCAL_COORDINATES : TEV_STR_GLOBAL_COORDINATES);
}

void TEV_ROTATE_MODE::DrawFeedback() {
  if (selecting) TEV_BASE_MODE::DrawFeedback();  // the selection box
  else DrawStepFeedback(pointCount);
}

void TEV_ROTATE_MODE::RedrawFeedback() {
  if (selecting) {
    RedrawSelectionBox();
    return;
  }
  View()->Screen().BeginDraw();
  if (referenceLineDrawn_) DrawStepFeedback(1);
  if (!feedbackHidden && pointCount > 0) DrawFeedback();
  View()->Screen().EndDraw();
}

void TEV_ROTATE_MODE::DrawStepFeedback(int step) {
  if (step != 1 && step != 2) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (step == 1) {
    screen.DrawWorldLine(centre_.x, centre_.y, reference_.x, reference_.y);
  } else {
    TevDrawDraggedGeometry(View()->Output(), turning_);
    screen.DrawWorldLine(centre_.x, centre_.y, second_.x, second_.y);
    double cursorDirection = TevLineAngle(centre_.x, centre_.y, second_.x, second_.y);
    screen.DrawWorldArc({centre_.x, centre_.y, GeoDistance2(centre_, reference_), GEO_ARC_DEGREES, baseDirection_,
                         cursorDirection});
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterRotateMode() {
  TevRegisterModeClass("TEV_ROTATE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_ROTATE_MODE>(&window, keyword);
  });
}
