// The record of the level mark: binary record only, its settings dialog
// for the object edit, its drawing mode.
#include "annotation/level_dimension_draw_mode.h"
#include "annotation/level_mark_entity.h"
#include "annotation/level_mark_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

// Fills a single record and hands it to the entity registry.
void TevRegisterLevelDimensionEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LEVEL_DIMENSION_ENTITY";
  // One code serves as both the kind and the type code of the mark.
  kind.codes = {{.kind = TEV_TYPE_LEVEL_MARK, .typeCode = TEV_TYPE_LEVEL_MARK, .pickGroup = 4,
                 .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_LEVEL_DIMENSION_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LEVEL_DIMENSION_ENTITY::MakeFilled(drawing));
  };
  // The dialog works on the current settings and not on an entity, so only the parent window is
  // passed on.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunLevelDimensionSettingsDialog(parent);
  };
  TevMoveSettingsThrough<TEV_LEVEL_DIMENSION_ENTITY>(kind);
  kind.registerModes = TevRegisterLevelDimensionDrawMode;
  // The record is moved away here, so each of its fields has to be set before this call.
  TevRegisterEntityKind(std::move(kind));
}
