/*
 * Turns clicks into a hatch, either straight from a slab or from a polygon built point by point.
 * Begin chooses the kind and opens the undo transaction, and FirstPoint then commits a slab hatch
 * at once or puts a one-point polygon in hatch_. While hatch_ is set, Track, NextPoint and
 * LocalUndo work on it; without it they return at once. Close hands it to the transaction, and
 * Cancel drops both. Because the feedback is inverted, it has to be erased before the points
 * change and shown again afterwards.
 */
#include "annotation/hatch_draw_mode.h"

#include "annotation/hatch_entity.h"
#include "annotation/hatch_settings_dialog.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_HATCH_USER = 1104,
  TEV_CMD_HATCH = 1105,
  TEV_CMD_HATCH_SETTINGS = 1106,
  TEV_CMD_HATCH_BITMAP = 1107,
  TEV_HATCH_CURSOR = 24350,
  TEV_STR_HATCH_PICK = 23210,     // "Tarama için döşeme seçin veya tarama poligonunu belirleyin."
  TEV_STR_HATCH_POLYGON = 22610,  // "Tarama poligonunu belirleyin."
};

}  // namespace

TEV_DRAW_HATCH::TEV_DRAW_HATCH(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_HATCH_CURSOR;
  commandId = TEV_CMD_HATCH;
  nodeCaptureAllowed = true;
  objectSnapsAllowed = true;
  localUndoAvailable = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_HATCH::~TEV_DRAW_HATCH() = default;

void TEV_DRAW_HATCH::AddModeButtons() {
  for (int command : {TEV_CMD_HATCH, TEV_CMD_HATCH_USER, TEV_CMD_HATCH_BITMAP, TEV_CMD_HATCH_SETTINGS})
    AddModeButton(command);
}

// The second word of the mode name picks the kind, and an unknown or absent word leaves the
// parametric one. SETTINGS runs the dialog first and then carries on as a plain parametric hatch.
void TEV_DRAW_HATCH::Begin() {
  typeFilter = TEV_TYPE_HATCH;
  kind_ = TEV_HATCH_PARAMETRIC;
  commandId = TEV_CMD_HATCH;
  std::string word = TevModeWord(1, name);
  if (word == "SETTINGS") {
    TevRunHatchSettingsDialog(TevUI().MainWindow());
    View()->Modes().SetLastCommand(TEV_CMD_HATCH);
  } else if (word == "USER") {
    kind_ = TEV_HATCH_STYLE;
    commandId = TEV_CMD_HATCH_USER;
  } else if (word == "BITMAP") {
    kind_ = TEV_HATCH_BITMAP;
    commandId = TEV_CMD_HATCH_BITMAP;
  }
  hatch_.reset();
  pointCount = 0;
  edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), TEV_STR_UNDO_CREATE);
  TevShowPrompt(TEV_STR_HATCH_PICK);
}

void TEV_DRAW_HATCH::FirstPoint() {
  start_ = current;
  TevDrawing& drawing = View()->Drawing();
  // Close, Cancel and the slab branch leave edit_ null, so a click that follows them without a new
  // Begin opens its own transaction.
  if (!edit_) edit_ = std::make_unique<TevEditTransaction>(drawing, TEV_STR_UNDO_CREATE);
  TEV_ENTITY* slab = View()->PickEntityAt(current, {TEV_TYPE_SLAB});
  if (slab) {
    auto* hatch = new TEV_HATCH_ENTITY(&drawing);
    hatch->hatchKind = static_cast<uint8_t>(kind_);
    hatch->AssignHandle();
    hatch->notAllowedWorkingMode = slab->notAllowedWorkingMode;
    // The slab goes into the transaction as well, because the hatch enters its child list on
    // arrival (TEV_HATCH_ENTITY::Arrive).
    edit_->Change(*slab);
    // The hatch has no points of its own here. Its Rebuild copies them from parent 0, so the link
    // must exist before the rebuilding calls below.
    hatch->AddParent(slab, true);
    edit_->Add(hatch);
    hatch->RebuildOutline();
    hatch->UpdateFromRelated();
    hatch->Regenerate();
    edit_->Commit();
    edit_.reset();
    finished = true;
    return;
  }
  // The unfinished polygon belongs to the mode and is not yet in the drawing, so dropping it
  // leaves nothing to undo.
  hatch_ = std::make_unique<TEV_HATCH_ENTITY>(&drawing);
  hatch_->hatchKind = static_cast<uint8_t>(kind_);
  hatch_->AddPoints(1);
  hatch_->SetPointXY(0, current.x, current.y);
  pointCount = 1;
  feedbackHidden = true;
  TevShowPrompt(TEV_STR_HATCH_POLYGON);
}

