#pragma once
// Plan intersections of lines, rays, segments, circles and arcs, and how two
// segments touch. One routine per pair of curve kinds, named after its
// operands in argument order. A circle is the centre and radius of a GeoArc.
//
// Routines return 1 when they find something and 0 otherwise (parallel,
// coincident, concentric or degenerate input); on 0 the outputs are left
// unwritten. Routines that can find two points set *count to 0 on entry and
// always put the first found point into p1. Comparisons follow
// core/geo_tolerance.h; arc angles are compared in degrees.
#include "core/geometry2d.h"

// The crossing of two implicit lines; 0 for equal (coefficients within eps)
// or parallel lines.
int GeoIntersectLineRecords(const GeoLine2& a, const GeoLine2& b, GeoPoint2* out);

// The crossing of the lines of two rays; 0 when parallel. Coordinates within
// eps of zero are stored as exactly 0.
int GeoIntersectLinesDet(const GeoRay2& a, const GeoRay2& b, GeoPoint2* out);

// Where the infinite line meets the segment (within the segment's tolerant
// box). A segment of equal ends counts only when its first end satisfies the
// line's equation exactly.
int GeoIntersectLineSegment(const GeoLine2& line, const GeoSegment2& segment, GeoPoint2* out);

// The crossing of two segments: both parameters in [-1e-7, 1.0000002], so
// segments meeting end to end cross. Parallel and collinear segments give 0.
// Coordinates within eps of zero are stored as exactly 0.
int GeoCrossSegments(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* out);

// How segment a meets segment b (GeoClassifySegments).
enum : int {
  GEO_SEGMENTS_APART = 0,             // no contact found
  GEO_SEGMENTS_STRADDLE = 1,          // a's ends lie on opposite sides of b's line
  GEO_SEGMENTS_ONE_SIDE = 2,          // a lies wholly on one side of b's line
  GEO_SEGMENTS_A_ON_B = 3,            // both ends of a lie on b
  GEO_SEGMENTS_A_START_ON_B = 4,      // a.p1 lies on b, a.p2 does not
  GEO_SEGMENTS_A_END_ON_B = 5,        // a.p2 lies on b, a.p1 does not
  GEO_SEGMENTS_B_ON_A = 6,            // both ends of b lie on a
  GEO_SEGMENTS_A_START_ON_LINE = 7,   // a.p1 lies on b's line beyond b
  GEO_SEGMENTS_B_START_ON_A = 8,      // b.p1 lies on a, b.p2 does not
  GEO_SEGMENTS_B_END_ON_A = 9,        // b.p2 lies on a, b.p1 does not
  GEO_SEGMENTS_A_END_ON_LINE = 10,    // a.p2 lies on b's line beyond b
};
int GeoClassifySegments(const GeoSegment2& a, const GeoSegment2& b);

// The points where the circle meets the segment (within its tolerant box).
int GeoIntersectCircleSegment(const GeoArc& circle, const GeoSegment2& segment, GeoPoint2* p1,
                              GeoPoint2* p2, int* count);

// The points where the circle meets the ray's infinite line: two, or one for
// a tangent.
int GeoIntersectCircleRay(const GeoArc& circle, const GeoRay2& ray, GeoPoint2* p1,
                          GeoPoint2* p2, int* count);

// The points where two circles meet; returns the count (0, 1 or 2). Circles
// with centres within eps of each other give 0.
int GeoIntersectCircles(const GeoArc& a, const GeoArc& b, GeoPoint2* p1, GeoPoint2* p2,
                        int* count);

// The points where the arc meets the segment; points of the circle outside
// the arc's sweep are dropped. An arc whose start equals its end is a full
// turn.
int GeoIntersectArcSegment(const GeoArc& arc, const GeoSegment2& segment, GeoPoint2* p1,
                           GeoPoint2* p2, int* count);

// The points where the arc meets the ray's infinite line.
int GeoIntersectArcRay(const GeoArc& arc, const GeoRay2& ray, GeoPoint2* p1, GeoPoint2* p2,
                       int* count);

// The points where the arc meets the implicit line; 0 for a zero normal.
int GeoIntersectArcLine(const GeoArc& arc, const GeoLine2& line, GeoPoint2* p1, GeoPoint2* p2,
                        int* count);
