// The record of the wall kind: walls and architectural slab edges.
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "elements/wall_settings_dialog.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/gpd_file.h"
#include "view/curve_members.h"

// One class serves both type codes, so the two share these hooks; where the code matters, a hook
// gets it as an argument or checks typeCode itself.
void TevRegisterWallEntity() {
  TevKindRecord kind;
  kind.className = "TEV_WALL_ENTITY";
  // The slab edge entry leaves afterMove, endOffsets, formworkReference and convertCommand at
  // their defaults and points to the wall through edgeOf.
  kind.codes = {
      {.kind = TEV_TYPE_WALL, .typeCode = TEV_TYPE_WALL, .recordName = "WALL", .nodeGroup = TEV_NODE_WALLS,
       .pickGroup = 6, .afterMove = TevSamePlace::SameEnds, .endOffsets = true, .formworkReference = true,
       .convertCommand = TEV_CMD_CONVERT_TO_WALLS},
      {.kind = TEV_TYPE_WALL_SLAB_EDGE, .typeCode = TEV_TYPE_WALL_SLAB_EDGE, .recordName = "WALLSEDGE",
       .nodeGroup = TEV_NODE_WALLS, .pickGroup = 1, .edgeOf = TEV_TYPE_WALL},
  };
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int code) {
    return static_cast<TEV_ENTITY*>(TEV_WALL_ENTITY::Load(file, drawing, code));
  };
  // The order counts: the wall's fields are read before the drawing takes it, and OnRestored runs
  // once it is in the drawing.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code) {
    auto* wall = new TEV_WALL_ENTITY(drawing, code.typeCode);
    wall->ReadGpd(gpd);
    drawing->AddEntity(wall);
    wall->OnRestored();
    return static_cast<TEV_ENTITY*>(wall);
  };
  kind.make = [](TevDrawing* drawing, int code) {
    return static_cast<TEV_ENTITY*>(new TEV_WALL_ENTITY(drawing, code));
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_WALL_ENTITY::MakeFilled(drawing, code.typeCode));
  };
  kind.settingsDialog = TevRunWallSettingsDialog;
  // Slab edges keep no alignment through an edit.
  kind.memberBand = [](const TEV_ENTITY& entity, TevGeneralSettings& settings, double* width, double* offset) {
    // On false, width and offset stay unwritten, so a caller may use them only after true.
    if (entity.typeCode != TEV_TYPE_WALL) return false;
    TevByteView s = settings.Wall();
    *width = s.Double(TevWallSettings::Thickness), *offset = s.Double(TevWallSettings::Offset);
    return true;
  };
  kind.registerModes = TevRegisterWallDrawMode;
  TevMoveSettingsThrough<TEV_WALL_ENTITY>(kind);
  // The record is moved away here, so a hook set after this call would never reach the registry.
  TevRegisterEntityKind(std::move(kind));
}
