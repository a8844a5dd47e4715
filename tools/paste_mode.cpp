/*
 * Pastes the program's copy buffer, or a copied contour, into the window's drawing, either at once
 * or by a two-click drag. Begin makes the checks and ends the mode early when there is nothing to
 * place or coordinates are not taken; otherwise FirstPoint sets up the dragged picture, Track
 * moves it, and NextPoint places the result. The dragged entities are clones for show, while the
 * real paste is made from the buffer. The picture is drawn inverted, so erasing it means drawing
 * it again with unchanged points; feedbackDrawn_ records whether it is on the screen.
 */
#include "tools/paste_mode.h"

#include <memory>

#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/entity_dependents.h"
#include "model/block_file.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "platform/file_dialog_folders.h"
#include "tools/copy_mode.h"
#include "tools/drag_hiding.h"
#include "tools/tool_prompts.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

bool PasteModeTakesCoordinates() {
  return TevGS().DrawingAids().Flag(TevDrawingAidsSettings::BlockCoordinates);
}

}  // namespace

// The second word of the keyword picks the command: "CONTOUR" and "FILE" are matched exactly, and
// anything else is a plain paste.
TEV_PASTE_MODE::TEV_PASTE_MODE(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_BASE_POINT_CURSOR;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  std::string variant = TevModeWord(1, keyword);
  contour_ = variant == "CONTOUR";
  commandId = contour_ ? TEV_CMD_PASTE_CONTOUR : variant == "FILE" ? TEV_CMD_PASTE_FILE : TEV_CMD_PASTE;
}

TEV_PASTE_MODE::~TEV_PASTE_MODE() { DropDragged(); }

// The list is emptied after the deletes, so a further call does nothing: NextPoint or Cancel may
// run before the destructor calls this again.
void TEV_PASTE_MODE::DropDragged() {
  for (TEV_ENTITY* entity : dragged_) delete entity;
  dragged_.clear();
}

void TEV_PASTE_MODE::Begin() {
  feedbackDrawn_ = false;
  if (contour_) BeginContour();
  else BeginEntities();
}

void TEV_PASTE_MODE::BeginEntities() {
  CTevGraphWindow& window = *View();
  TevCopyBuffer& buffer = TevProgramCopyBuffer();
  // The file is read into the same buffer that a plain paste uses, so it replaces what was copied
  // before, and the checks further down apply to it as well.
  if (commandId == TEV_CMD_PASTE_FILE) {
    TevFileDialogSpec spec;
    TevLoadStringId(spec.title, TEV_STR_BLOCK_LOAD_TITLE);
    TevLoadStringId(spec.filter, TEV_STR_BLOCK_FILE_FILTER);
    std::string path;
    // A cancelled dialog keeps what the buffer held: nothing was chosen
    // to replace it.
    if (!TevChooseFile(spec, &path)) {
      finished = true;
      return;
    }
    if (!TevReadBlockFile(buffer, path, window.UserPolicy())) {
      finished = true;  // the reader told why; the buffer is empty
      return;
    }
  }
  TevUserPolicy& policy = window.UserPolicy();
  if (!window.Drawing().IsStory() && !buffer.FromGeneralDrawing()) {
    policy.Tell({TEV_STR_STORY_COPY_ONLY, {}, TevNoticeKind::kWarning});
    finished = true;
    return;
  }
  if (buffer.Empty()) {
    // Only the plain command tells of an empty buffer; a block file that leaves it empty ends the
    // mode without this notice.
    if (commandId == TEV_CMD_PASTE) policy.Tell({TEV_STR_NOTHING_TO_PASTE, {}, TevNoticeKind::kWarning});
    finished = true;
    return;
  }
  if (!PasteModeTakesCoordinates()) {
    // Without clicks there is no point to give, so the user is asked first; a refusal ends the
    // mode with the drawing untouched.
    if (policy.Ask({TEV_STR_ARE_YOU_SURE, {}, false})) PasteAt({0, 0});
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
}

void TEV_PASTE_MODE::BeginContour() {
  const std::vector<GeoPoint2>& copied = TevProgramCopyBuffer().CopiedContour();
  if (copied.empty()) {
    finished = true;
    return;
  }
  if (!PasteModeTakesCoordinates()) {
    SetContour(copied);
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_GIVE_BASE_POINT);
}

void TEV_PASTE_MODE::FirstPoint() {
  feedbackDrawn_ = false;
  pointCount = 1;
  base_ = target_ = current;
  // The contour starts where it was copied and moves by the displacement from this first click, so
  // tracking starts at the click and not at zero as for the entities.
  if (contour_) {
    contourPoints_ = TevProgramCopyBuffer().CopiedContour();
    lastTracked_ = current;
  } else {
    // The copies start by the buffer's origin, so the first step puts
    // the copy's base point on the cursor.
    const TevCopyBuffer& buffer = TevProgramCopyBuffer();
    // The clones are owned here, so those of an earlier first point are deleted before the list is
    // filled again.
    DropDragged();
    for (const TEV_ENTITY* entity : TevEntities(buffer.Drawing().Entities()))
      if (TEV_ENTITY* copy = entity->Clone()) dragged_.push_back(copy);
    // With a base point of (100, 50), a point copied at (130, 50) goes to (30, 0). The first move,
    // to (400, 200), then shifts it by all of that, to (430, 200).
    TevTransformCarried(dragged_, GeoAffine2::Translation(-buffer.BasePoint().x, -buffer.BasePoint().y));
    lastTracked_ = {0, 0};
  }
  TevShowPrompt(TEV_STR_GIVE_DISPLACEMENT);
}

void TEV_PASTE_MODE::Track() {
  if (pointCount == 0) return;
  CTevGraphWindow& window = *View();
  window.Screen().BeginDraw();
  // Must come before target_ and the dragged points change: only the same lines inverted again
  // restore the pixels.
  EraseFeedbackIfDrawn();
  target_ = current;
  double dx = current.x - lastTracked_.x, dy = current.y - lastTracked_.y;
  if (contour_) {
    for (GeoPoint2& p : contourPoints_) p.x += dx, p.y += dy;
  } else {
    TevTransformCarried(dragged_, GeoAffine2::Translation(dx, dy));
  }
  // The next move is measured from here, so each call adds just the step since the last one.
  lastTracked_ = current;
  DrawFeedback();
  feedbackDrawn_ = true;
  window.Screen().EndDraw();
}

void TEV_PASTE_MODE::NextPoint() {
  if (pointCount == 0) return;
  View()->Screen().BeginDraw();
  // Erased while pointCount is still above zero, as DrawFeedback draws nothing at zero.
  EraseFeedbackIfDrawn();
  View()->Screen().EndDraw();
  pointCount = 0;
  // The moved contour points are themselves the result, whereas the entities are pasted from the
  // buffer at the click and their dragged clones are then deleted.
  if (contour_) SetContour(contourPoints_);
  else PasteAt(current);
  DropDragged();
  contourPoints_.clear();
  finished = true;
}

void TEV_PASTE_MODE::PasteAt(const GeoPoint2& point) {
  TevDrawing& drawing = View()->Drawing();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_PASTE);
  // A paste the drawing refused whole is still the user's step.
  edit.RecordEvenIfEmpty();
  TevProgramCopyBuffer().Paste(drawing, point, &edit);
  edit.Commit();
}

