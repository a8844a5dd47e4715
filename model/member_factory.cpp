#include "model/member_factory.h"

#include "model/entity_registry.h"

TEV_ENTITY* TevNewMember(int kind, TevDrawing* drawing) {
  const TevKindRecord* record = TevKindServing(kind);
  return record && record->make ? record->make(drawing, kind) : nullptr;
}
