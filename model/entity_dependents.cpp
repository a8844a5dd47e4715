/*
 * Widens a set of entities by the parents that depend on them, and maps a set so that an entity
 * following a host in it is not moved twice.
 */
#include "model/entity_dependents.h"

#include "model/entity.h"
#include "model/entity_registry.h"

std::vector<TEV_ENTITY*> TevWithDependentParents(const std::vector<TEV_ENTITY*>& entities) {
  std::vector<TEV_ENTITY*> all = entities;
  std::unordered_set<const TEV_ENTITY*> seen(entities.begin(), entities.end());
  // Walks the given entities, not the growing result, so parents of an added parent are not looked
  // at.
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

bool TevFollowsCarriedHost(const TEV_ENTITY& entity, const std::unordered_set<int32_t>& carried) {
  return !entity.parents.empty() && TevKindFact(entity, &TevKindCode::followsHost, false) &&
         carried.count(entity.parents[0]) > 0;
}

void TevTransformEntity(TEV_ENTITY& entity, const GeoAffine2& map, bool hostCarried) {
  if (!hostCarried) {
    entity.Transform(map);
    return;
  }
  // The qualified name bypasses the kind's own Transform override.
  entity.TEV_ENTITY::Transform(map);
  entity.ComputeExtents();
}

void TevTransformCarried(std::span<TEV_ENTITY* const> entities, const GeoAffine2& map) {
  std::unordered_set<int32_t> carried;
  // All handles are gathered before the first mapping, so a follower listed ahead of its host is
  // still recognised.
  for (const TEV_ENTITY* entity : entities) carried.insert(entity->handle);
  for (TEV_ENTITY* entity : entities) TevTransformEntity(*entity, map, TevFollowsCarriedHost(*entity, carried));
}
