#include "tools/erase_mode.h"

#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_kind.h"
#include "model/entity_on_nodes.h"
#include "model/entity_registry.h"
#include "model/undo_action.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// An entity erased only together with its first child (a stair edge with
// its stair) whose first child is not selected.
bool EraseModeKeepsWithoutFirstChild(const TEV_ENTITY& entity) {
  const TevKindCode* code = TevKindCodeOf(entity);
  if (!code || !code->erasedWithFirstChild) return false;
  const TEV_ENTITY* child = entity.GetChild(0);
  return !child || !child->Selected();
}

}  // namespace

TEV_ERASE_MODE::TEV_ERASE_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_ERASE;
  repeatable = false;  // Enter and the idle right click do not erase again
}

void TEV_ERASE_MODE::Begin() {
  if (View()->RebuildSelectionLists() > 0) {
    OnSelectionDone();
    return;
  }
  BeginSelect({});
  TevShowPrompt(TEV_STR_PICK_OBJECTS_TO_ERASE);
}

void TEV_ERASE_MODE::OnSelectionDone() {
  CTevGraphWindow& window = *View();
  finished = true;  // whatever is left to erase, the mode ends here
  window.Screen().BeginDraw();
  // What cannot stay without a selected entity goes with it; an entity
  // the user keeps (No to its question) leaves the selection. One that
  // left it before its turn marks nothing.
  window.RebuildSelectionLists();
  for (TEV_ENTITY* entity : window.SelectedEntities())
    if (TevEntityOnNodes* on = entity->OnNodes(); on && entity->Selected())
      on->MarkDependentsForErase(window.UserPolicy());
  window.RebuildSelectionLists();
  for (TEV_ENTITY* entity : window.SelectedEntities())
    if (EraseModeKeepsWithoutFirstChild(*entity)) entity->Deselect(true);
  window.RebuildSelectionLists();

  const std::vector<TEV_ENTITY*> erased = window.SelectedEntities();
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_ERASE);
  if (erased.empty()) {
    // Nothing recorded; not even the unused nodes are purged, which no
    // step could bring back.
    edit.Abandon();
    window.Screen().EndDraw();
    return;
  }
  edit.Change(erased);
  for (TEV_ENTITY* entity : erased) {
    entity->Deselect(false);  // the repaint after the commit shows it gone
    edit.Erase(*entity);
  }
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();  // no purged node stays in the window's list
  window.Screen().EndDraw();
}

void TevRegisterEraseMode() {
  TevRegisterModeClass("TEV_ERASE_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_ERASE_MODE>(&window, keyword);
  });
}
