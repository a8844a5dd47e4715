/*
 * Places a light source or a camera and adds it to the drawing as one edit. Begin picks the kind
 * from the mode's keyword and builds the entity in pending_, which the mode owns until NextPoint
 * hands it over. The first point fixes the position; a point light, having no direction to set, is
 * committed there and then. Other kinds stay as inverted feedback, turn towards the cursor while
 * tracking_ is on, and are committed by the next point.
 */
#include "scene/light_source_draw_mode.h"

#include "core/angles.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/canvas.h"
#include "platform/user_interface.h"
#include "scene/light_source_entity.h"
#include "scene/light_source_settings_dialog.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_LIGHT_CURSOR = 24100,
  TEV_STR_LIGHT_PLACE = 23110,    // "Işık kaynağının yerini belirleyin."
  TEV_STR_LIGHT_FINISH = 23120,   // "Işık kaynağını son haline getirin."
  TEV_STR_CAMERA_PLACE = 23130,   // "Kameranın yerini belirleyin."
  TEV_STR_CAMERA_FINISH = 23140,  // "Kamerayı son haline getirin."
};

enum : int { kLightKeyCancel = 3, kLightKeyEnter = 13 };

// An unknown or missing word gives a point light, so Begin ends up with a usable kind.
int LightKindOfWord(const std::string& word) {
  if (word == "DIRECTED") return TEV_LIGHT_DIRECTED;
  if (word == "CONE") return TEV_LIGHT_SPOT;
  if (word == "CAMERA") return TEV_LIGHT_CAMERA;
  return TEV_LIGHT_POINT;
}

}  // namespace

TEV_DRAW_LIGHT_SOURCE::TEV_DRAW_LIGHT_SOURCE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_LIGHT_CURSOR;
  inputConstrained = true;
  objectSnapsAllowed = true;
  feedbackHidden = true;
  AddModeButtons();
}

TEV_DRAW_LIGHT_SOURCE::~TEV_DRAW_LIGHT_SOURCE() = default;

void TEV_DRAW_LIGHT_SOURCE::AddModeButtons() {
  for (int command : {TEV_CMD_LIGHT_POINT, TEV_CMD_LIGHT_DIRECTED, TEV_CMD_LIGHT_SPOT, TEV_CMD_CAMERA,
                      TEV_CMD_LIGHT_SETTINGS})
    AddModeButton(command);
}

void TEV_DRAW_LIGHT_SOURCE::Begin() {
  // The word at index 1 is the one after the command: "LS CAMERA" yields "CAMERA".
  std::string word = TevModeWord(1, name);
  pending_.reset();
  pointCount = 0;
  tracking_ = false;
  // The settings commands go on placing, whether the dialog ended with OK
  // or not, and repeat as the placing.
  if (word == "SETTINGS" || word == "CSET") {
    bool camera = word == "CSET";
    TevRunLightSourceSettingsDialog(TevUI().MainWindow(), camera ? TEV_LIGHT_CAMERA : TEV_LIGHT_POINT);
    word = camera ? "CAMERA" : "POINT";
    // The name is rewritten too, since Begin reads its word from it: running again with this name
    // goes straight to placing instead of opening the dialog.
    name = camera ? "LS CAMERA" : "LS POINT";
    View()->Modes().SetLastCommand(camera ? TEV_CMD_CAMERA : TEV_CMD_LIGHT_POINT);
  }
  kind_ = LightKindOfWord(word);
  // Indexed by kind, so the table relies on point, directed, spot and camera being numbered 1 to
  // 4. A new kind needs its entry here.
  static constexpr int kCommands[] = {0, TEV_CMD_LIGHT_POINT, TEV_CMD_LIGHT_DIRECTED, TEV_CMD_LIGHT_SPOT,
                                      TEV_CMD_CAMERA};
  commandId = kCommands[kind_];
  TevShowPrompt(kind_ == TEV_LIGHT_CAMERA ? TEV_STR_CAMERA_PLACE : TEV_STR_LIGHT_PLACE);
  pending_ = std::make_unique<TEV_LIGHT_SOURCE_ENTITY>(&View()->Drawing(), kind_);
  pending_->AssignHandle();
}

