#pragma once
// Arcs (GeoArc, core/geometry2d.h): the arc through three points, points and
// end points of an arc, its box and length, and the tests and distances of a
// point against an arc. An arc runs counter-clockwise from start to end;
// start > end means it passes angle 0.
#include "core/geometry2d.h"

// Units of GeoArcPointAt; note the numbering differs from GeoArc::unit.
enum : int {
  GEO_POINT_AT_DEGREES = 0,
  GEO_POINT_AT_RADIANS = 1,
  GEO_POINT_AT_PSEUDO = 2,
};

// An angle of the arc (its start or end) in degrees, whatever its unit.
double GeoArcAngleDegrees(const GeoArc& arc, double angle);

// The arc from start through middle to end, in radians; 5 when the points are
// collinear (out unwritten).
int GeoArcThroughThreePoints(const GeoPoint2& start, const GeoPoint2& middle,
                             const GeoPoint2& end, GeoArc* out);

// The point of the circle about centre at the angle (unit: GEO_POINT_AT_*;
// any other unit is taken as radians).
void GeoArcPointAt(int unit, const GeoPoint2& centre, double radius, double angle,
                   GeoPoint2* out);

void GeoArcEndPoints(const GeoArc& arc, GeoPoint2* start, GeoPoint2* end);

// The tight box {min x, min y, max x, max y} of the arc.
void GeoArcBox(const GeoArc& arc, GeoBox* out);

// Length along the arc; 0 for an arc in pseudo-angles.
double GeoArcLength(const GeoArc& arc);

// True when the direction from the centre to p lies within the arc's sweep.
bool GeoPointInArcSweep(const GeoArc& arc, const GeoPoint2& p);

// Distance of p from the arc: from the circle when p's direction lies within
// the arc, else from the nearer end (GeoArcEndDistance).
double GeoPointArcDistance(const GeoArc& arc, const GeoPoint2& p);

// Distance of p from the nearer end point of the arc (the end on a tie).
double GeoArcEndDistance(const GeoArc& arc, const GeoPoint2& p);
