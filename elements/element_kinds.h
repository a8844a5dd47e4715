#pragma once
// Registers the readers of the building elements (walls and slab edges so
// far), so that files holding them can be read.
void TevRegisterElementKinds();
