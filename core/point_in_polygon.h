#pragma once
// Where a point lies against a polygon (GeoPoint2 array and count, closed by
// itself): the even-odd test, the boundary test and the classification that
// combines them. Polygons need at least 3 points.
#include "core/geometry2d.h"

// Even-odd rule with a ray towards +x. Where the boundary reaches the ray's
// height at a vertex or along a horizontal run, it counts once when it goes
// on to the other side and not at all when it only touches. A point on the
// boundary may be reported either way. False below 3 points.
bool TevPointInPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count);

// True when p lies on one of the edges (GeoPointOnSegment); false below 3.
bool TevPointOnPolygonEdge(const GeoPoint2& p, const GeoPoint2* polygon, int count);

// Codes of TevClassifyPointPolygon.
enum : int {
  TEV_POINT_TOO_FEW_POINTS = 0,
  TEV_POINT_INSIDE = 1,
  TEV_POINT_ON_BOUNDARY = 2,
  TEV_POINT_OUTSIDE = 3,
};

// Inside first, then the edges, so a boundary point is never reported
// outside. Writes the code when code is not null; true for inside and on the
// boundary.
bool TevClassifyPointPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count, int* code);
