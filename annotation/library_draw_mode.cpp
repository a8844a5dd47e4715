/*
 * Runs the placing of a library object as a small state machine held in pointCount: 1 while the
 * object follows the cursor, 2 once it is set down, 0 when the mode is done. Begin builds the
 * object, Track moves or turns it, and the clicks lead through SetDown to Commit. SetDown opens
 * the edit that Commit or Cancel later closes, so Commit relies on SetDown having run. Feedback is
 * drawn by inverting pixels, so a change to the object is preceded by an erase and normally
 * followed by a new draw.
 */
#include "annotation/library_draw_mode.h"

#include "annotation/library_entity.h"
#include "core/angles.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "model/user_policy.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_LIBRARY_CURSOR = 24100,
  TEV_LIBRARY_SETTINGS_IMAGE = 80,
  kLibraryKeyCancel = 3,
  kLibraryKeyEnter = 13,
  kLibraryKeySpace = 32,
};

}  // namespace

TEV_DRAW_LIBRARY::TEV_DRAW_LIBRARY(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_LIBRARY_CURSOR;
  commandId = TEV_CMD_LIBRARY;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_LIBRARY::~TEV_DRAW_LIBRARY() = default;

void TEV_DRAW_LIBRARY::AddModeButtons() {
  modeButtons.push_back({TEV_CMD_LIBRARY_SETTINGS, TEV_LIBRARY_SETTINGS_IMAGE});
}

void TEV_DRAW_LIBRARY::Begin() {
  // The dialog runs before the object is built, so the object takes the settings just chosen. Its
  // result is not looked at, and placing goes on either way.
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_LIBRARY, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    // Enter or a right click later places another object.
    commandId = TEV_CMD_LIBRARY;
    View()->Modes().SetLastCommand(TEV_CMD_LIBRARY);
  }
  pointCount = 1;
  enterCount_ = 0;
  // With both points at zero, the first Track shifts the object by the whole cursor position.
  current = {0, 0};
  base_ = {0, 0};
  object_ = std::make_unique<TEV_LIBRARY_ENTITY>(&View()->Drawing());
  if (object_->NoGeometry()) {
    // A pointCount of 0 and a null object make later calls of Track and NextPoint do nothing.
    pointCount = 0;
    object_.reset();
    View()->UserPolicy().Tell({TEV_STR_LIBRARY_BAD_FILE, {}, TevNoticeKind::kWarning});
    finished = true;
    return;
  }
  TevShowPrompt(TEV_STR_LIBRARY_PLACE);
  lastAngle_ = 180;
  feedbackHidden = true;
  turning_ = false;
  referenceKind_ = object_->referenceKind;
}

// -- following the cursor

void TEV_DRAW_LIBRARY::Track() {
  if (!object_) return;
  if (pointCount == 1) {
    EraseFeedback();
    // Moves by the cursor's step since the last call, which is why base_ is updated afterwards.
    object_->SetPointXY(0, object_->X[0] + current.x - base_.x, object_->Y[0] + current.y - base_.y);
    ShowFeedback();
    base_ = current;
  }
  if (turning_) {
    EraseFeedback();
    lineEnd_ = current;
    double a = TevLineAngle(current.x, current.y, base_.x, base_.y);
    // Only the change of angle is applied: from the initial 180, a line at 225 turns the object by
    // 45, and a next one at 230 by 5 more.
    object_->TurnGeometry(a - lastAngle_);
    lastAngle_ = a;
    ShowFeedback();
  }
}

// -- the clicks

void TEV_DRAW_LIBRARY::NextPoint() {
  if (!object_) return;
  if (pointCount == 1) {
    SetDown();
    // With fast drawing on, one click sets down and records, without the turning stage.
    if (TevGS().DrawingAids().Flag(TevDrawingAidsSettings::FastDrawing)) Commit();
    return;
  }
  Commit();
}

