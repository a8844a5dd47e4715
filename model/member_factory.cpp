/*
 * Answers from the kind registry: a kind leads to its record's maker, a command to the first code
 * naming it.
 */
#include "model/member_factory.h"

#include "model/entity_registry.h"

TEV_ENTITY* TevNewMember(int kind, TevDrawing* drawing) {
  const TevKindRecord* record = TevKindServing(kind);
  return record && record->make ? record->make(drawing, kind) : nullptr;
}

int TevKindMadeByCommand(int command) {
  // Otherwise 0 would match a code whose convertCommand is 0.
  if (command == 0) return 0;
  for (const TevKindRecord* record : TevEntityKinds())
    for (const TevKindCode& code : record->codes)
      if (code.convertCommand == command) return code.kind;
  return 0;
}
