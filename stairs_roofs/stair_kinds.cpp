// The records of the stair and its edge: binary records only, on the
// stairs' node list; the edge is not picked and goes only with its stair.
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "stairs_roofs/stair_draw_mode.h"
#include "stairs_roofs/stair_edge_entity.h"
#include "stairs_roofs/stair_entity.h"
#include "stairs_roofs/stair_settings_dialog.h"

// Fills one record and hands it to the registry. Kind and type code are the same constant, so a
// single code entry serves the stair, and both factories ignore their last argument. They return
// the base pointer the record deals in.
void TevRegisterStairEntity() {
  TevKindRecord kind;
  kind.className = "TEV_STAIR_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_STAIR, .typeCode = TEV_TYPE_STAIR, .nodeGroup = TEV_NODE_STAIRS,
                 .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_STAIR_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_STAIR_ENTITY::MakeFilled(drawing));
  };
  kind.storable = TevStorableThrough<TEV_STAIR_ENTITY>();
  kind.settingsDialog = TevRunStairSettingsDialog;
  kind.registerModes = TevRegisterStairModes;
  // The record is moved from here, so every field has to be set before this call.
  TevRegisterEntityKind(std::move(kind));
}

// Sets up the edge's record the same way, but leaves storable, settingsDialog and registerModes at
// the record's defaults.
void TevRegisterStairEdgeEntity() {
  TevKindRecord kind;
  kind.className = "TEV_STAIR_EDGE_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_STAIR_EDGE, .typeCode = TEV_TYPE_STAIR_EDGE, .nodeGroup = TEV_NODE_STAIRS,
                 .pickGroup = 1, .selectable = false, .onAdd = TevSamePlace::Never, .erasedWithFirstChild = true}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_STAIR_EDGE_ENTITY::Load(file, drawing));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_STAIR_EDGE_ENTITY::MakeFilled(drawing));
  };
  TevRegisterEntityKind(std::move(kind));
}
