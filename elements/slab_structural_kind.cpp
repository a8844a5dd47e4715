// How the structural model sees a slab: by its subtype and its
// construction.
#include "elements/slab_entity.h"
#include "model/entity_types.h"
#include "model/structural_kind.h"

void TevRegisterSlabStructuralKind() {
  TevRegisterStructuralClassifier(TEV_TYPE_SLAB, [](const TEV_ENTITY& e) -> int {
    auto* slab = dynamic_cast<const TEV_SLAB_ENTITY*>(&e);
    if (!slab) return TEV_TYPE_SLAB;
    if (slab->IsRaft()) return TEV_TYPE_RAFT;
    if (slab->constructionType == TEV_SLAB_RIBBED) return TEV_STRUCT_RIBBED_SLAB;
    if (slab->constructionType == TEV_SLAB_WAFFLE) return TEV_STRUCT_WAFFLE_SLAB;
    return TEV_TYPE_SLAB;
  });
}
