// The record of the slab kind: floor slabs and rafts, and how the
// structural model sees them.
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"
#include "model/gpd_file.h"
#include "model/structural_kind.h"

namespace {

int SlabStructuralKind(const TEV_ENTITY& e) {
  auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&e);
  if (!slab) return TEV_TYPE_SLAB;
  if (slab->IsRaft()) return TEV_TYPE_RAFT;
  if (slab->constructionType == TEV_SLAB_RIBBED) return TEV_STRUCT_RIBBED_SLAB;
  if (slab->constructionType == TEV_SLAB_WAFFLE) return TEV_STRUCT_WAFFLE_SLAB;
  return TEV_TYPE_SLAB;
}

}  // namespace

void TevRegisterSlabEntity() {
  TevKindRecord kind;
  kind.className = "TEV_SLAB_ENTITY";
  kind.codes = {
      {.kind = TEV_TYPE_SLAB, .typeCode = TEV_TYPE_SLAB, .subtype = TEV_SLAB_FLOOR, .recordName = "SLAB",
       .pickGroup = 3, .namePrefix = "D", .nameCounter = TEV_NAME_SLAB, .onAdd = TevSamePlace::Own,
       .holdsParents = true},
      {.kind = TEV_TYPE_RAFT, .typeCode = TEV_TYPE_SLAB, .subtype = TEV_SLAB_RAFT, .recordName = "FOUNDSLAB",
       .pickGroup = 3, .namePrefix = "RD", .nameCounter = TEV_NAME_RAFT, .onAdd = TevSamePlace::Own,
       .holdsParents = true},
  };
  kind.load = [](TEV_FILE& file, TevDrawing* drawing, int) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_ENTITY::Load(file, drawing));
  };
  kind.loadGpd = [](GPD_FILE& gpd, TevDrawing* drawing, const TevKindCode& code) {
    auto* slab = new TEV_SLAB_ENTITY(drawing, code.subtype == TEV_SLAB_RAFT ? TEV_SLAB_RAFT : TEV_SLAB_FLOOR);
    slab->ReadGpd(gpd);
    drawing->AddEntity(slab);
    return static_cast<TEV_ENTITY*>(slab);
  };
  kind.makeFilled = [](TevDrawing* drawing, const TevKindCode& code) {
    return static_cast<TEV_ENTITY*>(TEV_SLAB_ENTITY::MakeFilled(drawing, code.subtype));
  };
  kind.classify = SlabStructuralKind;
  TevRegisterEntityKind(std::move(kind));
}
