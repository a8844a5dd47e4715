#pragma once
// Questions about an entity's parents and children that the kinds ask
// before they let go of a dependent or move off their nodes.
class TEV_ENTITY;

// True when every parent of other is entity itself or is selected (so
// other goes along when the selection is erased).
bool TevAllParentsSelected(const TEV_ENTITY& entity, const TEV_ENTITY& other);

// The number of the entity's children that are slabs (whose code's record
// says they hold their parents, TevKindCode::holdsParents).
int TevCountSlabChildren(const TEV_ENTITY& entity);
// True when no child of the entity is a slab.
bool TevHasNoSlabChild(const TEV_ENTITY& entity);
