// The record of the hatch kind: binary record only, its settings dialog
// for the object edit, its drawing mode.
#include "annotation/hatch_draw_mode.h"
#include "annotation/hatch_entity.h"
#include "annotation/hatch_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterHatchEntity() {
  TevKindRecord kind;
  kind.className = "TEV_HATCH_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_HATCH, .typeCode = TEV_TYPE_HATCH, .pickGroup = 4, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_HATCH_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_HATCH_ENTITY::MakeFilled(drawing));
  };
  // The object edit stores the hatch into the settings around it.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunHatchSettingsDialog(parent);
  };
  TevMoveSettingsThrough<TEV_HATCH_ENTITY>(kind);
  kind.registerModes = TevRegisterHatchDrawMode;
  TevRegisterEntityKind(std::move(kind));
}