void TEV_DRAW_HATCH::Track() {
  if (!hatch_) return;
  EraseFeedback();
  ShowFeedback();
}

void TEV_DRAW_HATCH::NextPoint() {
  if (!hatch_) return;
  double aperture = View()->Viewport().PickAperture();
  // The limit carries a small absolute and relative tolerance: an aperture of 0.5 accepts
  // distances up to 0.50000015. The closing click adds no vertex, while with one or two points a
  // click near the start is taken as an ordinary vertex.
  if (hatch_->PointCount() > 2 && GeoDistance2(start_, current) <= aperture + (1e-7 + 1e-7 * aperture)) {
    Close();
    return;
  }
  EraseFeedback();
  int at = hatch_->AddPoints(1);
  (void)at;
  hatch_->SetPointXY(hatch_->PointCount() - 1, current.x, current.y);
  ++pointCount;
  ShowFeedback();
}

void TEV_DRAW_HATCH::Close() {
  // Must come before hatch_ is released: DrawFeedback draws nothing without it, and the inverted
  // lines would stay on the screen.
  EraseFeedback();
  if (!edit_) edit_ = std::make_unique<TevEditTransaction>(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // Ownership leaves the mode here and passes on through Add.
  TEV_HATCH_ENTITY* hatch = hatch_.release();
  hatch->AssignHandle();
  edit_->Add(hatch);
  hatch->RebuildOutline();
  hatch->UpdateFromRelated();
  hatch->Regenerate();
  edit_->Commit();
  edit_.reset();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_HATCH::Cancel() {
  EraseFeedback();
  hatch_.reset();
  if (edit_) {
    edit_->Cancel();
    edit_.reset();
  }
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_HATCH::LocalUndo() {
  if (!hatch_) return;
  EraseFeedback();
  // The first point is not removed singly: at one point the whole polygon is dropped, so a pending
  // hatch_ has at least one vertex.
  if (hatch_->PointCount() > 1) {
    hatch_->RemovePoints(1);
    --pointCount;
    ShowFeedback();
    return;
  }
  hatch_.reset();
  pointCount = 0;
  TevShowPrompt(TEV_STR_HATCH_PICK);
}

// -- feedback: a small cross at the first point, the fixed edges and the
// edge to the mouse, all inverted so that drawing them again takes them off

void TEV_DRAW_HATCH::DrawFeedback() {
  if (!hatch_) return;
  TevScreenOutput& screen = View()->Screen();
  double px = 0, py = 0;
  screen.WorldToScreen(start_.x, start_.y, &px, &py);
  int x = static_cast<int>(px), y = static_cast<int>(py);
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  const int across[4] = {x - 5, y, x + 5, y};
  const int down[4] = {x, y - 5, x, y + 5};
  screen.DrawScreenPolyline(across, 2);
  screen.DrawScreenPolyline(down, 2);
  int n = hatch_->PointCount();
  // With one vertex this loop draws nothing and only the edge to the mouse appears. The index n -
  // 1 below relies on hatch_ having at least one point.
  for (int i = 1; i < n; ++i)
    screen.DrawWorldLine(hatch_->X[i - 1], hatch_->Y[i - 1], hatch_->X[i], hatch_->Y[i]);
  screen.DrawWorldLine(hatch_->X[n - 1], hatch_->Y[n - 1], current.x, current.y);
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterHatchDrawMode() {
  TevRegisterModeClass("TEV_DRAW_HATCH", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_HATCH>(&window, keyword);
  });
}
