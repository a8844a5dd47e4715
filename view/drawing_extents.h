#pragma once
// The extents in the drawing's header: every entity's box that counts for
// them, widened by 1.003 about their centre. Measured again after every
// change of the drawing, before a save and before a zoom to the extents;
// an empty drawing leaves them inverted, far beyond any coordinate.
class TevDrawing;

void TevComputeExtents(TevDrawing& drawing);
