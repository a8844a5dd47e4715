#pragma once
// Plan angles in degrees, counter-clockwise from the positive x axis: the
// direction of a line, normalisation, the fold that gives a line and its
// reverse one angle, sweep tests, differences and mirroring. Every angle the
// program stores, shows or passes on goes through these. Comparisons use
// tol(v) = 1e-7 + 1e-7 |v| and the pre-widened bounds of core/geo_tolerance.h
// (359.9999639, 90.0000091, 270.0000271 ...); degrees and radians convert
// with the rounded GEO_DEG_TO_RAD and GEO_RAD_TO_DEG, never a computed pi.
#include "core/geometry2d.h"

// Direction of the line from (x1, y1) to (x2, y2) in [0, 360). A vertical
// line (|dx| <= 1e-7) gives 90 upwards and 270 downwards; two equal points
// give 90.
double TevLineAngle(double x1, double y1, double x2, double y2);

// Brings the angle into [-1e-7, 360) in place: an angle within 1e-7 below 0
// is kept, and one from 359.9999639 up to 360 comes back unchanged.
// Infinite and NaN angles are left as they are.
void TevNormalizeAngle(double* angle);

// The counter-clockwise sweep from start to end in [0, 360) (end - start
// stepped up by whole turns); 0 when either angle is infinite or NaN.
double TevCcwSweep(double start, double end);

// Turns a direction in (90.0000091, 270.0000271] by 180 degrees and
// normalises it, so a line and its reverse get the same angle (used to test
// lines for being parallel).
void TevFoldAngle(double* angle);

// True when test lies strictly inside the counter-clockwise sweep from start
// to end. Equal start and end mean a full turn less that one direction.
bool TevAngleInArc(double start, double end, double test);

// As TevAngleInArc with both ends of the sweep included.
bool TevAngleInArcEx(double start, double end, double test);

// Smallest absolute difference of two angles in [0, 360) across the 0/360
// seam; 1.7e200 when the plain difference is not below it (or not a number).
double TevAngleDifference(double a, double b);

// Axes of TevMirrorAngle.
enum : int {
  TEV_MIRROR_ABOUT_X = 1,  // a -> -a
  TEV_MIRROR_ABOUT_Y = 2,  // a -> 180 - a
};
// The mirrored direction in [0, 360); any other axis returns the angle as
// given, not normalised.
double TevMirrorAngle(double angle, int axis);

// Exchanges the ends of a segment whose direction lies in
// (90.0000091, 270.0000271], so it then points right or straight up.
void TevSortSegmentEnds(GeoSegment2* segment);
