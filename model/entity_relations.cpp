/*
 * Walks an entity's handle lists to tell whether a dependent's other parents are all selected, and
 * how many children hold their parents.
 */
#include "model/entity_relations.h"

#include "model/entity.h"
#include "model/entity_registry.h"

bool TevAllParentsSelected(const TEV_ENTITY& entity, const TEV_ENTITY& other) {
  for (int i = 0; i < static_cast<int>(other.parents.size()); ++i) {
    if (other.parents[i] == entity.handle) continue;
    const TEV_ENTITY* parent = other.GetParent(i);
    // A handle that finds no entity counts as unselected; having no other parents gives true.
    if (!parent || !parent->Selected()) return false;
  }
  return true;
}

int TevCountSlabChildren(const TEV_ENTITY& entity) {
  int count = 0;
  for (int i = 0; i < static_cast<int>(entity.children.size()); ++i) {
    const TEV_ENTITY* child = entity.GetChild(i);
    if (child && TevKindFact(*child, &TevKindCode::holdsParents, false)) ++count;
  }
  return count;
}

bool TevHasNoSlabChild(const TEV_ENTITY& entity) { return TevCountSlabChildren(entity) == 0; }
