#pragma once
// Turning one slab ribbed or waffle with the rib or waffle values of the
// slab settings; the slab transform mode does it for every chosen slab.
class TEV_ENTITY;
class TEV_SLAB_ENTITY;
class TevDrawingView;

// Whether the entity is a slab that can become ribbed or waffle:
// structural, or a raft.
bool TevSlabConvertible(const TEV_ENTITY& entity);

// The number of rib lines of direction k (0 A, 1 B) laid out over the
// slab's outline with the spacings of the slab's construction type and no
// nudge; 0, with *refused set, when the layout refuses the spacings.
int TevCountRibLines(const TEV_SLAB_ENTITY& slab, int k, bool* refused);

// Turns the slab ribbed (kind 1) or waffle (2): the values of the kind
// from the slab settings, the rib counts as half the lines laid without
// the nudge (0 and a word on the prompt line for spacings the layout
// refuses), then the outline, rib lines and label rebuilt. A ribbed slab
// turned waffle keeps its rib values. The slab as it was is erased from out.
void TevConvertSlab(TEV_SLAB_ENTITY& slab, int kind, TevDrawingView& out);
