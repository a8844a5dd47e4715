/*
 * Finds the settings dialog registered for an entity kind and runs it; the query and the run share
 * one lookup.
 */
#include "view/kind_settings_dialogs.h"

#include "model/entity.h"
#include "model/entity_registry.h"

namespace {

// Copied out: a dialog may register kinds of its own while it runs.
TevKindSettingsDialogFn KindSettingsDialogOf(int kind) {
  const TevKindRecord* record = TevKindServing(kind);
  if (!record) return nullptr;
  // The per-kind chooser has the last word: when it returns null, the record's plain dialog is not
  // tried.
  if (record->settingsDialogFor) return record->settingsDialogFor(kind);
  return record->settingsDialog;
}

}  // namespace

bool TevHasKindSettingsDialog(int kind) { return KindSettingsDialogOf(kind) != nullptr; }

bool TevRunKindSettingsDialog(int kind, TevWindowHandle parent, std::string* name, TEV_ENTITY* entity,
                              TevDrawing* drawing) {
  TevKindSettingsDialogFn run = KindSettingsDialogOf(kind);
  if (!run) return false;
  // A drawing passed in wins over the entity's own; with neither, the dialog receives null.
  if (!drawing && entity) drawing = entity->drawing;
  return run(parent, name, entity, drawing);
}
