// The record of the library object kind: binary record only, its settings
// dialog for the object edit, its drawing mode.
#include "annotation/library_draw_mode.h"
#include "annotation/library_entity.h"
#include "annotation/library_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterLibraryEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LIBRARY_ENTITY";
  // Library objects may stand on one another; one on a slab follows it.
  kind.codes = {
      {.kind = TEV_TYPE_LIBRARY, .typeCode = TEV_TYPE_LIBRARY, .onAdd = TevSamePlace::Never, .followsHost = true}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_LIBRARY_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LIBRARY_ENTITY::MakeFilled(drawing));
  };
  // The object edit stores the object into the settings around it.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunLibrarySettingsDialog(parent);
  };
  TevMoveSettingsThrough<TEV_LIBRARY_ENTITY>(kind);
  kind.registerModes = TevRegisterLibraryDrawMode;
  TevRegisterEntityKind(std::move(kind));
}
