// The record of the roof kind: binary and keyword records, no nodes, the
// roof settings with their dialog, the drawing mode and the split.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "stairs_roofs/roof_draw_mode.h"
#include "stairs_roofs/roof_entity.h"
#include "stairs_roofs/roof_settings_dialog.h"

// Fills one record with the roof's callbacks and hands it over at the end; the lambdas capture
// nothing, so none depends on this function's locals.
void TevRegisterRoofEntity() {
  TevKindRecord kind;
  kind.className = "TEV_ROOF_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_ROOF, .typeCode = TEV_TYPE_ROOF, .recordName = "ROOF",
                 .onAdd = TevSamePlace::Never}};
  // No return type is written, so the cast is what makes the lambda return the base pointer.
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_ROOF_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) -> TEV_ENTITY* {
    auto* roof = new TEV_ROOF_ENTITY(drawing);
    // The roof joins the drawing only after its record has been read: a failed read deletes an
    // object that AddEntity never received. OnAdded follows AddEntity.
    if (!roof->ReadGpd(gpd)) {
      delete roof;
      return nullptr;
    }
    drawing->AddEntity(roof);
    roof->OnAdded();
    return roof;
  };
  kind.storable = TevStorableThrough<TEV_ROOF_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_ROOF_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = TevRunRoofSettingsDialog;
  kind.registerModes = TevRegisterRoofModes;
  // Takes the record itself, so it must come before the move.
  TevMoveSettingsThrough<TEV_ROOF_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
