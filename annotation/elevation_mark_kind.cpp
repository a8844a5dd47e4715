// The record of the section level mark: binary record only, its settings
// dialog for the object edit, its drawing mode.
#include "annotation/elevation_draw_mode.h"
#include "annotation/elevation_mark_entity.h"
#include "annotation/elevation_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterElevationEntity() {
  TevKindRecord kind;
  kind.className = "TEV_ELEVATION_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_ELEVATION_MARK, .typeCode = TEV_TYPE_ELEVATION_MARK, .pickGroup = 5,
                 .onAdd = TevSamePlace::Never}};
  // The last argument, an int, is ignored: Load gets only the file and the drawing.
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_ELEVATION_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_ELEVATION_ENTITY::MakeFilled(drawing));
  };
  // The entity and the drawing passed in are not used. The dialog works on the current section
  // mark settings, so a mark's own values must be stored there before it opens and applied from
  // there afterwards.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunElevationSettingsDialog(parent);
  };
  TevMoveSettingsThrough<TEV_ELEVATION_ENTITY>(kind);
  kind.registerModes = TevRegisterElevationDrawMode;
  // The record is moved away here, so every callback must be set above this call.
  TevRegisterEntityKind(std::move(kind));
}
