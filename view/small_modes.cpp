/*
 * Maps a command number to an action and runs it once. Begin looks in two tables, the replaceable
 * one filled through TevSetSmallCommand and the fixed built-in one, then falls back on the frame's
 * settings dialogs. TevSmallCommandServed asks the same three sources and is registered with the
 * mode class, so a source added to one must be added to the other.
 */
#include "view/small_modes.h"

#include <algorithm>
#include <map>
#include <memory>

#include "core/messages.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/drawing_aids_dialog.h"
#include "view/graph_commands.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

// The settings dialogs of the shell, which the frame opens: layers,
// drawing limits, preferences and pen widths.
constexpr int kFrameDialogs[] = {1014, 1015, 1112, 1155};

bool FrameDialog(int command) {
  return std::find(std::begin(kFrameDialogs), std::end(kFrameDialogs), command) != std::end(kFrameDialogs);
}

// One undo step: undoing it gives the nodes back where they stood.
void PurgeUnusedNodes(CTevGraphWindow& window) {
  // The selection lists are rebuilt after the commit, so they are made from the drawing as the
  // purge left it.
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_NODE_EDIT);
  edit.PurgeUnusedNodes();
  edit.Commit();
  window.RebuildSelectionLists();
}

const std::map<int, TevSmallCommand>& BuiltIn() {
  static const std::map<int, TevSmallCommand> commands = {
      {TEV_CMD_DRAWING_AIDS_DIALOG,
       [](CTevGraphWindow& window) {
         CTevDrawingAidsDialog dialog(TevUI().MainWindow(), window);
         dialog.RunModal();
       }},
      // Every step brings back its own nodes: nothing is left to purge.
      {TEV_CMD_UNDO, [](CTevGraphWindow& window) { window.Document().Undo(); }},
      {TEV_CMD_REDO, [](CTevGraphWindow& window) { window.Document().Redo(); }},
      {TEV_CMD_REGENERATE,
       [](CTevGraphWindow& window) {
         TevWaitCursor wait;
         window.Document().Regenerate(window.Drawing());
       }},
      {TEV_CMD_PURGE_NODES, PurgeUnusedNodes},
      {TEV_CMD_RESET_SETTINGS, [](CTevGraphWindow&) { TevAskAndResetSettings(); }},
  };
  return commands;
}

// The work other subsystems put in place.
std::map<int, TevSmallCommand>& Wired() {
  // Created at the first call, so an action can be set before any mode has run.
  static std::map<int, TevSmallCommand> commands;
  return commands;
}

}  // namespace

TEV_SMALL_MODES::TEV_SMALL_MODES(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  repeatable = keyword == "DEFAXIS";
}

TEV_SMALL_MODES::~TEV_SMALL_MODES() = default;

void TEV_SMALL_MODES::Begin() {
  CTevGraphWindow& window = *View();
  auto wired = Wired().find(commandId);
  auto builtIn = BuiltIn().find(commandId);
  // An action put in place wins over a built-in one of the same number, and exactly one branch
  // runs.
  if (wired != Wired().end())
    wired->second(window);
  else if (builtIn != BuiltIn().end())
    builtIn->second(window);
  else if (FrameDialog(commandId) && window.Modes().Frame())
    window.Modes().Frame()->RunSettingsDialog(commandId, window);
  // A window may have no host yet; the command's work is still done, only the repaint is skipped.
  if (window.Host()) window.Host()->Invalidate();
  finished = true;
}

void TevSetSmallCommand(int command, TevSmallCommand action) {
  // Erasing an entry uncovers the built-in action of that number, if there is one.
  if (action) Wired()[command] = std::move(action);
  else Wired().erase(command);
}

bool TevSmallCommandServed(int command) {
  return Wired().count(command) != 0 || BuiltIn().count(command) != 0 || FrameDialog(command);
}

void TevRegisterSmallModes() {
  // The predicate is passed as a function rather than a fixed list, so its answer follows later
  // changes to the table.
  TevRegisterModeClass(
      "TEV_SMALL_MODES",
      [](CTevGraphWindow& window, const std::string& keyword) {
        return std::make_unique<TEV_SMALL_MODES>(&window, keyword);
      },
      TevSmallCommandServed);
}

bool TevAskAndResetSettings() {
  // Any answer other than OK leaves the settings untouched and returns false.
  if (TevMessageBoxId(TEV_STR_RESET_SETTINGS_QUESTION, TEV_MB_OKCANCEL | TEV_MB_ICONQUESTION) != TEV_IDOK)
    return false;
  TevResetProgramSettings();
  return true;
}
