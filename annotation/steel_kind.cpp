// The record of the reinforcing bar kind: binary record only, no keyword
// record and no nodes; the detail makers build it, nothing builds it by
// kind.
#include "annotation/steel_entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterSteelEntity() {
  TevKindRecord kind;
  kind.className = "TEV_STEEL_ENTITY";
  kind.codes = {{.kind = TEV_TYPE_STEEL, .typeCode = TEV_TYPE_STEEL, .pickGroup = 4, .onAdd = TevSamePlace::Never}};
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_STEEL_ENTITY::Load(file, drawing));
  };
  kind.storable = TevStorableThrough<TEV_STEEL_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_STEEL_ENTITY::MakeFilled(drawing));
  };
  TevRegisterEntityKind(std::move(kind));
}