void TEV_PASTE_MODE::SetContour(const std::vector<GeoPoint2>& contour) {
  TevDrawing& drawing = View()->Drawing();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CONTOUR);
  edit.ChangeDrawingState();
  drawing.Contour() = contour;
  // Follows the assignment, so that the rectangle is worked out with the new contour in place.
  drawing.UpdateBorderRectangle();
  edit.Commit();
}

// The picture goes first, while the clones and contour points it is drawn from still exist. Before
// the first click there is none to take off.
void TEV_PASTE_MODE::Cancel() {
  if (pointCount > 0) {
    View()->Screen().BeginDraw();
    EraseFeedbackIfDrawn();
    View()->Screen().EndDraw();
  }
  pointCount = 0;
  DropDragged();
  contourPoints_.clear();
  TEV_BASE_MODE::Cancel();
  finished = true;
}

// Clearing the flag keeps a second call from inverting the lines back onto the screen.
void TEV_PASTE_MODE::EraseFeedbackIfDrawn() {
  if (feedbackDrawn_) DrawFeedback();
  feedbackDrawn_ = false;
}

void TEV_PASTE_MODE::DrawFeedback() {
  if (pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The caller's raster mode is put back at the end, so later drawing is not inverted too.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  screen.DrawWorldLine(base_.x, base_.y, target_.x, target_.y);
  if (contour_) {
    for (size_t i = 0; i < contourPoints_.size(); ++i) {
      const GeoPoint2& a = contourPoints_[i];
      // The remainder closes the polygon: with four points, the last side runs from point 3 to
      // point 0. An empty contour never enters the loop, so there is no division by zero.
      const GeoPoint2& b = contourPoints_[(i + 1) % contourPoints_.size()];
      screen.DrawWorldLine(a.x, a.y, b.x, b.y);
    }
  } else {
    TevDrawDraggedGeometry(View()->Output(), dragged_);
  }
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

// For a screen whose picture was wiped by a repaint: it is drawn once and the flag stays set, so
// the next erase still matches.
void TEV_PASTE_MODE::RedrawFeedback() {
  if (pointCount > 0 && feedbackDrawn_) DrawFeedback();
}

void TevRegisterPasteMode() {
  TevRegisterModeClass("TEV_PASTE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_PASTE_MODE>(&window, keyword);
  });
}
