#pragma once
// Drawing helpers of the owner-drawn controls (picture, colour and font
// buttons): the raised or pressed one-pixel frame and the clip to the
// control's own area.
#include "platform/canvas.h"

// Fills rect with the button face when fill is set, then frames it one
// pixel wide: top and left edges white (black when pressed), right and
// bottom edges black. The frame lies on the rectangle's outermost pixels
// (right - 1, bottom - 1); the top-right and bottom-left corners are black.
// An empty rectangle draws nothing.
void TevDrawFrame3D(TevCanvas& canvas, const TevRect& rect, bool pressed, bool fill);

// Limits the canvas's drawing to the control's client rectangle.
void TevClipToClient(TevCanvas& canvas, const TevRect& client);
