#pragma once
// Offsetting closed outlines and the area centroid of a polygon.
#include "core/geometry2d.h"

// Moves every edge of a segment polygon (edge i from the start of record i
// to its end, the end of record i meeting the start of record i + 1,
// wrapping) by distance to its left, then moves each shared corner to the
// crossing of the two neighbouring edges' lines; parallel neighbours keep
// their ends. Nothing happens when |distance| <= 1e-7.
void TevOffsetPolygon(GeoSegment2* segments, int count, double distance);

// Brings the polygon into clockwise order from its lowest point
// (GeoNormalizePolygon type 1) and offsets it in place: a positive distance
// enlarges it. Polygons of fewer than 3 points are left as they are.
void TevOffsetPointPolygon(GeoPoint2* points, int count, double distance);

// Result codes of the centroid routines.
enum : int {
  TEV_CENTROID_OK = 0,
  TEV_CENTROID_DEGENERATE = 1,  // fewer than 3 points or no area: no centroid
};

// Centroid of the polygon's area (the points are not changed). Returns 0, or
// 1 with the outputs unwritten for fewer than 3 points or an area within
// 1e-7 of zero.
int TevPolygonCentroid(const GeoPoint2* points, int count, double* x, double* y);
