#pragma once
// Registers the structural kinds (columns, beams with panels and tie
// beams, continuous and single foundations, axes and slab loads), so that
// files holding them can be read; the program calls it at start, beside
// the element and annotation kinds.
void TevRegisterStructureKinds();

// Puts the structural members' drawing modes in place with the mode
// factory.
void TevRegisterStructureModes();
