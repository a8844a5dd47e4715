#pragma once
// The entities of a rectangle drawn in their three draw passes (the
// ordinary kinds, then panels, then columns, slabs and room labels, so that
// these cover what lies beneath them), then the grips of the selected ones
// in the selection colour, after every pass.
class CTevGraphWindow;

void TevRedrawRegion(CTevGraphWindow& window, double x1, double y1, double x2, double y2);
