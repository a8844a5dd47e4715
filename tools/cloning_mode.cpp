/*
 * Places copies of a selection again and again, a base point and a target at a time. The selection
 * is kept as handles; FirstPoint loads copies of it into a separate drawing, Track moves those
 * with the cursor, and NextPoint throws them away and transfers the sources afresh into the real
 * drawing. pointCount tells the two clicks apart: 0 waits for a base point, 1 for a target. The
 * feedback is drawn by inversion, so feedbackDrawn_ must match what is on the screen and each
 * change of position has to be framed by an erasing and a new drawing.
 */
#include "tools/cloning_mode.h"

#include "core/prompt_line.h"
#include "model/entity_dependents.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_transfer.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// The kinds a clone is made of.
const std::vector<int> kCloneKinds = {
    TEV_TYPE_LINE,       TEV_TYPE_CIRCLE,     TEV_TYPE_ARC,         TEV_TYPE_WALL,       TEV_TYPE_BEAM,
    TEV_TYPE_AXIS,       TEV_TYPE_TEXT,       TEV_TYPE_COLUMN,      TEV_TYPE_HATCH,      TEV_TYPE_FOUNDATION,
    TEV_TYPE_TIE_BEAM,   TEV_TYPE_PANEL,      TEV_TYPE_ROOF,        TEV_TYPE_FREE_DIMENSION,
    TEV_TYPE_ELEVATION_MARK, TEV_TYPE_LIGHT,  TEV_TYPE_CAMERA_PATH, TEV_TYPE_ROOF_PLANE, TEV_TYPE_LABEL,
    TEV_TYPE_BLOCK,      TEV_TYPE_STEEL,      TEV_TYPE_LOAD,
};

}  // namespace

TEV_CLONING_MODE::TEV_CLONING_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_CLONE;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
  inputConstrained = true;
  objectSnapsAllowed = true;
}

TEV_CLONING_MODE::~TEV_CLONING_MODE() = default;

void TEV_CLONING_MODE::Begin() {
  TevShowPrompt(TEV_STR_PICK_TO_CLONE);
  BeginSelect(kCloneKinds);
  pointCount = 0;
  // Forgets the origin of an earlier run, so that the next base point becomes the one all offsets
  // are measured from.
  firstBaseSet_ = false;
}

void TEV_CLONING_MODE::OnSelectionDone() {
  chosen_.clear();
  // Handles are stored instead of pointers because the mode lives through several placements; an
  // entity deleted in between is then skipped at lookup.
  for (TEV_ENTITY* entity : AdoptSelection()) chosen_.push_back(entity->handle);
  if (chosen_.empty()) {
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
  cursorId = TEV_CLONE_TARGET_CURSOR;
  SetCursor();
}

std::vector<const TEV_ENTITY*> TEV_CLONING_MODE::Sources() const {
  std::vector<const TEV_ENTITY*> sources;
  for (int32_t handle : chosen_)
    if (const TEV_ENTITY* entity = View()->Drawing().GetEntityById(handle)) sources.push_back(entity);
  return sources;
}

void TEV_CLONING_MODE::FirstPoint() {
  CTevGraphWindow& window = *View();
  TevShowPrompt(TEV_STR_MOVE_TARGET);
  // Only the first base point is kept. With it at x = 10, a later base point at 50 shows the
  // copies shifted by 40, and a target at 70 places them shifted by 60, measured from 10 and not
  // from 50.
  if (!firstBaseSet_) {
    firstBase_ = current;
    firstBaseSet_ = true;
  }
  window.Screen().BeginDraw();
  // The Selected test makes this a one-time step in practice: on later placements the sources are
  // already deselected and are passed over.
  for (int32_t handle : chosen_)
    if (TEV_ENTITY* entity = window.Drawing().GetEntityById(handle); entity && entity->Selected())
      entity->Deselect(true);
  window.Screen().EndDraw();
  // The copies shown on the cursor stand apart from the drawing: dragging
  // them touches nothing of it.
  dragged_ = std::make_unique<TevDrawing>();
  TevEntityTransfer(*dragged_, {current.x - firstBase_.x, current.y - firstBase_.y}).Run(Sources());
  base_ = cursor_ = current;
  pointCount = 1;
  feedbackDrawn_ = false;
}

void TEV_CLONING_MODE::Track() {
  if (pointCount == 0) return;
  View()->Screen().BeginDraw();
  // Inverting the same picture twice restores the screen, so the old one is drawn again before the
  // copies or cursor_ move.
  if (feedbackDrawn_) DrawFeedback();
  const double dx = current.x - cursor_.x, dy = current.y - cursor_.y;
  std::vector<TEV_ENTITY*> copies;
  for (TEV_ENTITY* copy : TevEntities(dragged_->Entities())) copies.push_back(copy);
  // The copies already stand at cursor_, so they are moved just by the step since the last call,
  // not by the whole offset.
  TevTransformCarried(copies, GeoAffine2::Translation(dx, dy));
  cursor_ = current;
  DrawFeedback();
  feedbackDrawn_ = true;
  View()->Screen().EndDraw();
}

void TEV_CLONING_MODE::NextPoint() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Erase while dragged_ still exists: DrawFeedback returns at once without it, and the inverted
  // picture would stay on the screen.
  if (feedbackDrawn_) DrawFeedback();
  window.Screen().EndDraw();
  feedbackDrawn_ = false;
  dragged_.reset();
  pointCount = 0;
  // Placed from the selection itself, not from the dragged copies: the
  // offset is exact, whatever steps the cursor took.
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_CLONE);
  edit.RecordEvenIfEmpty();  // a placement whose copies all stood there is still one to undo
  TevEntityTransfer(window.Drawing(), {current.x - firstBase_.x, current.y - firstBase_.y}, &edit).Run(Sources());
  edit.Commit();
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
}

void TEV_CLONING_MODE::Cancel() {
  if (pointCount > 0) {
    View()->Screen().BeginDraw();
    if (feedbackDrawn_) DrawFeedback();
    View()->Screen().EndDraw();
  }
  feedbackDrawn_ = false;
  // Dropped only after the erasing above, which needs the copies. Placements already committed are
  // not touched.
  dragged_.reset();
  pointCount = 0;
  finished = true;
}

void TEV_CLONING_MODE::DrawFeedback() {
  if (selecting) {
    TEV_BASE_MODE::DrawFeedback();  // the selection box
    return;
  }
  if (!dragged_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The previous raster mode is put back afterwards, so that later drawing on this screen is not
  // inverted.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawWorldLine(base_.x, base_.y, cursor_.x, cursor_.y);
  for (TEV_ENTITY* copy : TevEntities(dragged_->Entities())) copy->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_CLONING_MODE::RedrawFeedback() {
  if (selecting) RedrawSelectionBox();
  else if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

void TevRegisterCloningMode() {
  TevRegisterModeClass("TEV_CLONING_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_CLONING_MODE>(&window, keyword);
  });
}
