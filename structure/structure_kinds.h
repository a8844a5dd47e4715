#pragma once
// Registers the readers of the structural members (columns, beams and
// continuous foundations so far), so that files holding them can be read.
void TevRegisterStructureKinds();

// Puts the structural members' drawing modes in place with the mode factory
// (the column mode so far).
void TevRegisterStructureModes();
