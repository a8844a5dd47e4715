#pragma once
// Directions of plan vectors in degrees, radians or the pseudo-angle, and the
// quadrant of a vector or an angle. The pseudo-angle is a number in [0, 4)
// that grows with the direction without any trigonometry: its whole part is
// the quadrant (0 for [0, 90) degrees ... 3 for [270, 360)) and its
// fractional part tan(t / 2) of the angle t within the quadrant. Sorting and
// sweep tests use it to stay cheap.
#include "core/geometry2d.h"

// Units of GeoDirection.
enum : int {
  GEO_DIRECTION_PSEUDO = 0,
  GEO_DIRECTION_DEGREES = 1,
  GEO_DIRECTION_RADIANS = 2,
};

// Direction of to - from in the unit (any other unit gives the pseudo-angle);
// 0 when the points are equal.
double GeoDirection(int unit, const GeoPoint2& from, const GeoPoint2& to);

// Modes of GeoQuadrant: what value points at.
enum : int {
  GEO_QUADRANT_VECTOR = 0,   // value[0], value[1]: a {dx, dy} pair
  GEO_QUADRANT_PSEUDO = 1,   // value[0]: a pseudo-angle
  GEO_QUADRANT_DEGREES = 2,  // value[0]: an angle in degrees
  GEO_QUADRANT_RADIANS = 3,  // value[0]: an angle in radians
};

// The quadrant 1 to 4; a vector or angle on an axis belongs to the quadrant
// that ends there (90 degrees is quadrant 1). 0 for an unknown mode.
int GeoQuadrant(int mode, const double* value);

// A pseudo-angle in degrees (flag 0) or radians (flag 1). Right angles come
// out exactly (90, 180, 270; pi/2, pi, 3pi/2 as GEO_* constants).
double GeoPseudoToAngle(int flag, double pseudo);

// tan(t / 2) from v = tan t; 0 when |v| <= eps.
double GeoHalfAngleTan(double v);

// Counter-clockwise sweep in degrees from angle a to angle b.
double GeoAngleSweep(double a, double b);
