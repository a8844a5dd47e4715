// The record of the axis kind.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/axis_entity.h"
#include "structure/axis_settings_dialog.h"

// Fills one kind record with the axis's codes, readers, dialog and settings movers, then registers
// it. The record is moved away by the last call, so anything added must be set before that.
void TevRegisterAxisEntity() {
  TevKindRecord kind;
  kind.className = "TEV_AXIS_ENTITY";
  kind.codes = {
      {.kind = TEV_TYPE_AXIS, .typeCode = TEV_TYPE_AXIS, .recordName = "AXIS", .nodeGroup = TEV_NODE_AXES,
       .pickGroup = 4,
       // Two axes on one line are one grid line, wherever their stretches end.
       .onAdd = TevSamePlace::SameLine, .afterMove = TevSamePlace::SameLine,
       .namingSeries = TevNamingSeries::OwnType},
  };
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_AXIS_ENTITY::Load(file, drawing));
  };
  // The constructor applies the current settings first, so values the record lacks keep them. The
  // axis is read before it is added, so the drawing receives it already filled.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* axis = new TEV_AXIS_ENTITY(drawing);
    axis->ReadGpd(gpd);
    drawing->AddEntity(axis);
    return static_cast<TEV_ENTITY*>(axis);
  };
  kind.settingsDialog = TevRunAxisSettingsDialog;
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_AXIS_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_AXIS_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
