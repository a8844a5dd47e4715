#pragma once
// Registers the readers of the structural members (columns and beams so
// far), so that files holding them can be read.
void TevRegisterStructureKinds();
