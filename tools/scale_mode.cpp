/*
 * Scales the selection about a base point by a factor that is either the cursor's distance or a
 * ratio of two typed lengths. Begin reads the variant from the mode's name. By reference,
 * FirstPoint asks for the lengths and commits or gives up at once; otherwise Preview renews
 * factor_ as the cursor moves and NextPoint commits it.
 */
#include "tools/scale_mode.h"

#include <cmath>

#include "core/input_double.h"
#include "core/prompt_line.h"
#include "model/entity.h"
#include "model/undo_action.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// Within this of zero a typed length is none.
constexpr double kScaleZeroLength = 1e-7;

// Refuses infinity and NaN as well as zero and negative factors, such as that from one negative
// typed length.
bool UsableFactor(double factor) { return std::isfinite(factor) && factor > 0; }

}  // namespace

TEV_SCALE_MODE::TEV_SCALE_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_IMAGE_TRANSFORM_MODE(view, keyword, TEV_STR_SCALE_BASE_POINT, TEV_SCALE_BASE_CURSOR) {
  commandId = TEV_CMD_SCALE;
  // Called here because a base class constructor cannot reach this class's override.
  AddModeButtons();
}

TEV_SCALE_MODE::~TEV_SCALE_MODE() = default;

void TEV_SCALE_MODE::AddModeButtons() {
  AddModeButton(TEV_CMD_SCALE);
  AddModeButton(TEV_CMD_SCALE_REFERENCE);
}

void TEV_SCALE_MODE::Begin() {
  byReference_ = TevModeWord(1, name) == "REFERANCE";
  factor_ = 1.0;
  TevShowPrompt(TEV_STR_PICK_TO_SCALE);
  BeginSelect(TevMirrorKinds());
  pointCount = 0;
}

void TEV_SCALE_MODE::FirstPoint() {
  // In the cursor variant the first click just sets the base point, and the factor waits for the
  // moves.
  if (!StartAt(current) || !byReference_) return;
  if (ComputeFactor()) CommitScale();
  else GiveUp();
}

// A reference of 4 and a new length of 6 give 1.5; a base at (0, 0) and a cursor at (3, 4) give 5.
// factor_ is overwritten even when the result is refused, so callers must heed the return value or
// test it again.
bool TEV_SCALE_MODE::ComputeFactor() {
  if (byReference_) {
    std::optional<double> reference = TevAskDouble(1.0, nullptr, TEV_STR_REFERENCE_LENGTH);
    if (!reference || std::fabs(*reference) <= kScaleZeroLength) return false;
    std::optional<double> length = TevAskDouble(1.0, nullptr, TEV_STR_NEW_LENGTH);
    if (!length || std::fabs(*length) <= kScaleZeroLength) return false;
    factor_ = *length / *reference;
  } else {
    factor_ = GeoDistance2(base_, second_);
  }
  return UsableFactor(factor_);
}

void TEV_SCALE_MODE::Track() {
  if (!byReference_) TEV_IMAGE_TRANSFORM_MODE::Track();
}

std::optional<GeoAffine2> TEV_SCALE_MODE::Preview() {
  if (!ComputeFactor()) return std::nullopt;  // on the base point: nothing to show
  return GeoAffine2::Scaling(factor_, base_);
}

void TEV_SCALE_MODE::NextPoint() {
  if (pointCount != 1 || byReference_) return;
  // Tracks once more so that the factor belongs to the clicked point, not to the last move.
  Track();
  if (UsableFactor(factor_)) CommitScale();
  else GiveUp();
}

void TEV_SCALE_MODE::CommitScale() { Commit(GeoAffine2::Scaling(factor_, base_), TEV_STR_UNDO_SCALE, true); }

void TevRegisterScaleMode() {
  TevRegisterModeClass("TEV_SCALE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_SCALE_MODE>(&window, keyword);
  });
}
