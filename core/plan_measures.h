#pragma once
// Measures of plan figures the structural routines share: the cosine of
// the angle between two directions and the perimeter of a polygon.
#include "core/geometry2d.h"

// Cosine of the angle between the directions p1 -> p2 of the two segments;
// 0 when either has no length (no direction to compare).
double TevSegmentsCosine(const GeoSegment2& a, const GeoSegment2& b);
// The same for two vectors, which are scaled to unit length in place; a
// vector of no length stays as it is and gives 0.
double TevVectorsCosine(GeoPoint2* a, GeoPoint2* b);
// Sum of the edge lengths, the closing edge from the last point back to the
// first included; 0 for fewer than two points.
double TevPolygonPerimeter(const GeoPoint2* points, int count);
