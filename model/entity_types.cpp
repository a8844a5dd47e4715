/*
 * Looks an entity's kind up in the registry. The beam and panel tests compare that reported kind,
 * not the stored type code, so a beam of type code 5 with subtype 17 passes TevIsPanel and fails
 * TevIsBeam.
 */
#include "model/entity_types.h"

#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/structural_kind.h"
#include "platform/resource_script.h"

const char* TevEntityRecordName(int kind) {
  const TevKindCode* code = TevFindKindCode(kind);
  return code ? code->recordName : nullptr;
}

std::string TevEntityTypeName(int typeCode) {
  return TevRes().String(TEV_STR_TYPE_NAME_BASE + typeCode);
}

int TevEntityKind(const TEV_ENTITY& entity) {
  const TevKindCode* code = TevKindCodeOf(entity);
  return code ? code->kind : entity.typeCode;
}

bool TevIsBeam(const TEV_ENTITY& entity) { return TevEntityKind(entity) == TEV_TYPE_BEAM; }

bool TevIsPanel(const TEV_ENTITY& entity) { return TevEntityKind(entity) == TEV_TYPE_PANEL; }

bool TevActsAsPanel(const TevStructSettings& settings, const TEV_ENTITY& entity) {
  return TevStructuralKind(settings, entity) == TEV_TYPE_PANEL;
}
