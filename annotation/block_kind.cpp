// The record of the block kind: binary record only, no keyword record;
// its sub-entities follow it to another drawing.
#include "annotation/block_entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

void TevRegisterBlockEntity() {
  TevKindRecord kind;
  kind.className = "TEV_BLOCK_ENTITY";
  kind.codes.push_back({.kind = TEV_TYPE_BLOCK, .typeCode = TEV_TYPE_BLOCK, .onAdd = TevSamePlace::Never});
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_BLOCK_ENTITY::Load(file, drawing));
  };
  kind.storable = TevStorableThrough<TEV_BLOCK_ENTITY>();
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode&) {
    return static_cast<TEV_ENTITY*>(TEV_BLOCK_ENTITY::MakeFilled(drawing));
  };
  kind.ownedEntities = [](const TEV_ENTITY& entity) {
    auto* block = dynamic_cast<const TEV_BLOCK_ENTITY*>(&entity);
    return block ? block->SubEntities() : std::vector<TEV_ENTITY*>{};
  };
  TevRegisterEntityKind(std::move(kind));
}
