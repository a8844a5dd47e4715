#include "model/entity_kind_group.h"

#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/entity_types.h"

int TevEntityKindGroup(const TEV_ENTITY& entity) {
  if (const TevKindCode* code = TevKindCodeOf(entity)) return code->pickGroup;
  // A kind not registered (a stand-in of a test) ranks with the plain kinds.
  return entity.typeCode >= TEV_TYPE_WALL && entity.typeCode <= TEV_TYPE_LOAD ? 5 : 1;
}

bool TevEntityInExtents(const TEV_ENTITY& entity) {
  const TevKindCode* code = TevKindCodeOf(entity);
  return !code || code->inExtents;
}
