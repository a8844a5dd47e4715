/*
 * Keeps the change to the drawing apart from the handling of clicks: TevSplitRoof does the whole
 * replacement and needs no mode, while the mode picks the roof, calls it and tells the user the
 * outcome.
 */
#include "stairs_roofs/roof_explode_mode.h"

#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/user_policy.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_STR_ROOF_SPLIT_PICK = 22690,  // "Yüzeylere bölünecek çatıyı seçin."
  TEV_STR_ROOF_SPLIT_NONE = 20350,  // "Hatalı obje, yeniden seçin !"
  TEV_STR_ROOF_SPLIT_DONE = 22910,  // "Çatı, yüzeylere ayrıldı."
};

}  // namespace

// The roof must belong to a drawing, and the reference is dead once this returns.
int TevSplitRoof(TEV_ROOF_ENTITY& roof) {
  TevDrawing& drawing = *roof.drawing;
  // The planes are made while the roof still exists, ahead of its erasing. A roof that gives none
  // is erased all the same, and the result is 0.
  std::vector<TEV_ROOF_PLANE_ENTITY*> planes = roof.SplitIntoPlanes();
  TevEditTransaction edit(drawing, TEV_STR_UNDO_ROOF_SPLIT);
  for (TEV_ROOF_PLANE_ENTITY* plane : planes) {
    plane->AssignHandle();
    edit.Add(plane);
  }
  edit.Erase(roof);
  edit.Commit();
  return static_cast<int>(planes.size());
}

TEV_EXPLODE_ROOF_MODE::TEV_EXPLODE_ROOF_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  nodeCaptureAllowed = true;
  cursorId = TEV_SELECT_CURSOR;
}

void TEV_EXPLODE_ROOF_MODE::Begin() { TevShowPrompt(TEV_STR_ROOF_SPLIT_PICK); }

void TEV_EXPLODE_ROOF_MODE::FirstPoint() {
  auto* roof = dynamic_cast<TEV_ROOF_ENTITY*>(View()->PickEntityAt(current, {TEV_TYPE_ROOF}));
  // Covers both an empty pick and an entity of another class. Leaving finished unset keeps the
  // mode running.
  if (!roof) {
    View()->UserPolicy().Tell({TEV_STR_ROOF_SPLIT_NONE, {}, TevNoticeKind::kWarning});
    return;
  }
  TevSplitRoof(*roof);
  // The roof is gone by now, so nothing from here on may use the pointer.
  finished = true;
  View()->UserPolicy().Tell({TEV_STR_ROOF_SPLIT_DONE, {}, TevNoticeKind::kInformation});
}

void TevRegisterRoofExplodeMode() {
  TevRegisterModeClass("TEV_EXPLODE_ROOF_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_EXPLODE_ROOF_MODE>(&window, keyword);
  });
}
