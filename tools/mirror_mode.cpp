/*
 * Supplies what is particular to mirroring on top of the image transform mode: the prompts, the
 * axis as guide line and the reflection across it. Begin starts the selection, FirstPoint fixes
 * the start of the axis, Preview gives the reflection for the axis so far and NextPoint commits
 * the final one. The mode and its base class share base_, second_ and pointCount.
 */
#include "tools/mirror_mode.h"

#include "core/prompt_line.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "tools/mirror_dialog.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/mode_stack.h"
#include "view/screen_output.h"

TEV_MIRROR_MODE::TEV_MIRROR_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_IMAGE_TRANSFORM_MODE(view, keyword, TEV_STR_MIRROR_FIRST_POINT, TEV_MIRROR_AXIS_CURSOR) {
  commandId = TEV_CMD_MIRROR;
  AddModeButtons();
}

TEV_MIRROR_MODE::~TEV_MIRROR_MODE() = default;

void TEV_MIRROR_MODE::AddModeButtons() { AddModeButton(TEV_CMD_MIRROR_SETTINGS); }

void TEV_MIRROR_MODE::Begin() {
  // The options are asked before the selection starts, when the mode's name carries this word.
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

void TEV_MIRROR_MODE::FirstPoint() {
  // The prompt moves on only when StartAt accepts the point.
  if (StartAt(current)) TevShowPrompt(TEV_STR_MIRROR_SECOND_POINT);
}

std::optional<GeoAffine2> TEV_MIRROR_MODE::Preview() {
  // Equal points give no axis: the images wait for one.
  if (GeoPointsEqual2(base_, second_)) return std::nullopt;
  return GeoAffine2::Mirror(base_, second_);
}

void TEV_MIRROR_MODE::DrawGuide(TevScreenOutput& screen) {
  screen.DrawWorldLine(base_.x, base_.y, second_.x, second_.y);
}

void TEV_MIRROR_MODE::NextPoint() {
  if (pointCount != 1) return;
  Track();
  // Returning with pointCount still 1 keeps the first point, so another click can give the axis.
  if (GeoPointsEqual2(base_, current)) {
    TevShowPrompt(TEV_STR_MIRROR_SAME_POINTS);
    return;
  }
  // Read at the click, so the option in force at that moment decides.
  const bool erase = TevGS().DrawingAids().Flag(TevDrawingAidsSettings::MirrorDeletes);
  Commit(GeoAffine2::Mirror(base_, current), TEV_STR_UNDO_MIRROR, erase);
}

void TevRegisterMirrorMode() {
  TevRegisterModeClass("TEV_MIRROR_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_MIRROR_MODE>(&window, keyword);
  });
}
