#pragma once
// Feet of perpendiculars from a point onto a segment's line or an implicit
// line, and the distance from a point to a segment.
#include "core/geometry2d.h"

// Moves *p to its foot on the segment's line. The foot is measured from the
// end farther from p (the first end unless the second is farther by more
// than the tolerance), so it never lies behind that end. A segment shorter
// than 1e-7 puts p on the nearer end.
void TevProjectPointOnSegment(GeoPoint2* p, const GeoSegment2& segment);

// Distance from p to the segment: from its line when the foot lies on the
// segment, else to the nearer end.
double TevPointSegmentDistance(const GeoPoint2& p, const GeoSegment2& segment);

// Moves *p to its foot on the segment's line, measured from the first end A
// with a sign: returns t with the foot at A + t (B - A), negative when the
// foot lies behind A. A segment shorter than 1e-7 gives t = 0 and p = A.
double TevPointToSegmentEx(const GeoSegment2& segment, GeoPoint2* p);

// Moves *p to the foot of its perpendicular on the line; returns the result
// of the line intersection (1, or 0 with p unchanged for a zero normal).
int TevFootOnLine(const GeoLine2& line, GeoPoint2* p);

// The line through p1 and p2 with a unit normal (GeoNormalizeLine). Returns
// 0, 2 for equal points or 3 for a zero normal.
int GeoNormalizedLine(const GeoPoint2& p1, const GeoPoint2& p2, GeoLine2* out);

// The nearest-point snap of two-point entities on their axis: *p goes along
// the segment's line from its first end by the length of the projection,
// never backwards (a point behind the first end lands as far in front of
// it), and not limited to the segment. A segment shorter than 1e-7 gives its
// first end.
void TevSnapAlongAxis(const GeoSegment2& axis, GeoPoint2* p);
