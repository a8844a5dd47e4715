/*
 * Edits one entity by passing its values through the shared settings block: the entity's values go
 * in, a dialog changes them, and OK writes them back. A kind's own hook takes the place of the
 * common dialog. Since the block and the drawing's naming counters also serve new entities, they
 * can be saved before the edit and restored after it. The edit of a picked entity wraps all this
 * in a transaction, committed after OK and abandoned otherwise.
 */
#include "view/object_edit.h"

#include <array>
#include <memory>
#include <string>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "view/graph_window.h"
#include "view/kind_settings_dialogs.h"

namespace {

// What an edit may change besides the entity and puts back afterwards.
class SavedDefaults {
 public:
  // Must be built before the edit touches the settings. An entity without a drawing has no
  // counters to save.
  explicit SavedDefaults(TevDrawing* drawing) : settings_(TevGS()), drawing_(drawing) {
    if (drawing_)
      for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) counters_[i] = drawing_->NamingCounter(i);
  }
  // Called explicitly, not by a destructor, because some callers still need the edited settings
  // afterwards.
  void Restore() const {
    if (drawing_)
      for (int i = 0; i < TEV_NAME_COUNTER_COUNT; ++i) drawing_->SetNamingCounter(i, counters_[i]);
    TevGS() = settings_;
  }

 private:
  TevGeneralSettings settings_;
  TevDrawing* drawing_;
  std::array<int32_t, TEV_NAME_COUNTER_COUNT> counters_{};
};

}  // namespace

bool TevEditEntitySettings(TEV_ENTITY& entity, TevWindowHandle parent, bool restore) {
  if (const TevKindRecord* record = TevKindOf(entity); record && record->objectEdit) {
    // The kind edits something of its own (a slab its room, a footing...);
    // copied first, since an edit may register kinds.
    TevObjectEditHook edit = record->objectEdit;
    SavedDefaults saved(entity.drawing);
    bool ok = edit(entity, parent);
    // Done after Cancel too, since the edit may have overwritten the settings before the dialog
    // was even shown.
    if (restore) saved.Restore();
    return ok;
  }
  if (!TevHasKindSettingsDialog(TevEntityKind(entity))) return false;
  SavedDefaults saved(entity.drawing);
  bool ok = TevEditWithKindDialog(entity, parent);
  if (restore) saved.Restore();
  return ok;
}

bool TevEditWithKindDialog(TEV_ENTITY& entity, TevWindowHandle parent) {
  int kind = TevEntityKind(entity);
  if (!TevHasKindSettingsDialog(kind)) return false;
  // Seeds the dialog with the entity's values. A Cancel below leaves them in the settings block;
  // putting the defaults back is up to the caller.
  entity.StoreAsCurrentSettings();
  // The dialog edits a copy of the identifier, so Cancel leaves the entity's own untouched.
  std::string name = entity.entityId;
  if (!TevRunKindSettingsDialog(kind, parent, &name, &entity)) return false;
  entity.SetEntityId(name);
  entity.ApplyCurrentSettings();
  return true;
}

// Has to run before the edit, while the entities still hold their old values. Null entries and the
// entity itself, already noted, are skipped.
void TevNoteObjectEditChange(TevEditTransaction& edit, TEV_ENTITY& entity) {
  edit.Change(entity);
  const TevKindRecord* record = TevKindOf(entity);
  if (!record || !record->objectEditAlso) return;
  for (TEV_ENTITY* other : record->objectEditAlso(entity))
    if (other && other != &entity) edit.Change(*other);
}

bool TevObjectEditEntity(CTevGraphWindow& window, TEV_ENTITY& entity, TevWindowHandle parent) {
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_OBJECT_EDIT);
  TevNoteObjectEditChange(edit, entity);
  if (!TevEditEntitySettings(entity, parent, true)) {
    edit.Abandon();
    return false;
  }
  edit.Commit();
  return true;
}
