#pragma once
// Registers the readers of the building elements (walls, slab edges and
// slabs so far), so that files holding them can be read, and the dialogs
// that edit their settings.
void TevRegisterElementKinds();

// Registers the modes that draw the building elements with the mode
// factory (walls so far).
void TevRegisterElementModes();
