#pragma once
// Small 3D helpers of the plane-geometry layer: the length of a vector,
// equality of planes and segments, and the line record of two points.
#include "core/geometry3d.h"

// Length of a 3D vector.
double GeoLength3(const GeoVector3& vector);

// True when the four coefficients are equal within tolerance (GeoTolEqual),
// or all four are opposite: the same plane written either way round.
bool GeoPlanesCoincide(const GeoPlane& p, const GeoPlane& q);

// True when the segments have the same ends in either order (GeoPointsEqual3).
bool TevSegmentsEqual3(const GeoSegment3& s, const GeoSegment3& t);

// The line record {a, b - a}.
void TevMakeLine3(const GeoPoint3& a, const GeoPoint3& b, GeoLine3* out);
