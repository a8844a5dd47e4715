/*
 * Hands the measuring of the extents on to the drawing itself.
 */
#include "view/drawing_extents.h"

#include "model/drawing.h"

void TevComputeExtents(TevDrawing& drawing) { drawing.MeasureExtents(); }
