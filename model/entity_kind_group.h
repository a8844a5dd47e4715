#pragma once
// The pick priority of an entity's kind: when several entities lie under
// the cursor, the higher class wins.
class TEV_ENTITY;

// The group its kind's record names (TevKindCode::pickGroup): 7 columns,
// doors and windows; 6 walls, panels, room labels; 4 axes, hatches, slab
// holes, level marks, camera paths, bars, loads; 3 slabs and rafts; 1 slab
// edges, stair edges, labels; 5 every other kind. A kind not registered
// takes 5, or 1 outside codes 2 to 38.
int TevEntityKindGroup(const TEV_ENTITY& entity);

// Whether the entity counts for the drawing's extents, as its kind's record
// says: not lights and cameras nor camera paths, which may stand far off
// the plan.
bool TevEntityInExtents(const TEV_ENTITY& entity);
