#pragma once
// Bands (thick lines): a segment from P1 to P2 with a total width w, of which
// w2 lies on the left of the direction P1 -> P2 and w - w2 on the right.
// Walls, beams, panels and foundations get their four corners from here.
// Corners run counter-clockwise: 0 start left, 1 start right, 2 end right,
// 3 end left. A zero-length segment takes the direction 90 degrees.
#include <array>

#include "core/geometry2d.h"

// The corners as consecutive (x, y) pairs in out[8].
void TevThickLineOutline(double x1, double y1, double x2, double y2, double w, double w2,
                         double* out);

// The same corners as two arrays xs[4], ys[4].
void TevThickLineCorners(double x1, double y1, double x2, double y2, double w, double w2,
                         double* xs, double* ys);

// The same corners as points, from the segment from -> to.
std::array<GeoPoint2, 4> TevThickLineBand(const GeoPoint2& from, const GeoPoint2& to, double w, double w2);

// True when (x, y) lies inside the quadrilateral of xs[4], ys[4]
// (TevPointInPolygon).
bool TevPointInQuad(double x, double y, const double* xs, const double* ys);
