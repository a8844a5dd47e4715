#pragma once
// Plain plan-geometry records of doubles and the free functions that make,
// compare and measure them. Nothing here keeps state or allocates. Records
// read are passed by reference, records written by pointer (usually last);
// routines that can fail return 0 or one of the GEO_ERR_* codes and leave
// their output unwritten on failure. Comparisons follow core/geo_tolerance.h.
// Directions and quadrants: core/geo_direction.h; arcs: core/geo_arc.h.
#include <concepts>
#include <cstddef>
#include <cstdint>

#include "core/geo_tolerance.h"

struct GeoPoint2 {
  double x, y;
};

struct GeoSegment2 {
  GeoPoint2 p1, p2;  // in the order given
};

// A rectangle; the box routines fill it as {min x, min y, max x, max y}.
struct GeoBox {
  double x1, y1, x2, y2;
};

// The infinite line a x + b y + c = 0. Normalised (GeoNormalizeLine): unit
// normal, c <= 0, b >= -eps through the origin; a x + b y + c is then the
// signed distance from the line.
struct GeoLine2 {
  double a, b, c;
};

// The infinite line through (x, y) with direction (dx, dy).
struct GeoRay2 {
  double x, y, dx, dy;
};

// Angle units of GeoArc::unit.
enum : std::int32_t {
  GEO_ARC_RADIANS = 0,
  GEO_ARC_DEGREES = 1,
  GEO_ARC_PSEUDO = 2,
};

// Counter-clockwise arc from start to end (start > end: it passes angle 0) of
// the circle about (cx, cy). A circle uses only the first three fields.
struct GeoArc {
  double cx, cy, radius;
  std::int32_t unit;
  double start, end;
};

// A point linked to the two objects it comes from (slab outline assembly).
struct GeoLinkedPoint2 {
  GeoPoint2 point;
  void* link1;
  void* link2;
};

// Result codes of the geometry library.
enum : int {
  GEO_OK = 0,
  GEO_ERR_SAME_POINTS = 2,     // two points that should differ are equal
  GEO_ERR_ZERO_NORMAL = 3,     // a line with a zero normal
  GEO_ERR_ZERO_DIRECTION = 4,  // a ray with a zero direction
  GEO_ERR_COLLINEAR = 5,       // three collinear points for an arc
};

// Makers: fill and return out (null for a null out, writing nothing).
GeoPoint2* GeoMakePoint2(double x, double y, GeoPoint2* out);
GeoSegment2* GeoMakeSegment2(double x1, double y1, double x2, double y2, GeoSegment2* out);
GeoBox* GeoMakeBox(double x1, double y1, double x2, double y2, GeoBox* out);  // values unchanged
GeoRay2* GeoMakeRay2(double x, double dx, double y, double dy, GeoRay2* out);  // axis by axis
GeoArc* GeoMakeArc(double cx, double cy, double radius, std::int32_t unit, double start,
                   double end, GeoArc* out);
GeoLinkedPoint2* GeoMakeLinkedPoint(double x, double y, void* link1, void* link2,
                                    GeoLinkedPoint2* out);
void GeoZeroRecord(GeoPoint2* point);  // null does nothing
void GeoBoxUnpack(double* x1, double* y1, double* x2, double* y2, const GeoBox& box);

// Point tests.
bool GeoPointsEqual2(const GeoPoint2& p, const GeoPoint2& q);  // each coordinate within eps
// {tolerant min x, min y, max x, max y} of the segment's ends.
void GeoSegmentBox(const GeoSegment2& segment, GeoBox* out);
// p in the box, each side widened by its tolerance; a box whose corners are
// equal points contains only that point.
bool GeoPointInBox(const GeoBox& box, const GeoPoint2& p);
// p in the box of the segment's ends, each side widened by its tolerance.
bool GeoPointInSegmentBox(const GeoSegment2& segment, const GeoPoint2& p);
// p on the segment: in its tolerant box and on its line (slope test).
bool GeoPointOnSegment(const GeoSegment2& segment, const GeoPoint2& p);

