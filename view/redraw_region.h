#pragma once
// The entities of a rectangle drawn in their three draw passes (the
// ordinary kinds, then panels, then columns, slabs and room labels, so that
// these cover what lies beneath them), then the grips of the selected ones
// in the selection colour, after every pass; the window's entity index
// finds them, the output takes what they draw.
#include "core/geometry2d.h"

class CTevGraphWindow;
class TevCanvasOutput;

void TevRedrawRegion(CTevGraphWindow& window, TevCanvasOutput& output, const GeoBox& area);
