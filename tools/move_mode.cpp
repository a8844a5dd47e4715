/*
 * Drags the selected entities with the cursor inside one edit transaction, which a click commits
 * and a cancel rolls back. FirstPoint opens the transaction, Track shifts the entities by each
 * cursor step, and NextPoint or Cancel closes it. A pointCount of 0 means that no drag is running.
 * The feedback is drawn by inverting, so drawing it again in the same state erases it;
 * feedbackDrawn_ tells whether it is on the screen, and it must be erased before the geometry or
 * the target changes. A camera dragged alone also answers to keys.
 */
#include "tools/move_mode.h"

#include <unordered_set>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/interactive_update.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_dependents.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "model/node.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/key_state.h"
#include "tools/drag_hiding.h"
#include "view/axis_move_check.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_MOVE_MODE::TEV_MOVE_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_MOVE_CURSOR;
  commandId = TEV_CMD_MOVE;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  inputConstrained = true;
}

TEV_MOVE_MODE::~TEV_MOVE_MODE() = default;

void TEV_MOVE_MODE::Begin() {
  TevShowPrompt(TEV_STR_PICK_TO_MOVE);
  BeginSelect({});
  camera_ = nullptr;
  cameraWindow_ = nullptr;
}

void TEV_MOVE_MODE::OnSelectionDone() {
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
  // With nothing selected there is nothing to drag, so the mode ends here.
  if (View()->SelectedEntities().empty()) finished = true;
}

void TEV_MOVE_MODE::FirstPoint() {
  CTevGraphWindow& window = *View();
  TevDrawing& drawing = window.Drawing();
  feedbackDrawn_ = false;
  pointCount = 1;
  // base_ stays as the start of the guide line, while lastTracked_ advances with every step of the
  // drag.
  base_ = lastTracked_ = target_ = current;
  moving_ = TevWithDependentParents(window.SelectedEntities());
  // Everything the drag will touch is noted before it changes, so a cancel
  // puts back every byte and the commit is one step.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_MOVE);
  edit_->Change(moving_);
  // Counted after the dependent parents were added, so the camera keys work only when the camera
  // is the one entity being moved.
  if (moving_.size() == 1) {
    auto* camera = dynamic_cast<TevCameraEntity*>(moving_.front());
    if (camera && camera->IsCamera()) {
      camera_ = camera;
      cameraWindow_ = camera->CameraWindow();
    }
  }
  // Hiding comes after the entities were noted, so a cancel brings them back as they were before
  // it; Commit has to clear the hidden flag itself.
  TevHideForDrag(window, moving_);
  for (TEV_ENTITY* entity : moving_)
    for (int32_t number : entity->nodeIds)
      if (TEV_NODE* node = drawing.GetNodeById(number)) node->SavePosition();
  TevShowPrompt(TEV_STR_MOVE_TARGET);
}

void TEV_MOVE_MODE::Track() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Erases the old picture, which works only while target_ and the entities are still where it was
  // drawn.
  if (feedbackDrawn_) DrawFeedback();
  target_ = current;
  // The entities already stand at the last step, so only the increment is applied: a cursor going
  // from x 10 to 13 to 15 shifts them by 3, then by 2.
  double dx = current.x - lastTracked_.x, dy = current.y - lastTracked_.y;
  TevTransformCarried(moving_, GeoAffine2::Translation(dx, dy));
  lastTracked_ = current;
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
  RenderCameraWindow();
}

void TEV_MOVE_MODE::NextPoint() {
  if (pointCount == 0) return;
  // Checked before anything is erased or reset, so a refused target leaves the drag and its
  // picture intact.
  if (!TevAxisMoveValid(*View(), moving_)) {
    TevShowPrompt(TEV_STR_SAME_PLACE_TAKEN);
    return;  // the drag goes on
  }
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  pointCount = 0;
  Commit();
}

namespace {

// Whether the crossing of the node's defining axes lies elsewhere now:
// tried and put back.
bool MoveModeCrossingMoves(TEV_NODE& node) {
  double x = node.x, y = node.y;
  node.PositionFromDefiningEntities();
  if (GeoTolEqual(node.x, x) && GeoTolEqual(node.y, y)) return false;
  node.SetPosition(x, y);
  return true;
}

}  // namespace

// Must run before the moved entities are reattached, while they still share nodes with the
// entities that stay behind.
void TEV_MOVE_MODE::SplitNodesOfMovedAxes() {
  TevDrawing& drawing = View()->Drawing();
  std::unordered_set<int32_t> moved;
  // Nodes name their defining axes by handle, so handles are collected for the lookup.
  for (TEV_ENTITY* entity : moving_) moved.insert(entity->handle);
  std::unordered_set<int32_t> split;
  for (TEV_ENTITY* entity : moving_) {
    for (int32_t number : entity->nodeIds) {
      TEV_NODE* node = drawing.GetNodeById(number);
      // Only a node whose defining axis moves it goes anywhere: splitting
      // one that stays (an axis moved along itself, a zero move) would
      // leave two nodes on one place.
      if (!node || !(moved.count(node->firstDefining) || moved.count(node->secondDefining))) continue;
      // The insertion also serves as the visited mark: a node shared by two moved axes is tried
      // and split once.
      if (!split.insert(number).second || !MoveModeCrossingMoves(*node)) continue;
      // The node split off is new to the drawing and must be added; there may be none.
      if (TEV_NODE* left = node->SplitFixedAttached(true, true)) drawing.AddNode(left);
    }
  }
}

