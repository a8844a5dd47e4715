/*
 * Runs the object edit either on a selection or click by click. With a selection, the first entity
 * goes through the dialog and the difference between the settings before and after it is laid over
 * each further entity of the same type, all in one transaction. Without one, the mode stays active
 * and each click is an edit of its own. The shared settings block is the work area for all of
 * this, so the selection edit saves it first and puts it back at the end.
 */
#include "view/object_edit_mode.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "core/geo_tolerance.h"
#include "core/prompt_line.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_walk.h"
#include "model/general_settings.h"
#include "model/keep_alignment.h"
#include "model/program_settings.h"
#include "model/undo_action.h"
#include "platform/user_interface.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/object_edit.h"

namespace {

// The width and offset the kind's settings record gives a member.
bool WidthAndOffset(const TEV_ENTITY& entity, TevGeneralSettings& settings, double* width, double* offset) {
  const TevKindRecord* kind = TevKindOf(entity);
  return kind && kind->memberBand && kind->memberBand(entity, settings, width, offset);
}

// Units of the block in which before and after differ take after's value.
void CarryOver(const TevGeneralSettings& before, const TevGeneralSettings& after, TevGeneralSettings& target) {
  // Compares raw bytes in steps of 8, so two 4-byte values that share a unit are carried together
  // even if only one changed.
  constexpr size_t kUnit = 8;
  for (size_t at = 0; at + kUnit <= TevGeneralSettings::kSize; at += kUnit)
    if (std::memcmp(before.Data() + at, after.Data() + at, kUnit) != 0)
      std::memcpy(target.Data() + at, after.Data() + at, kUnit);
}

}  // namespace

int TevSettingsAlignment(const TEV_ENTITY& entity, const TevGeneralSettings& settings) {
  double w = 0, d = 0;
  // The band lookup takes settings it may write to, so it gets a copy and the caller's stay as
  // they are.
  TevGeneralSettings copy = settings;
  if (!WidthAndOffset(entity, copy, &w, &d)) return 0;
  // Later matches win, as the members' own alignment test has them.
  int alignment = 0;
  // For a width of 30, an offset of 0 gives 1, 15 gives 2 and 30 gives 3. With width and offset
  // both 0 all three tests match and the result is 3.
  if (std::fabs(d) <= GEO_EPS) alignment = 1;
  if (GeoTolEqual(d, 0.5 * w)) alignment = 2;
  if (GeoTolEqual(d, w)) alignment = 3;
  return alignment;
}

TEV_OBJECT_EDIT_MODE::TEV_OBJECT_EDIT_MODE(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_OBJECT_EDIT;
  cursorId = TEV_OBJECT_EDIT_CURSOR;
  objectSnapsAllowed = false;
  gridSnapApplies = false;
}

void TEV_OBJECT_EDIT_MODE::Begin() {
  // Gathered before editing, because the edit deselects entities as it goes.
  std::vector<TEV_ENTITY*> selected;
  for (TEV_ENTITY* entity : TevEntities(View()->Drawing().Entities()))
    if (entity->Selected()) selected.push_back(entity);
  if (selected.empty()) {
    TevShowPrompt(TEV_STR_PICK_OBJECT_TO_EDIT);
    return;
  }
  EditSelection(std::move(selected));
  finished = true;
}

// Needs at least one entity, as the first one sets the type that the others must match.
void TEV_OBJECT_EDIT_MODE::EditSelection(std::vector<TEV_ENTITY*> entities) {
  CTevGraphWindow& window = *View();
  const TevGeneralSettings saved = TevGS();
  const int type = entities.front()->typeCode;
  TevEditTransaction edit(window.Drawing(), TEV_STR_UNDO_OBJECT_EDIT);
  bool edited = false;
  TevGeneralSettings before, after;
  {
    TevKeepAlignmentScope keep(false);
    for (TEV_ENTITY* entity : entities) {
      if (entity->typeCode != type) continue;  // stays selected
      // Loads this entity's own values into the settings. For the first entity they become the
      // before state; for a later one they are the base that the changes are laid over.
      entity->StoreAsCurrentSettings();
      TevNoteObjectEditChange(edit, *entity);
      if (!edited) {
        before = TevGS();
        // Called without restore, since the edited settings are read right after it. Cancel leaves
        // the loop with edited still false, so the transaction is abandoned.
        if (!TevEditEntitySettings(*entity, TevUI().MainWindow(), false)) break;
        int from = TevSettingsAlignment(*entity, before), to = TevSettingsAlignment(*entity, TevGS());
        // The first entity has its new values by now, so this affects only those that follow. It
        // applies when the edit left a known alignment as it was, say centred before and after.
        if (from != 0 && from == to) TevSetKeepAlignment(true);
        after = TevGS();
        edited = true;
      } else {
        // If the user changed a width from 20 to 25, this entity takes the 25 and keeps its own
        // height.
        CarryOver(before, after, TevGS());
        entity->ApplyCurrentSettings();
      }
      entity->Deselect(true);
    }
  }
  TevGS() = saved;
  if (edited) edit.Commit();
  else edit.Abandon();
}

void TEV_OBJECT_EDIT_MODE::FirstPoint() {
  TEV_ENTITY* entity = PickEntityUnderCursor();
  if (!entity) return;
  // The mode is not finished here, whatever the dialog returns, so the next click can edit another
  // entity.
  TevObjectEditEntity(*View(), *entity, TevUI().MainWindow());
}

void TEV_OBJECT_EDIT_MODE::Cancel() {
  TEV_BASE_MODE::Cancel();
  finished = true;
}

void TevRegisterObjectEditMode() {
  TevRegisterModeClass("TEV_OBJECT_EDIT_MODE", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_OBJECT_EDIT_MODE>(&window, keyword);
  });
}
