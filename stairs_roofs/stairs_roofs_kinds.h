#pragma once
// Registers the kinds of stairs and roofs (the stair and its edges, the
// roof and the roof plane), so that files holding them can be read; the program calls it at
// start, beside the other kinds.
void TevRegisterStairsRoofsKinds();
