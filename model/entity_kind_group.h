#pragma once
// The pick priority of an entity's kind: when several entities lie under
// the cursor, the higher class wins.
class TEV_ENTITY;

// 7 columns, doors and windows; 6 walls, panels, room labels; 4 axes,
// hatches, slab holes, level marks, camera paths, bars, loads; 3 slabs and
// rafts; 1 slab edges, stair edges, labels and every kind outside 2 to 38;
// 5 every other kind.
int TevEntityKindGroup(const TEV_ENTITY& entity);

// Whether the entity counts for the drawing's extents: not lights and
// cameras (31) nor camera paths (32), which may stand far off the plan.
bool TevEntityInExtents(const TEV_ENTITY& entity);
