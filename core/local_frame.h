#pragma once
// Rotating plan vectors and points (angles in degrees, counter-clockwise when
// positive, turned into radians with GEO_DEG_TO_RAD) and moving points into
// and out of a local frame given by its origin and the angle of its x axis.
// A point may be both input and output.
#include "core/geometry2d.h"

// vector turned about the origin by angle; returns out (which may be &vector).
GeoPoint2* TevRotateVector(double angle, const GeoPoint2& vector, GeoPoint2* out);

// Turns *point about centre by angle in place; unchanged when |angle| <= eps.
void TevRotatePointAbout(double angle, const GeoPoint2& centre, GeoPoint2* point);

// Local coordinates to plan coordinates: turn by the angle, then add the origin.
void TevPointFromLocalFrame(double originX, double originY, double angle, GeoPoint2* point);

// Plan coordinates to local coordinates: subtract the origin, then turn by
// minus the angle. The inverse of TevPointFromLocalFrame up to rounding.
void TevPointToLocalFrame(double originX, double originY, double angle, GeoPoint2* point);

// TevPointToLocalFrame on each of count points in place (nothing for a null
// array or a count below 1); origin may be one of the points.
void TevToLocalFrame(int count, GeoPoint2* points, double angle, const GeoPoint2& origin);
