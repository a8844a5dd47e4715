#pragma once
// Plane polygons as arrays of GeoPoint2 with a count (the ring closes by
// itself; the last point does not repeat the first): the normal form (lowest
// vertex first, a chosen orientation), convexity, the ray-crossing point test
// and the convex hull. The routines work in place on the caller's array.
// Directions here are pseudo-degrees: a number in [0, 360) that grows with
// the true angle of a vector without any trigonometry.
#include <cstdint>

#include "core/geometry2d.h"
#include "core/list.h"

// A vertex with its position in the input array. Heap records made by
// GeoNewNumberedPoint and kept in a TevList are freed with
// ListDestroyAll(list, GEO_NUMBERED_POINT_KIND).
struct GeoNumberedPoint {
  std::int32_t number;
  GeoPoint2 point;
};

constexpr int GEO_NUMBERED_POINT_KIND = 62;

// Result codes of the polygon routines.
enum : int {
  GEO_ERR_POLYGON_TYPE = 1,        // GeoNormalizePolygon: unknown type
  GEO_ERR_CONVEXITY_POINTS = 41,   // fewer than 3 points for the convexity test
  GEO_ERR_HULL_POINTS = 42,        // fewer than 3 points for the hull
  GEO_ERR_NO_MEMORY = 80,          // memory exhausted
};

// Types of GeoNormalizePolygon.
enum : int {
  GEO_POLYGON_ROTATE = 0,  // only bring the lowest vertex first
  GEO_POLYGON_CW = 1,      // ... and make the ring clockwise
  GEO_POLYGON_CCW = 2,     // ... and make the ring counter-clockwise
};

// Kinds of GeoPolygonConvexity.
enum : int {
  GEO_POLYGON_DEGENERATE = 0,  // no turn either way (collinear points)
  GEO_POLYGON_CONCAVE = 1,
  GEO_POLYGON_CONVEX = 2,
};

// A zeroed numbered point on the heap, or null.
GeoNumberedPoint* GeoNewNumberedPoint();

// Writes the points of a list of GeoNumberedPoint from its tail backwards
// into positions 1, 2, ... of points, at most count - 1 of them and never
// more than the list holds; position 0 is kept. Moves the list's cursor.
void GeoCopyListReversed(GeoPoint2* points, int count, TevList* list);

// Pseudo-degrees of to - from: t = dy / (|dx| + |dy|), 2 - t when dx < -eps,
// else t + 4 when dy < -eps; the result is 90 t (0 for a zero vector).
// Writes the angle and dx² + dy² and returns the angle.
double GeoPseudoDegrees(const GeoPoint2& from, const GeoPoint2& to, double* angle,
                        double* distanceSquared);

// Rotates the ring so that its lowest vertex comes first (among equal
// heights the leftmost; on exact ties the later one) and, for types 1 and 2,
// reverses the vertices after the first when the orientation is the other
// one. Returns 0, or 1 for another type (array unchanged). Rings of fewer
// than 3 points are only rotated.
int GeoNormalizePolygon(int type, GeoPoint2* points, int count);

// Counts left and right turns round the ring: *kind is 1 (both), 2 (one kind
// only) or 0 (none). Returns 0, or 41 for fewer than 3 points (kind unset).
int GeoPolygonConvexity(const GeoPoint2* points, int count, int* kind);

// Ray-crossing test: 1 inside, 0 outside (or fewer than 3 points). *start is
// the index of the vertex with the largest x; when it is 0 (or out of range)
// it is found and stored back, so testing many points against one polygon
// computes it once. start may be null.
int GeoPointInPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count, int* start);

// Convex hull as a gift wrap gives it (geo_convex_hull.cpp), in O(n log n)
// for points in general position. On return the first *hullCount entries of
// points are the hull, counter-clockwise from the lowest vertex (the one
// further right on ties), with collinear boundary points included nearest
// first; the rest of the array holds the other input points, those found
// inside the quadrilateral of the extreme vertices first. Points that do not
// span an area (all on one line) take the wrap's n times h steps. Returns 0,
// 42 for fewer than 3 points, 80 when memory is exhausted (array unchanged).
int GeoConvexHull(GeoPoint2* points, int count, int* hullCount);
