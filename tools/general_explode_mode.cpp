#include "tools/general_explode_mode.h"

#include <memory>

#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "view/graph_window.h"
#include "view/line_target.h"
#include "view/mode_factory.h"
#include "view/screen_output.h"
#include "view/transfer_output.h"
#include "view/transfer_target.h"

namespace {

enum : int {
  TEV_STR_EXPLODE_PICK = 23410,  // "Parçalara bölünecek objeyi seçin."
  TEV_STR_EXPLODE_DONE = 23420,  // "Obje parçalara ayrıldı."
};

}  // namespace

int TevExplodeEntities(TevDrawing& drawing, const std::vector<TEV_ENTITY*>& entities, TevDrawingOutput* look) {
  const TevTransferTargetMaker& makeTarget = TevTransferTarget();
  if (!makeTarget) return -1;
  if (entities.empty()) return 0;
  TevEditTransaction edit(drawing, TEV_STR_UNDO_EXPLODE);
  std::unique_ptr<TevLineTarget> target = makeTarget(drawing);
  TevTransferOutput transfer(drawing, *target);
  if (look) transfer.Follow(*look);
  const int before = ListCount(drawing.Entities());
  for (TEV_ENTITY* entity : entities) {
    entity->Deselect(false);
    entity->Draw(transfer);
  }
  const int made = ListCount(drawing.Entities()) - before;
  for (TEV_ENTITY* entity : entities) edit.Erase(*entity);
  edit.Commit();
  return made;
}

TEV_GENERAL_EXPLODE_MODE::TEV_GENERAL_EXPLODE_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  cursorId = TEV_SELECT_CURSOR;
  nodeCaptureAllowed = true;
}

void TEV_GENERAL_EXPLODE_MODE::Begin() {
  TevShowPrompt(TEV_STR_EXPLODE_PICK);
  BeginSelect({});
}

void TEV_GENERAL_EXPLODE_MODE::OnSelectionDone() {
  if (View()->RebuildSelectionLists() == 0) {
    finished = true;
    return;
  }
  SetCursor();
  FirstPoint();
}

void TEV_GENERAL_EXPLODE_MODE::FirstPoint() {
  CTevGraphWindow& window = *View();
  window.RebuildSelectionLists();
  const std::vector<TEV_ENTITY*> selected = window.SelectedEntities();
  finished = true;
  if (selected.empty()) return;
  window.Screen().BeginDraw();
  if (TevExplodeEntities(window.Drawing(), selected, &window.Screen()) < 0) TevReportCommandNotReady();
  window.RebuildSelectionLists();
  window.Screen().EndDraw();
  TevShowPrompt(TEV_STR_EXPLODE_DONE);
}

void TevRegisterGeneralExplodeMode() {
  TevRegisterModeClass("TEV_GENERAL_EXPLODE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_GENERAL_EXPLODE_MODE>(&window, keyword);
  });
}
