// The record of the slab hole kind and its drawing mode.
#include "elements/slab_hole_entity.h"
#include "elements/slab_hole_mode.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"

void TevRegisterSlabHoleEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SLAB_HOLE_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_SLAB_HOLE, .typeCode = TEV_TYPE_SLAB_HOLE, .recordName = "SHOLE",
                 .pickGroup = 4}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_HOLE_ENTITY::Load(file, drawing));
  };
  // The slab's record lists its holes among its children already.
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode&) {
    auto* hole = new TEV_SLAB_HOLE_ENTITY(drawing);
    hole->ReadGpd(gpd);
    drawing->AddEntity(hole);
    return static_cast<TEV_ENTITY*>(hole);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_HOLE_ENTITY::MakeFilled(drawing));
  };
  kind.registerModes = TevRegisterSlabHoleMode;
  TevRegisterEntityKind(std::move(kind));
}