void TEV_DRAW_LIGHT_SOURCE::FirstPoint() {
  if (!pending_) return;
  pending_->SetPosition(current);
  pending_->SetPointXY(0, current.x, current.y);
  pending_->ComputeExtents();
  // No feedback has been shown yet at this point, which is why NextPoint skips erasing for this
  // kind.
  if (kind_ == TEV_LIGHT_POINT) {
    NextPoint();
    return;
  }
  pointCount = 1;
  feedbackHidden = true;
  ShowFeedback();
  TevShowPrompt(kind_ == TEV_LIGHT_CAMERA ? TEV_STR_CAMERA_FINISH : TEV_STR_LIGHT_FINISH);
}

void TEV_DRAW_LIGHT_SOURCE::Track() {
  // tracking_ starts off, so the direction stays as it is until Enter switches the turning on.
  if (!pending_ || pointCount == 0 || !tracking_) return;
  GeoPoint2 at = pending_->Position();
  if (at.x == current.x && at.y == current.y) return;  // no direction to a point on it
  // The old picture has to be inverted away before the angle changes; afterwards the drawing would
  // no longer cover the same pixels.
  EraseFeedback();
  pending_->SetPlanAngle(TevLineAngle(at.x, at.y, current.x, current.y));
  pending_->ComputeExtents();
  ShowFeedback();
}

void TEV_DRAW_LIGHT_SOURCE::NextPoint() {
  if (!pending_) return;
  if (kind_ != TEV_LIGHT_POINT) EraseFeedback();
  pointCount = 0;
  pending_->ComputeExtents();
  // Fetched while pending_ still holds the entity, as release below empties it. The number goes up
  // only when a light is placed, so a cancelled one uses none.
  TevByteView record = pending_->KindSettings();
  record.SetInt(TevLightSettings::NextNumber, record.Int(TevLightSettings::NextNumber) + 1);
  TevEditTransaction edit(View()->Drawing(), TEV_STR_UNDO_CREATE);
  edit.Add(pending_.release());
  edit.Commit();
  finished = true;
}

void TEV_DRAW_LIGHT_SOURCE::OnChar(int ch) {
  if (ch == kLightKeyCancel) {
    Cancel();
    finished = true;
    return;
  }
  if (ch == kLightKeyEnter) {
    // Enter works as a switch: the first press lets the light follow the cursor, the next freezes
    // its direction so that the mouse can move without turning it.
    if (pending_) tracking_ = !tracking_;
    return;
  }
  TEV_BASE_MODE::OnChar(ch);
}

void TEV_DRAW_LIGHT_SOURCE::Cancel() {
  // Before the first point nothing has been drawn, so there is nothing to erase. Erasing comes
  // before the reset because DrawFeedback does nothing without pending_.
  if (pointCount > 0) EraseFeedback();
  pointCount = 0;
  pending_.reset();
  finished = true;
}

void TEV_DRAW_LIGHT_SOURCE::DrawFeedback() {
  if (!pending_) return;
  TevScreenOutput& screen = View()->Screen();
  screen.BeginDraw();
  // The screen's own raster mode is put back afterwards, so that later drawing is not inverted.
  int previous = screen.RasterMode();
  screen.SetRasterMode(TEV_ROP_INVERT);
  pending_->DrawGeometry(View()->Output());
  screen.SetRasterMode(previous);
  screen.EndDraw();
}

void TevRegisterLightSourceDrawMode() {
  TevRegisterModeClass("TEV_DRAW_LIGHT_SOURCE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_DRAW_LIGHT_SOURCE>(&window, keyword);
  });
}
