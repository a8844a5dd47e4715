#pragma once
// Registers the kinds of the building elements (walls, slab edges, slabs
// and their holes so far) with their readers, dialogs and modes.
void TevRegisterElementKinds();

// Puts the elements' commands that are no kind's modes in place (the door
// and window placing, the split of crossing walls, the slab-edge mode,
// whose edges are of three kinds, the wall edit and the wall join, and the
// complex materials dialog).
void TevRegisterElementModes();
