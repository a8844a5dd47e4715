#include "model/entity_dependents.h"

#include <unordered_set>

#include "model/entity.h"
#include "model/entity_registry.h"

std::vector<TEV_ENTITY*> TevWithDependentParents(const std::vector<TEV_ENTITY*>& entities) {
  std::vector<TEV_ENTITY*> all = entities;
  std::unordered_set<const TEV_ENTITY*> seen(entities.begin(), entities.end());
  for (TEV_ENTITY* entity : entities)
    for (int i = 0; i < static_cast<int>(entity->parents.size()); ++i) {
      TEV_ENTITY* parent = entity->GetParent(i);
      if (!parent || seen.count(parent)) continue;
      const TevKindCode* code = TevKindCodeOf(*parent);
      if (code && code->erasedWithFirstChild && parent->GetChild(0) == entity) {
        seen.insert(parent);
        all.push_back(parent);
      }
    }
  return all;
}
