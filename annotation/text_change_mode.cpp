/*
 * Runs one pass of changing selected texts. Begin limits the selection to texts and asks for them;
 * OnSelectionDone collects the picked texts, opens an undo step over them and hands them to the
 * modal text change dialog. The mode is marked finished as soon as the selection ends, whatever
 * follows.
 */
#include "annotation/text_change_mode.h"

#include <memory>
#include <vector>

#include "annotation/text_change_dialog.h"
#include "annotation/text_entity.h"
#include "core/prompt_line.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

enum : int {
  TEV_CMD_CHANGE_TEXT = 1036,
  TEV_STR_CHANGE_TEXT_PICK = 23150,  // "Değiştirilecek yazı objelerini seçin."
  TEV_STR_UNDO_CHANGE_TEXT = 3280,   // "Yazı değiştirme geri alındı."
};

}  // namespace

TEV_CHANGE_TEXT_MODE::TEV_CHANGE_TEXT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_CHANGE_TEXT;
  cursorId = TEV_SELECT_CURSOR;
}

void TEV_CHANGE_TEXT_MODE::Begin() {
  typeFilter = TEV_TYPE_TEXT;
  BeginSelect({TEV_TYPE_TEXT});
  TevShowPrompt(TEV_STR_CHANGE_TEXT_PICK);
}

void TEV_CHANGE_TEXT_MODE::OnSelectionDone() {
  CTevGraphWindow& window = *View();
  finished = true;
  std::vector<TEV_TEXT_ENTITY*> texts;
  // The pointers are copied out first, so the deselecting loop below walks its own list and not
  // the window's selection.
  for (TEV_ENTITY* entity : window.SelectedEntities())
    if (entity->typeCode == TEV_TYPE_TEXT) texts.push_back(static_cast<TEV_TEXT_ENTITY*>(entity));
  // Returning ahead of BeginDraw leaves no unpaired drawing call and no undo step, and the dialog
  // gets the one text it needs at least.
  if (texts.empty()) return;
  window.Screen().BeginDraw();
  // The state before the change is noted before the dialog touches them.
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_CHANGE_TEXT);
  for (TEV_TEXT_ENTITY* text : texts) {
    text->Deselect(true);
    edit.Change(*text);
  }
  CTevChangeTextDialog dialog(TevUI().MainWindow(), texts, window.Output());
  if (dialog.RunModal() == TEV_IDOK)
    for (TEV_TEXT_ENTITY* text : texts) {
      text->ComputeCorners();
      text->ComputeExtents();
      text->Draw(View()->Output());
    }
  // Outside the OK branch on purpose: paging in the dialog has already stored changes that Cancel
  // does not take back, and they must stay undoable.
  edit.Commit();
  window.RebuildSelectionLists();
  window.Screen().EndDraw();
}

void TevRegisterTextChangeMode() {
  TevRegisterModeClass("TEV_CHANGE_TEXT_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_CHANGE_TEXT_MODE>(&window, keyword);
  });
}