// Measures.
double GeoDistance2(const GeoPoint2& p, const GeoPoint2& q);
double GeoLengthSquared2(double x, double y);
// Signed distance of p from the segment's normalised line; the distance to p1
// for a segment of equal ends.
double GeoPointLineDistance(const GeoPoint2& p, const GeoSegment2& segment);
// Unsigned distance of p from the ray's line; 0 for a zero direction.
double GeoPointRayDistance(const GeoPoint2& p, const GeoRay2& ray);

// Lines and rays.
int GeoLineThroughPoints(const GeoPoint2& p1, const GeoPoint2& p2, GeoLine2* out);  // 0 or 2
int GeoNormalizeLine(GeoLine2* line);                                               // 0 or 3
double GeoLineValue(const GeoPoint2& p, const GeoLine2& line);                      // a x + b y + c
// The line through p perpendicular to line.
void GeoPerpendicularRecord(const GeoLine2& line, const GeoPoint2& p, GeoLine2* out);
int GeoRayThroughPoints(const GeoPoint2& p1, const GeoPoint2& p2, GeoRay2* out);  // 0 or 2
int GeoNormalizeRay(GeoRay2* ray);                                                 // 0 or 4

// GeoConvertLine modes.
enum : int {
  GEO_LINE_TO_RAY = 0,  // line -> ray: foot of the perpendicular from the origin, unit direction
  GEO_RAY_TO_LINE = 1,  // ray -> line
};
// Returns 0; 3 for a line with a zero normal; 1 for an unknown mode.
int GeoConvertLine(int mode, GeoLine2* line, GeoRay2* ray);

// Points. out may be the same record as an input.
// Turns p about centre by angle degrees, counter-clockwise when positive.
void GeoRotatePoint2(double angle, const GeoPoint2& centre, const GeoPoint2& p, GeoPoint2* out);
// The midpoint, keeping p's coordinate exactly where the half difference is
// within eps.
void GeoMidpoint2(const GeoPoint2& p, const GeoPoint2& q, GeoPoint2* out);

// Area of a closed ring (first point repeated at the end); 0 when it is not
// closed or has fewer than 3 points. Never negative.
double GeoPolygonArea(const GeoPoint2* points, int count);
// Twice the signed area of the ring of count points (the first not
// repeated at the end), counter-clockwise positive; and, when centroid is
// given and that area is not zero, the ring's area centroid. The products
// are taken relative to the first point, so that a ring far from the
// origin keeps its digits.
double GeoRingTwiceArea(const GeoPoint2* points, size_t count, GeoPoint2* centroid = nullptr);

// A point near the middle of the box x1..x2, y1..y2 on a grid of 1024 m:
// the plan origin itself for a figure near it, whose numbers then stay as
// they were; for one far from it a point that leaves the figure's
// coordinates a few hundred metres at most. Coordinates taken relative to
// it are exact, and tolerances that grow with a coordinate stay as fine
// as at the origin.
GeoPoint2 GeoLocalOrigin(double x1, double y1, double x2, double y2);
// The point, or the segment, taken relative to origin.
inline GeoPoint2 GeoAbout(const GeoPoint2& p, const GeoPoint2& origin) { return {p.x - origin.x, p.y - origin.y}; }
inline GeoSegment2 GeoAbout(const GeoSegment2& s, const GeoPoint2& origin) {
  return {GeoAbout(s.p1, origin), GeoAbout(s.p2, origin)};
}

// Stores value in a record's flag word and returns the previous value, so a
// caller can change a mode for one drawing and put it back.
template <class Record>
  requires requires(Record r) {
    { r.flag } -> std::convertible_to<std::int32_t>;
  }
std::int32_t GeoSwapFlag(Record* record, std::int32_t value) {
  std::int32_t previous = record->flag;
  record->flag = value;
  return previous;
}
