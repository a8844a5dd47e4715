// The record of the light and camera kind: one class for the four kinds of
// light source, binary record only, left out of the drawing's extents, its
// object edit running the dialog of the entity's own kind.
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "scene/light_source_entity.h"
#include "scene/light_source_settings_dialog.h"

namespace {

// The entity's values into the record of its kind, the dialog of its kind,
// and the record back into the entity whether the dialog ended with OK or
// not; only OK counts as an edit. Both records are put back by the object
// edit around it.
bool LightObjectEdit(TEV_ENTITY& entity, TevWindowHandle parent) {
  auto* light = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(&entity);
  if (!light) return false;
  light->StoreAsCurrentSettings();
  bool ok = TevRunLightSourceSettingsDialog(parent, light->Kind());
  light->ApplyCurrentSettings();
  if (ok) light->ComputeExtents();
  return ok;
}

}  // namespace

void TevRegisterLightSourceEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LIGHT_SOURCE_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_LIGHT, .typeCode = TEV_TYPE_LIGHT, .inExtents = false, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) { return TEV_LIGHT_SOURCE_ENTITY::Load(file, drawing); };
  kind.storable = TevStorableThrough<TEV_LIGHT_SOURCE_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LIGHT_SOURCE_ENTITY::MakeFilled(drawing));
  };
  // A mode's settings command edits the light record as a point light's.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY* entity, TevDrawing*) {
    auto* light = dynamic_cast<TEV_LIGHT_SOURCE_ENTITY*>(entity);
    return TevRunLightSourceSettingsDialog(parent, light ? light->Kind() : TEV_LIGHT_POINT);
  };
  kind.objectEdit = LightObjectEdit;
  TevMoveSettingsThrough<TEV_LIGHT_SOURCE_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
