/*
 * Gathers walls click by click and hands them to one run of the parameters dialog. FirstPoint
 * sends each click to OnPick, which adds a record for a new wall or drops the record of one
 * already listed, keeping the on-screen selection in step. The right click runs the dialog on that
 * same list; Forget then deselects the walls and empties it. Records name walls by handle, so
 * Forget looks each one up again.
 */
#include "elements/wall_edit_mode.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_WALL_EDIT = 1094,
  TEV_STR_WALL_EDIT_PICK = 20730,       // "Parametreleri değiştirilecek duvarları seçin."
  TEV_STR_WALL_EDIT_PICKED = 20740,     // "Duvar daha önce seçilmiş !"
  TEV_STR_WALL_EDIT_MIDDLE = 20750,     // "Sabit parça : orta"
  TEV_STR_WALL_EDIT_START = 20760,      // "Sabit parça : sol"
  TEV_STR_WALL_EDIT_END = 20770,        // "Sabit parça : sağ"
};

// An absolute and a relative part: 3e-7 for x = 2, and still 1e-7 for x = 0.
double Tolerance(double x) { return 1e-7 + 1e-7 * std::fabs(x); }

TEV_WALL_ENTITY* WallById(CTevGraphWindow& view, int32_t handle) {
  return dynamic_cast<TEV_WALL_ENTITY*>(view.Drawing().GetEntityById(handle));
}

}  // namespace

// On a wall 6 long a third is 2: a click 1.5 from p0 gives the start, one exactly 2 away the
// middle. Both tests cannot hold at once, since d0 + d1 is at least the whole length. A wall of no
// length gives the middle.
int32_t TevWallFixedPartAt(const GeoPoint2& p0, const GeoPoint2& p1, const GeoPoint2& click) {
  const double third = std::hypot(p1.x - p0.x, p1.y - p0.y) / 3;
  const double d0 = std::hypot(click.x - p0.x, click.y - p0.y);
  const double d1 = std::hypot(click.x - p1.x, click.y - p1.y);
  int32_t part = TEV_WALL_FIXED_MIDDLE;
  if (d0 < third - Tolerance(third)) part = TEV_WALL_FIXED_START;
  if (d1 < third - Tolerance(third)) part = TEV_WALL_FIXED_END;
  return part;
}

TEV_WALL_EDIT_MODE::TEV_WALL_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_WALL_EDIT;
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = false;
}

TEV_WALL_EDIT_MODE::~TEV_WALL_EDIT_MODE() = default;

void TEV_WALL_EDIT_MODE::Begin() {
  TevShowPrompt(TEV_STR_WALL_EDIT_PICK);
  records_.clear();
  pointCount = 0;
}

void TEV_WALL_EDIT_MODE::FirstPoint() {
  pointCount = 0;  // every click is a pick
  OnPick();
}

void TEV_WALL_EDIT_MODE::OnPick() {
  auto* wall = dynamic_cast<TEV_WALL_ENTITY*>(View()->PickEntityAt(current, {TEV_TYPE_WALL}));
  if (!wall) return;
  auto picked = std::find_if(records_.begin(), records_.end(),
                             [&](const TevWallEditRecord& r) { return r.wall == wall->handle; });
  // Picked again: the record goes, and with it the part fixed earlier, so a third click starts
  // afresh.
  if (picked != records_.end()) {
    wall->Deselect(true);
    TevShowPrompt(TEV_STR_WALL_EDIT_PICKED);
    records_.erase(picked);
    return;
  }
  wall->Select();
  const GeoPoint2 p0{wall->X[0], wall->Y[0]}, p1{wall->X[1], wall->Y[1]};
  TevWallEditRecord record;
  record.wall = wall->handle;
  record.angle = wall->planAngle;
  record.length = std::hypot(p1.x - p0.x, p1.y - p0.y);
  record.fixedPart = TevWallFixedPartAt(p0, p1, current);
  // Indexed by TevWallFixedPart, so the order must stay start, end, middle.
  static constexpr int kPrompts[] = {TEV_STR_WALL_EDIT_START, TEV_STR_WALL_EDIT_END, TEV_STR_WALL_EDIT_MIDDLE};
  TevShowPrompt(kPrompts[record.fixedPart]);
  records_.push_back(record);
}

void TEV_WALL_EDIT_MODE::RightButton() { OnFinish(); }

void TEV_WALL_EDIT_MODE::OnFinish() {
  // With nothing picked no dialog opens, yet the mode still ends.
  if (!records_.empty()) {
    CTevWallEditDialog dialog(*View(), records_);
    dialog.RunModal();
  }
  // Only after the dialog has closed, because it works on records_ by reference.
  Forget();
  finished = true;
}

void TEV_WALL_EDIT_MODE::Cancel() {
  Forget();
  TEV_BASE_MODE::Cancel();
  finished = true;
}

// A handle that no longer leads to a wall is skipped.
void TEV_WALL_EDIT_MODE::Forget() {
  for (const TevWallEditRecord& r : records_)
    if (TEV_WALL_ENTITY* wall = WallById(*View(), r.wall)) wall->Deselect(true);
  records_.clear();
}

void TevRegisterWallEditMode() {
  TevRegisterModeClass("TEV_WALL_EDIT_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_WALL_EDIT_MODE>(&window, keyword);
  });
}
