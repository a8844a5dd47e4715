#include "view/kind_settings_dialogs.h"

#include "model/entity.h"
#include "model/entity_registry.h"

bool TevHasKindSettingsDialog(int kind) {
  const TevKindRecord* record = TevKindServing(kind);
  return record && record->settingsDialog;
}

bool TevRunKindSettingsDialog(int kind, TevWindowHandle parent, std::string* name, TEV_ENTITY* entity,
                              TevDrawing* drawing) {
  const TevKindRecord* record = TevKindServing(kind);
  if (!record || !record->settingsDialog) return false;
  if (!drawing && entity) drawing = entity->drawing;
  // Copy first: a dialog may register kinds of its own while it runs.
  TevKindSettingsDialogFn run = record->settingsDialog;
  return run(parent, name, entity, drawing);
}
