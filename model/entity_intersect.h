#pragma once
// Where two drawn entities of the simple kinds (line, arc, circle) meet: as
// drawn, for the intersection snap and trimming, and with the first one
// extended, for extending. Points are appended to the caller's vector
// without repeats; other kinds add nothing.
#include <vector>

#include "core/geometry2d.h"

class TEV_ENTITY;

// What arcs and circles give these routines besides their type code.
class TevCurveEntity {
 public:
  virtual ~TevCurveEntity() = default;
  // The circle (centre = first point, radius) or the arc (centre = fourth
  // point, radius, start and end in degrees, unit GEO_ARC_DEGREES).
  virtual GeoArc CurveRecord() const = 0;
};

// The points where a and b meet as drawn; either order of a mixed pair gives
// the same points.
void TevIntersect(TEV_ENTITY& a, TEV_ENTITY& b, std::vector<GeoPoint2>& points);

// The points where a, extended beyond its ends, meets b, leaving out those on
// a as drawn. a is a line or an arc; a circle or any other kind adds nothing.
void TevIntersectExtended(TEV_ENTITY& a, TEV_ENTITY& b, std::vector<GeoPoint2>& points);
