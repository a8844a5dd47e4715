#pragma once
// The neighbours of a slab's reinforcement strip (its reinforcement lines,
// TEV_SLAB_ENTITY::rebarLines) across the supports at its two ends: the
// slab beyond the support, that slab's strip which continues this one, and
// the member or column the strip rests on. They read only a strip's axis
// line and its segment, whose ends they take on the slab's outline as
// TevSegmentCrossesEntity puts them (the stored ends when the line meets
// the outline fewer than twice). The slab design looks its neighbours up
// through these.
class TEV_ENTITY;
class TEV_SLAB_ENTITY;
class TevSlabRebarLine;

// The slab's support (one of its parents) nearest, by its own distance,
// to the strip's start (end); of that support's children the last slab
// other than this one. Null when the slab has no parent or the support
// carries no other slab.
TEV_SLAB_ENTITY* TevNeighbourSlabAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
TEV_SLAB_ENTITY* TevNeighbourSlabAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);

// Of the neighbouring slab's strips that run the same way as this one or
// the opposite way (the line's a and b equal or opposite, each within the
// relative 1e-7), the one whose end (at the start support) or start (at
// the end support) lies nearest to this strip's start (end); the first of
// equally near ones. Null when there is none.
const TevSlabRebarLine* TevNeighbourStripAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
const TevSlabRebarLine* TevNeighbourStripAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);

// Walking the slab's parents in order: the first beam (panels included) or
// continuous foundation within 0.01 m of the strip's start (end), or,
// failing that for a parent, a column attached at one of the parent's two
// nodes within 0.01 m. Null when none is.
TEV_ENTITY* TevStripSupportOrColumnAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
TEV_ENTITY* TevStripSupportOrColumnAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
// The same, only when it is a beam or a continuous foundation (a column
// gives null).
TEV_ENTITY* TevStripSupportAtStart(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
TEV_ENTITY* TevStripSupportAtEnd(const TEV_SLAB_ENTITY& slab, const TevSlabRebarLine& strip);
