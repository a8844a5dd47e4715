/*
 * Runs the two-click placing of a section level mark. The first click creates a pending mark owned
 * by mark_, keys alter it while it is shown as inverted feedback, and the second click hands it to
 * an edit transaction. Feedback has to be erased before the mark changes or goes away, because
 * erasing relies on the shape that was drawn. Cancelling drops the pending mark without touching
 * the drawing.
 */
#include "annotation/elevation_draw_mode.h"

#include "annotation/annotation_mode_buttons.h"
#include "annotation/elevation_mark_entity.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"
#include "view/screen_output.h"

namespace {

enum : int {
  TEV_STR_SECTION_LEVEL_POINT = 22100,   // "Kesit kot'un yerleştirileceği noktayı verin."
  TEV_STR_SECTION_LEVEL_FINISH = 22110,  // "Kesit kot çizimini bitirin."
};

constexpr int TEV_SECTION_LEVEL_CURSOR = 24340;

}  // namespace

TEV_DRAW_ELEVATION::TEV_DRAW_ELEVATION(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_SECTION_LEVEL;
  objectSnapsAllowed = true;
  cursorId = TEV_SECTION_LEVEL_CURSOR;
  nodeCaptureAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

// Defined here because the header only forward-declares the entity, and unique_ptr needs the
// complete type to delete it.
TEV_DRAW_ELEVATION::~TEV_DRAW_ELEVATION() = default;

void TEV_DRAW_ELEVATION::AddModeButtons() { TevAddAnnotationModeButtons(*this, TEV_CMD_SECTION_LEVEL_SETTINGS); }

void TEV_DRAW_ELEVATION::Begin() {
  typeFilter = TEV_TYPE_ELEVATION_MARK;
  // The settings dialog runs before any mark exists, so the mark made at the first click already
  // takes the new values. Afterwards the placing command, 1101, stands as current and last command
  // instead of 1102.
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_ELEVATION_MARK, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    commandId = TEV_CMD_SECTION_LEVEL;
    View()->Modes().SetLastCommand(TEV_CMD_SECTION_LEVEL);
  }
  mark_.reset();
  TevShowPrompt(TEV_STR_SECTION_LEVEL_POINT);
}

void TEV_DRAW_ELEVATION::FirstPoint() {
  feedbackHidden = true;
  pointCount = 1;
  mark_ = std::make_unique<TEV_ELEVATION_ENTITY>(&View()->Drawing());
  mark_->SetPointXY(0, current.x, current.y);
  ShowFeedback();
  TevShowPrompt(TEV_STR_SECTION_LEVEL_FINISH);
}

void TEV_DRAW_ELEVATION::OnChar(int ch) {
  if (ch == 3) {
    Cancel();
    return;
  }
  if (mark_ && pointCount == 1 && (ch == ' ' || ch == 'S' || ch == 's')) {
    // Erase, change, show: the old shape must leave the screen before CyclePlacement or Reverse
    // alters it.
    EraseFeedback();
    if (ch == ' ') mark_->CyclePlacement();
    else mark_->Reverse();
    ShowFeedback();
    return;
  }
  OnLetterKey(ch);
}

// The second click only confirms: the mark stays at the first point.
void TEV_DRAW_ELEVATION::NextPoint() {
  if (!mark_) return;
  EraseFeedback();
  mark_->AssignHandle();
  mark_->ComputeExtents();
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // The transaction takes the mark over, so mark_ lets go of it first. The plain pointer serves
  // for the update that must happen after Add and before Commit.
  TEV_ELEVATION_ENTITY* mark = mark_.release();
  edit.Add(mark);
  mark->UpdateFromRelated();
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_ELEVATION::Cancel() {
  EraseFeedback();
  mark_.reset();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_ELEVATION::DrawFeedback() {
  if (!mark_ || pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  // Inverting makes a second identical drawing restore the pixels. The previous raster mode is put
  // back so later drawing is not inverted too.
  screen.SetRasterMode(TEV_ROP_INVERT);
  mark_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterElevationDrawMode() {
  TevRegisterModeClass("TEV_DRAW_ELEVATION", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_ELEVATION>(&window, keyword);
  });
}