void TEV_DRAW_LIBRARY::SetDown() {
  TevDrawing& drawing = View()->Drawing();
  // Opened before the host and the nodes are touched, so that Cancel can take those changes back.
  edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  object_->AssignHandle();
  // The host: a slab under the click, or a slab hatch's slab.
  TEV_ENTITY* picked = View()->PickEntityAt(current, {TEV_TYPE_SLAB, TEV_TYPE_HATCH});
  TEV_ENTITY* host = nullptr;
  // A hatch stands for its first parent. If neither case gives a host, the object is linked to a
  // node of its own.
  if (picked && picked->typeCode == TEV_TYPE_SLAB) host = picked;
  else if (picked && picked->typeCode == TEV_TYPE_HATCH) host = picked->GetParent(0);
  if (host) {
    // The edit is told of the host before AddParent changes the link between the two.
    edit_->Change(*host);
    object_->AddParent(host, true);
  }
  object_->AttachToReference(0);
  object_->Rebuild(TevRebuild::Related);
  // Saved after the link has moved point 0 to its node or centroid; Commit puts this value back.
  reference_ = {object_->X[0], object_->Y[0]};
  // Until the commit point 0 holds the object where it was clicked.
  object_->SetPointXY(0, current.x - object_->linkOffset.x - object_->moveOffset.x,
                      current.y - object_->linkOffset.y - object_->moveOffset.y);
  object_->ComputeExtents();
  pointCount = 2;
  // From here on base_ is the fixed end of the turning line.
  base_ = current;
}

void TEV_DRAW_LIBRARY::Commit() {
  if (enterCount_ > 0) turning_ = true;  // so that the erase takes the turning line too
  EraseFeedback();
  object_->SetPointXY(0, reference_.x, reference_.y);
  // While placing, the chosen kind lives in the mode only; the object receives it here.
  object_->referenceKind = referenceKind_;
  object_->ComputeExtents();
  // Ownership passes to the edit and object_ becomes null.
  edit_->Add(object_.release());
  edit_->Commit();
  edit_.reset();
  pointCount = 0;
  finished = true;
}

// -- keys

void TEV_DRAW_LIBRARY::NextReferenceKind() {
  GeoPoint2 back = object_->geometry.ReferencePoint(referenceKind_, object_->angle);
  object_->geometry.Translate(back.x, back.y);
  // Kinds run from 0 to 8, and 8 wraps round to 0.
  referenceKind_ = (referenceKind_ + 1) % 9;
  object_->geometry.MoveReferenceToOrigin(referenceKind_, object_->angle);
  object_->ComputeExtents();
}

void TEV_DRAW_LIBRARY::OnChar(int ch) {
  if (ch == kLibraryKeyCancel) {
    Cancel();
    return;
  }
  if (ch == kLibraryKeyEnter) {
    // Enter does nothing until the first click has set the object down.
    if (!object_ || pointCount != 2) return;
    ++enterCount_;
    if (turning_) {
      turning_ = false;  // the object stays as it is, its feedback on the screen
      return;
    }
    // Erased while turning_ is still false, because the feedback on the screen has no turning line
    // yet.
    EraseFeedback();
    turning_ = true;
    lineEnd_ = base_;
    return;
  }
  if (ch == kLibraryKeySpace) {
    if (!object_) return;
    EraseFeedback();
    NextReferenceKind();
    ShowFeedback();
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

// Nothing remains: the edit takes back the host's child entry and the node
// made for the object.
void TEV_DRAW_LIBRARY::Cancel() {
  // The erase comes before the reset, since DrawFeedback draws nothing once object_ is null.
  EraseFeedback();
  object_.reset();
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  pointCount = 0;
  finished = true;
}

// -- feedback

void TEV_DRAW_LIBRARY::DrawFeedback() {
  if (!object_ || pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting the same pixels a second time restores them, so one routine can both show and erase.
  screen.SetRasterMode(TEV_ROP_INVERT);
  if (turning_) screen.DrawWorldLine(base_.x, base_.y, lineEnd_.x, lineEnd_.y);
  object_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TEV_DRAW_LIBRARY::RedrawFeedback() {
  if (!feedbackHidden) DrawFeedback();
}

void TevRegisterLibraryDrawMode() {
  TevRegisterModeClass("TEV_DRAW_LIBRARY", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_LIBRARY>(&window, keyword);
  });
}