// The order matters: nodes are split first, then each entity is attached and rebuilt from its
// nodes, and its extents are computed last, from the finished geometry.
void TEV_MOVE_MODE::Commit() {
  SplitNodesOfMovedAxes();
  for (TEV_ENTITY* entity : moving_) {
    if (TevEntityOnNodes* on = entity->OnNodes()) on->ReattachNodes();
    entity->RebuildOutline();
    entity->UpdateFromRelated();
    entity->Regenerate();
    entity->ComputeExtents();
    entity->SetStateFlags(TEV_STATE_HIDDEN, false);
  }
  // Only after all reattaching is it known which nodes are unused, and purging before the commit
  // keeps their removal in the same undo step.
  edit_->PurgeUnusedNodes();
  edit_->Commit();
  edit_.reset();
  moving_.clear();
  camera_ = nullptr;
  cameraWindow_ = nullptr;
  finished = true;
}

void TEV_MOVE_MODE::Cancel() {
  // No drag has begun, so there is no transaction to roll back and the base class handles the
  // cancel.
  if (pointCount == 0) {
    TEV_BASE_MODE::Cancel();
    finished = true;
    return;
  }
  View()->Screen().BeginDraw();
  // Erased while the entities still stand where they were drawn; after the rollback the inversion
  // would no longer match.
  if (feedbackDrawn_) DrawFeedback();
  View()->Screen().EndDraw();
  feedbackDrawn_ = false;
  pointCount = 0;
  // The step's copies put the entities, the camera's settings and the
  // nodes back bit for bit; moving back by the sum of the steps would not.
  moving_.clear();
  // Only the handle is carried across the rollback, and the camera is looked up again by it
  // afterwards. Zero stands for no camera.
  int32_t camera = camera_ ? dynamic_cast<TEV_ENTITY*>(camera_)->handle : 0;
  camera_ = nullptr;
  cameraWindow_ = nullptr;
  if (edit_) edit_->Cancel();
  edit_.reset();
  // The camera is back as it was: its window shows it so again.
  if (auto* restored = camera ? dynamic_cast<TevCameraEntity*>(View()->Drawing().GetEntityById(camera)) : nullptr) {
    // RenderCameraWindow works on the member, so it is set just for this call.
    cameraWindow_ = restored->CameraWindow();
    RenderCameraWindow();
    cameraWindow_ = nullptr;
  }
  finished = true;
}

void TEV_MOVE_MODE::DrawFeedback() {
  if (selecting) {
    TEV_BASE_MODE::DrawFeedback();  // the selection box
    return;
  }
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The caller's raster mode is put back at the end, so later drawing is not inverted.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawWorldLine(base_.x, base_.y, target_.x, target_.y);
  TevDrawDraggedGeometry(View()->Output(), moving_);
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_MOVE_MODE::RedrawFeedback() {
  // Redraws only what should be showing; drawing at another time would put feedbackDrawn_ out of
  // step with the screen.
  if (selecting) RedrawSelectionBox();
  else if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

void TEV_MOVE_MODE::OnKeyDown(int virtualKey) {
  if (!camera_ || pointCount == 0) return;
  View()->Screen().BeginDraw();
  if (feedbackDrawn_) DrawFeedback();
  // Erase, change, draw, in this order, because the camera's own picture changes with its pose. A
  // key without a meaning here just gets the same picture back.
  ChangeCamera(virtualKey);
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_MOVE_MODE::ChangeCamera(int virtualKey) {
  TevCameraPose pose = camera_->CameraPose();
  auto turn = [](double& angle, double by) {
    angle += by;
    TevNormalizeAngle(&angle);
  };
  switch (virtualKey) {
    case TEV_VK_PRIOR: pose.height += TEV_CAMERA_HEIGHT_STEP; break;
    case TEV_VK_NEXT: pose.height -= TEV_CAMERA_HEIGHT_STEP; break;
    case TEV_VK_END: turn(pose.tilt, -TEV_CAMERA_ANGLE_STEP); break;
    case TEV_VK_HOME: turn(pose.tilt, TEV_CAMERA_ANGLE_STEP); break;
    case TEV_VK_LEFT: turn(pose.direction, TEV_CAMERA_ANGLE_STEP); break;
    case TEV_VK_UP: turn(pose.upward, TEV_CAMERA_ANGLE_STEP); break;
    case TEV_VK_RIGHT: turn(pose.direction, -TEV_CAMERA_ANGLE_STEP); break;
    case TEV_VK_DOWN: turn(pose.upward, -TEV_CAMERA_ANGLE_STEP); break;
    // Other keys leave before the pose is set, which spares a needless render.
    default: return;
  }
  camera_->SetCameraPose(pose);
  RenderCameraWindow();
}

void TEV_MOVE_MODE::RenderCameraWindow() {
  if (!cameraWindow_) return;
  TevInteractiveUpdateScope interactive;
  cameraWindow_->Regenerate(0);
}


void TevRegisterMoveMode() {
  TevRegisterModeClass("TEV_MOVE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_MOVE_MODE>(&window, keyword);
  });
}
