// The record of the roof plane kind: binary and keyword records, every
// point on a node, the roof plane settings with their dialog and the
// drawing mode.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "stairs_roofs/roof_plane_draw_mode.h"
#include "stairs_roofs/roof_plane_entity.h"
#include "stairs_roofs/roof_plane_settings_dialog.h"

// Fills one record with the readers, the checks and the settings hooks, then moves it into the
// registry, so every field has to be set before the last call.
void TevRegisterRoofPlaneEntity() {
  TevKindRecord kind;
  kind.className = "TEV_ROOF_PLANE_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_ROOF_PLANE, .typeCode = TEV_TYPE_ROOF_PLANE, .recordName = "ROOFPLANE",
                 .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_ROOF_PLANE_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) -> TEV_ENTITY* {
    auto* plane = new TEV_ROOF_PLANE_ENTITY(drawing);
    if (!plane->ReadGpd(gpd)) {
      delete plane;
      return nullptr;
    }
    // This reader adds the plane to the drawing itself, while load above only returns it. It must
    // come after ReadGpd succeeds, since a refused plane is deleted and the drawing may not hold
    // it.
    drawing->AddEntity(plane);
    plane->OnAdded();
    return plane;
  };
  // Goes through the plane's own Storable, the same test both readers apply to what they read.
  kind.storable = TevStorableThrough<TEV_ROOF_PLANE_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_ROOF_PLANE_ENTITY::MakeFilled(drawing));
  };
  kind.settingsDialog = TevRunRoofPlaneSettingsDialog;
  kind.registerModes = TevRegisterRoofPlaneDrawMode;
  TevMoveSettingsThrough<TEV_ROOF_PLANE_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
