#include "view/kind_settings_dialogs.h"

#include <map>

namespace {

std::map<int, TevKindSettingsDialogFn>& Dialogs() {
  static std::map<int, TevKindSettingsDialogFn> dialogs;
  return dialogs;
}

}  // namespace

void TevRegisterKindSettingsDialog(int entityType, TevKindSettingsDialogFn run) {
  if (run) Dialogs()[entityType] = std::move(run);
  else Dialogs().erase(entityType);
}

void TevUnregisterKindSettingsDialog(int entityType) { Dialogs().erase(entityType); }

bool TevHasKindSettingsDialog(int entityType) { return Dialogs().count(entityType) != 0; }

bool TevRunKindSettingsDialog(int entityType, TevWindowHandle parent, std::string* name) {
  auto found = Dialogs().find(entityType);
  if (found == Dialogs().end()) return false;
  // Copy first: a dialog may register kinds of its own while it runs.
  TevKindSettingsDialogFn run = found->second;
  return run(parent, name);
}
