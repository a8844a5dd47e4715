#pragma once
// The drawing primitives entities draw with: straight segments, arcs and
// circles in the current (possibly dashed) line type, plain arcs and
// circles, and the visible edges of 3D faces; and the point generators of
// arcs and circles. Each primitive goes where the window sends its output:
// DXF records (less the DXF origin) while a DXF output is attached, else
// entities of another drawing while a line target is attached, else the
// window's canvas, unless its current drawing layer is switched off.
#include <vector>

#include "core/dxf_entities.h"
#include "core/geometry2d.h"

class CTevGraphWindow;
class TevCanvas;

// Above this many pixels of radius a circle is drawn as a polyline.
constexpr int TEV_CIRCLE_ARC_PIXELS = 400;
constexpr int TEV_ARC_POINTS = 50;
constexpr int TEV_CIRCLE_POINTS = 80;
constexpr int TEV_DC_ARC_POINTS = 40;

// A segment in the window's current line type.
void TevDrawLineEntityGeometry(CTevGraphWindow& window, const GeoPoint2& p1, const GeoPoint2& p2);
// An arc (angles in degrees) or a circle in the window's current line type.
void TevDrawArcEntityGeometry(CTevGraphWindow& window, const GeoArc& arc);
void TevDrawCircleEntityGeometry(CTevGraphWindow& window, double cx, double cy, double radius);
// Plain arc (angles in degrees, counter-clockwise) and circle. Nothing at all
// for a radius of 1e-7 or less, nor for an arc without sweep.
void TevDrawArc(CTevGraphWindow& window, const GeoArc& arc);
void TevDrawCircle(CTevGraphWindow& window, double cx, double cy, double radius);
// The face's visible edges in plan, moved by (dx, dy); the whole face as one
// 3DFACE record on a DXF output.
void TevDraw3DFace(CTevGraphWindow& window, const TevFace3D& face, double dx, double dy);

// n points along the arc from a0 to a1 (radians, counter-clockwise, through 0
// when a0 > a1); the quadrant points are exact. n = 1 gives the centre.
std::vector<GeoPoint2> TevArcToPoints(double cx, double cy, double r, double a0, double a1, int n);
// n points around the circle from angle 0; none repeats the first.
std::vector<GeoPoint2> TevCircleToPoints(double cx, double cy, double r, int n);
// An arc on a plain canvas in its own pixels (y down), angles in degrees,
// as 39 lines in the canvas's pen.
void TevDrawArcOnDC(TevCanvas& canvas, double cx, double cy, double r, double start, double end);
