#pragma once
// Where two drawn entities of the simple kinds (line, arc, circle) meet: as
// drawn, for the intersection snap and trimming, and with the first one
// extended, for extending. Each entity hands out its curve
// (TEV_ENTITY::GetCurve); only the curves drawn as such meet. Points are
// appended to the caller's vector without repeats; other kinds add nothing.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;

// The curve an entity is drawn as or runs along.
struct TevCurve {
  // In the order the two of a mixed pair are put in.
  enum class Shape { Segment, Circle, Arc };
  // What the curve is to its entity: what a line, arc or circle is drawn
  // as (the intersections meet only these); the axis a member, opening or
  // axis runs along (TEV_ENTITY::GetLine reads it too); a segment to refer
  // to only (a dimension's base line, a text's run).
  enum class Role { Drawn, Axis, Reference };
  Shape shape = Shape::Segment;
  Role role = Role::Drawn;
  GeoSegment2 segment{};  // a line's
  // A circle's (centre, radius) or an arc's (centre, radius, start and end
  // in degrees, unit GEO_ARC_DEGREES).
  GeoArc arc{};
};

// The segment from point 0 to point 1 of a straight entity as its curve in
// the role; false for an entity of fewer than two points.
bool TevSegmentCurve(const TEV_ENTITY& entity, TevCurve::Role role, TevCurve* curve);

// The points where a and b meet as drawn; either order of a mixed pair gives
// the same points.
void TevIntersect(TEV_ENTITY& a, TEV_ENTITY& b, std::vector<GeoPoint2>& points);

// The points where a, extended beyond its ends, meets b, leaving out those on
// a as drawn. a is a line or an arc; a circle or any other kind adds nothing.
void TevIntersectExtended(TEV_ENTITY& a, TEV_ENTITY& b, std::vector<GeoPoint2>& points);
