#pragma once
// The point generators of arcs and circles the outputs draw curves with,
// the line turned about an origin that glyph outlines are drawn in, and an
// arc on a plain canvas. Each output draws its own primitives
// (TevDrawingView): pixels on a canvas, DXF records or entities of
// another drawing.
#include <vector>

#include "core/geometry2d.h"

class TevCanvas;
class TevDrawingView;

// Above this many pixels of radius a circle is drawn as a polyline.
constexpr int TEV_CIRCLE_ARC_PIXELS = 400;
constexpr int TEV_ARC_POINTS = 50;
constexpr int TEV_CIRCLE_POINTS = 80;
constexpr int TEV_DC_ARC_POINTS = 40;

// n points along the arc from a0 to a1 (radians, counter-clockwise, through 0
// when a0 > a1); the quadrant points are exact. n = 1 gives the centre.
std::vector<GeoPoint2> TevArcToPoints(double cx, double cy, double r, double a0, double a1, int n);
// n points around the circle from angle 0; none repeats the first.
std::vector<GeoPoint2> TevCircleToPoints(double cx, double cy, double r, int n);
// An arc on a plain canvas in its own pixels (y down), angles in degrees,
// as 39 lines in the canvas's pen.
void TevDrawArcOnDC(TevCanvas& canvas, double cx, double cy, double r, double start, double end);
// p1 to p2 turned by angle (degrees) about (0, 0) and moved by the origin,
// as a world line of the output.
void TevDrawRotatedLine(TevDrawingView& output, double originX, double originY, double angle, GeoPoint2 p1,
                        GeoPoint2 p2);
