#pragma once
// The extents in the drawing's header measured over the whole list
// (TevDrawing::MeasureExtents), before a save and before a zoom to the
// extents. After every change of the drawing the window takes them from
// what the drawing keeps (TevDrawing::UpdateExtents), which is the same.
class TevDrawing;

void TevComputeExtents(TevDrawing& drawing);
