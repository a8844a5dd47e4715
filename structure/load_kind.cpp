// The record of the load kind.
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "structure/load_entity.h"
#include "structure/load_settings_dialog.h"

void TevRegisterLoadEntity() {
  TevKindRecord kind;
  kind.className = "TEV_LOAD_ENTITY";
  // Loads may stand on one another: two loads on one point add up.
  kind.codes = {{.kind = TEV_TYPE_LOAD, .typeCode = TEV_TYPE_LOAD, .recordName = "LOAD", .pickGroup = 4,
                 .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_LOAD_ENTITY::Load(file, drawing));
  };
  // The record says which type it is; it is built as a line load first.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* load = new TEV_LOAD_ENTITY(drawing, TEV_LOAD_LINE);
    load->ReadGpd(gpd);
    drawing->AddEntity(load);
    load->ComputeExtents();
    return static_cast<TEV_ENTITY*>(load);
  };
  kind.settingsDialog = TevRunLoadSettingsDialog;
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_LOAD_ENTITY::MakeFilled(drawing));
  };
  TevMoveSettingsThrough<TEV_LOAD_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
