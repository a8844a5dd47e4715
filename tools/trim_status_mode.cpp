#include "tools/trim_status_mode.h"

#include <cmath>
#include <memory>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_on_nodes.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_CHANGE_OBJECT_TRIM_STATUS::TEV_CHANGE_OBJECT_TRIM_STATUS(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_TRIM_STATUS;
  cursorId = TEV_TRIM_STATUS_CURSOR;
}

void TEV_CHANGE_OBJECT_TRIM_STATUS::Begin() {
  pointCount = 0;
  TevShowPrompt(TEV_STR_PICK_TRIM_STATUS_MEMBER);
}

TEV_ENTITY* TEV_CHANGE_OBJECT_TRIM_STATUS::FindMember(const GeoPoint2& point, CTevGraphWindow& window) {
  const double t = window.Viewport().PickAperture();
  const double reach = t + GeoTol(t);
  TevDrawing& drawing = window.Drawing();
  TEV_ENTITY* found = nullptr;
  double best = TEV_FAR_AWAY;
  // Within the aperture a member's box meets the square about the point:
  // the window's index gives them, in list order.
  for (TEV_ENTITY* entity : window.EntitiesIn(point.x - reach, point.y - reach, point.x + reach, point.y + reach)) {
    if (entity->HiddenInWorkingMode() || !drawing.LayerOn(entity->layer)) continue;
    TevEntityOnNodes* on = entity->OnNodes();
    if (!on || !on->Joinable() || entity->PointCount() < 2) continue;
    const double d = entity->DistanceTo(point);
    if (!GeoTolAtMost(d, t)) continue;
    if (GeoTolAtMost(d, best)) best = d, found = entity;  // a later one at the same distance wins
  }
  return found;
}

void TEV_CHANGE_OBJECT_TRIM_STATUS::FirstPoint() {
  CTevGraphWindow& window = *View();
  TEV_ENTITY* member = FindMember(current, window);
  if (!member) {
    TevShowPrompt(TEV_STR_NO_TRIM_STATUS_MEMBER);
    return;
  }
  const double toFirst = std::hypot(current.x - member->X[0], current.y - member->Y[0]);
  const double toSecond = std::hypot(current.x - member->X[1], current.y - member->Y[1]);
  const int32_t flag = toFirst <= toSecond ? TEV_OPT_LTRIM : TEV_OPT_RTRIM;
  // One step like every other change: the commit joins the members at the
  // member's nodes again and tells the window and the frame.
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_TRIM_STATUS);
  edit.Change(*member);
  member->SetOptionFlags(flag, (member->optionFlags & flag) == 0);
  edit.Commit();
  TevShowPrompt(TEV_STR_TRIM_STATUS_CHANGED);
}

void TEV_CHANGE_OBJECT_TRIM_STATUS::Cancel() {
  TEV_BASE_MODE::Cancel();
  finished = true;
}

void TevRegisterTrimStatusMode() {
  TevRegisterModeClass("TEV_CHANGE_OBJECT_TRIM_STATUS", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_CHANGE_OBJECT_TRIM_STATUS>(&window, keyword);
  });
}
