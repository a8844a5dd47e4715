/*
 * Carries a pending bitmap with the cursor until a click places it or a cancel deletes it. Begin
 * calls FirstPoint itself, so the bitmap exists and pointCount is 1 before anything is clicked.
 * Until NextPoint hands it to an edit the mode alone owns it, and Cancel has nothing to undo in
 * the drawing.
 */
#include "annotation/bitmap_draw_mode.h"

#include "annotation/bitmap_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"
#include "view/mode_factory.h"
#include "platform/canvas.h"
#include "view/screen_output.h"

namespace {

constexpr int TEV_BMP_SETTINGS_IMAGE = 190;

}  // namespace

TEV_DRAW_BMP::TEV_DRAW_BMP(CTevGraphWindow* view, const std::string& keyword) : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_BMP;
  objectSnapsAllowed = true;
  nodeCaptureAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_BMP::~TEV_DRAW_BMP() = default;

void TEV_DRAW_BMP::AddModeButtons() { modeButtons.push_back({TEV_CMD_BMP_SETTINGS, TEV_BMP_SETTINGS_IMAGE}); }

void TEV_DRAW_BMP::Begin() {
  typeFilter = TEV_TYPE_BITMAP;
  if (TevModeWord(1, name) == "SETTINGS") {
    TevRunKindSettingsDialog(TEV_TYPE_BITMAP, TevUI().MainWindow(), nullptr, nullptr, &View()->Drawing());
    // Whatever the dialog's end, Enter or a right click later places another.
    commandId = TEV_CMD_BMP;
    View()->Modes().SetLastCommand(TEV_CMD_BMP);
  }
  bitmap_.reset();
  // Comes after the dialog, because the new bitmap takes its values from the settings when it is
  // constructed.
  FirstPoint();
}

void TEV_DRAW_BMP::FirstPoint() {
  feedbackHidden = true;
  pointCount = 1;
  bitmap_ = std::make_unique<TEV_BITMAP_ENTITY>(&View()->Drawing());
  bitmap_->AssignHandle();
}

void TEV_DRAW_BMP::Track() {
  if (!bitmap_) return;
  // The outline has to be erased at its old place before point 0 moves.
  EraseFeedback();
  bitmap_->SetPointXY(0, current.x, current.y);
  bitmap_->ComputeExtents();
  ShowFeedback();
}

// Placing is one undo step: the drawing tells its changes by its steps, so
// a bitmap placed without one would be lost at the next close unasked.
void TEV_DRAW_BMP::NextPoint() {
  if (!bitmap_) return;
  EraseFeedback();
  bitmap_->SetPointXY(0, current.x, current.y);
  // Reads the picture and computes the extents at the final position, before the drawing gets the
  // bitmap.
  bitmap_->RelinkNodes();
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  // The edit takes ownership, which leaves bitmap_ null, so Track and NextPoint do nothing until
  // the next FirstPoint.
  edit.Add(bitmap_.release());
  edit.Commit();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_BMP::Cancel() {
  EraseFeedback();
  bitmap_.reset();
  pointCount = 0;
  finished = true;
}

void TEV_DRAW_BMP::DrawFeedback() {
  if (!bitmap_ || pointCount == 0) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  // Only the rectangle's outline is drawn, so following the cursor costs no picture drawing.
  bitmap_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterBitmapDrawMode() {
  TevRegisterModeClass("TEV_DRAW_BMP", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_BMP>(&window, keyword);
  });
}
