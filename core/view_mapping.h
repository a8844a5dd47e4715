#pragma once
// Fills the view mapping of a drawing document (core/view_state.h): the
// world window with its scales, and each viewport's view matrix and device
// mapping from its view direction; plus the two setters of the drawing
// header's limits and extents.
#include "core/geometry2d.h"
#include "core/geometry3d.h"
#include "core/view_state.h"

struct DxfDocument;

// Camera distance of the viewport projections.
constexpr double VIEW_CAMERA_DISTANCE = 1000000.0;

// Stores the world window, the x and y scales (device rectangle over window)
// and the uniform scale (the smaller; the y scale on a tie), and in the
// current viewport the window's centre, height and aspect ratio. 1, changing
// nothing, for a null state or a window of zero width or height.
int ViewSetWindow(ViewState* view, double x1, double y1, double x2, double y2);

// Builds viewport n's view matrix from its view direction (the eye at the
// camera distance), its object frame, its window in view coordinates with
// the projected corners, its device rectangle from the client size, and its
// scales and offsets that centre the window in that rectangle. 1, changing
// nothing, for a null state, a missing viewport or a view that cannot be
// projected (zero direction, zero-size window or device rectangle).
int ViewSetupProjection(ViewState* view, int n);

// Copy the corners into the document's header; a null document is ignored.
void DxfSetLimits(DxfDocument* document, const GeoPoint2& minimum, const GeoPoint2& maximum);
void DxfSetExtents(DxfDocument* document, const GeoPoint3& minimum, const GeoPoint3& maximum);
