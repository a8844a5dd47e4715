/*
 * Shows entities' information in modal dialogs and lets the button that closes each one decide
 * whether to go on. Begin either works through the selection and finishes, or prompts and leaves
 * the mode open for clicks. FirstPoint then handles one click at a time, without a pending point
 * or other state kept between clicks.
 */
#include "tools/object_info_mode.h"

#include <memory>
#include <vector>

#include "core/prompt_line.h"
#include "model/entity.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kObjectInfoPrompt = 23260;  // "Objeyi seçin."

int ShowInfo(TEV_ENTITY& entity) {
  CTevObjectInfoDialog dialog(TevUI().MainWindow(), entity);
  return dialog.RunModal();
}

}  // namespace

CTevObjectInfoDialog::CTevObjectInfoDialog(TevWindowHandle parent, TEV_ENTITY& entity)
    : CTevDialog(parent, TEV_DLG_OBJECT_INFO), entity_(entity) {}

void CTevObjectInfoDialog::DoDataExchange(bool save) {
  // The exchange only fills the dialog: nothing is read back on saving, and without a window there
  // is no control to fill.
  if (save || !Window()) return;
  std::string text;
  entity_.InfoLines(text);
  Window()->SetItemText(TEV_IDC_OBJECT_INFO_TEXT, text);
}

void CTevObjectInfoDialog::OnFaceClick(TevDialogWindow& window, bool right) {
  window.EndDialog(right ? TEV_IDCANCEL : TEV_IDOK);
}

TEV_OBJECT_INFO_MODE::TEV_OBJECT_INFO_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_OBJECT_INFO;
  cursorId = TEV_SELECT_CURSOR;
  objectSnapsAllowed = false;
  gridSnapApplies = false;
  nodeCaptureAllowed = false;
}

void TEV_OBJECT_INFO_MODE::Begin() {
  const std::vector<TEV_ENTITY*> chosen = AdoptSelection();
  View()->Screen().BeginDraw();
  // The highlights are removed before the first dialog opens; chosen is a local copy, so
  // deselecting does not shorten it.
  for (TEV_ENTITY* entity : chosen) entity->Deselect(true);
  View()->Screen().EndDraw();
  if (chosen.empty()) {
    TevShowPrompt(kObjectInfoPrompt);
    return;
  }
  // Cancel skips the remaining entities, but the mode finishes either way.
  for (TEV_ENTITY* entity : chosen)
    if (ShowInfo(*entity) == TEV_IDCANCEL) break;
  finished = true;
}

void TEV_OBJECT_INFO_MODE::FirstPoint() {
  TEV_ENTITY* entity = View()->PickEntityAt(current);
  // A click that hits nothing leaves the mode waiting.
  if (!entity) return;
  if (ShowInfo(*entity) != TEV_IDOK) finished = true;
}

void TEV_OBJECT_INFO_MODE::RightButton() { finished = true; }

void TevRegisterObjectInfoMode() {
  TevRegisterModeClass("TEV_OBJECT_INFO_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_OBJECT_INFO_MODE>(&window, keyword);
  });
}
