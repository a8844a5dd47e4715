#include "model/member_names.h"

#include <cstdlib>

#include "core/messages.h"
#include "model/entity.h"
#include "model/entity_registry.h"
#include "model/structural_kind.h"

namespace {

const char* PrefixOf(const TEV_ENTITY& entity) {
  const TevKindRecord* kind = TevKindOf(entity);
  if (kind && kind->namePrefixOf) return kind->namePrefixOf(entity);
  const TevKindCode* code = TevKindCodeOf(entity);
  return code ? code->namePrefix : nullptr;
}

std::string Upper(std::string text) {
  TevUpperCase(text);
  return text;
}

bool Ribbed(const TEV_ENTITY& entity) { return TevStructuralKind(entity) == TEV_STRUCT_RIBBED_SLAB; }

}  // namespace

bool TevFormatMemberName(const std::string& upperName, const std::string& prefix, const TevMemberNaming& naming,
                         std::string* out) {
  std::string number = upperName.substr(prefix.size());
  if (std::atoi(number.c_str()) == 0) return false;
  int zeros = naming.digits - static_cast<int>(number.size());
  if (zeros < 0) return false;
  *out = prefix + naming.storyLabel + std::string(zeros > 1 ? zeros - 1 : 0, '0') + number;
  return true;
}

std::string TevMemberDisplayName(const TEV_ENTITY& entity, const TevMemberNaming& naming) {
  const char* prefix = PrefixOf(entity);
  std::string upper = Upper(entity.entityId);
  std::string built;
  if (!prefix || upper.rfind(prefix, 0) != 0 || !TevFormatMemberName(upper, prefix, naming, &built))
    return entity.entityId;
  if (Ribbed(entity)) built[0] = 'N';
  return built;
}

std::string TevStripDisplayName(const TEV_ENTITY& slab, int direction, const TevMemberNaming& naming) {
  std::string upper = Upper(slab.entityId);
  bool named = upper.rfind("D", 0) == 0;
  std::string name = slab.entityId;
  if (named && TevFormatMemberName(upper, "D", naming, &name) && Ribbed(slab)) name[0] = 'N';
  if (named && direction == 1) name += "A";
  return name;
}
