// The record of the three dimension kinds: one class, one record for the
// inside, outside and free codes (the loader receives the code), binary
// record only.
#include "annotation/dimension_entity.h"
#include "annotation/dimension_settings_dialog.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterDimensionEntity() {
  TevKindRecord kind;
  kind.className = "TEV_DIMENSION_ENTITY";
  for (int code : {TEV_TYPE_INNER_DIMENSION, TEV_TYPE_OUTER_DIMENSION, TEV_TYPE_FREE_DIMENSION})
    kind.codes.push_back({.kind = code, .typeCode = code, .onAdd = TevSamePlace::Never});
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int code) {
    return static_cast<TEV_ENTITY*>(TEV_DIMENSION_ENTITY::Load(file, drawing, code));
  };
  kind.storable = TevStorableThrough<TEV_DIMENSION_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_DIMENSION_ENTITY::MakeFilled(drawing, code.typeCode));
  };
  // The object edit stores the dimension into the settings around it.
  kind.settingsDialog = [](TevWindowHandle parent, std::string*, TEV_ENTITY*, TevDrawing*) {
    return TevRunDimensionSettingsDialog(parent);
  };
  TevMoveSettingsThrough<TEV_DIMENSION_ENTITY>(kind);
  TevRegisterEntityKind(std::move(kind));
}
