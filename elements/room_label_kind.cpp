// The record of the room label kind: binary files only, its mode and the
// room settings dialog.
#include "elements/place_dialog.h"
#include "elements/room_label_entity.h"
#include "elements/room_label_mode.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterRoomLabelEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SARCHI_TEXT_ENTITY";
  // Placed freely: a slab refuses a second label in the mode, not here.
  kind.codes = {{.kind = TEV_TYPE_ROOM_LABEL, .typeCode = TEV_TYPE_ROOM_LABEL, .pickGroup = 6, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SARCHI_TEXT_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_SARCHI_TEXT_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = TevRunPlaceDialog;
  kind.registerModes = TevRegisterRoomLabelMode;
  TevRegisterEntityKind(std::move(kind));
}
