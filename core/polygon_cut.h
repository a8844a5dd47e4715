#pragma once
// Polygons against segments and other polygons: whether two polygons meet,
// the common part of two convex polygons, and the cut of a drawing-list
// segment by a polygon (how columns trim the outlines of walls, beams and
// foundations). Polygons are GeoPoint2 arrays with a count, closed by
// themselves.
#include <vector>

#include "core/geometry2d.h"
#include "core/segment_record.h"

// True when an edge of a crosses an edge of b (GeoCrossSegments) or a point
// of a lies inside b. A polygon b lying wholly inside a is not detected.
bool TevPolygonsIntersect(const GeoPoint2* a, int countA, const GeoPoint2* b, int countB);

// The common part of two convex polygons into *out: a copy of a when every
// point of a lies inside or on b, else a copy of b when every point of b lies
// inside or on a; otherwise the convex hull (counter-clockwise from its
// lowest point) of the points of each inside or on the other and the edge
// crossings, repeated points dropped. Returns the count; 0 and an empty
// *out when the part is empty (fewer than 3 points) or either polygon has
// fewer than 3 points.
int TevPolygonIntersection(const GeoPoint2* a, int countA, const GeoPoint2* b, int countB,
                           std::vector<GeoPoint2>* out);

// Results of TevCutSegmentByPolygon.
enum : int {
  TEV_CUT_DROP = 0,   // the segment lies inside: the caller removes it
  TEV_CUT_KEPT = 1,   // kept as it was or shortened to the outside part
  TEV_CUT_SPLIT = 2,  // split: *second is a new record for the far piece
};

// Cuts the segment record by the polygon (ends inside or on the boundary
// count as in). One end in: that end moves back to the nearest crossing.
// Neither in but crossings: the record keeps the piece up to the nearest
// crossing and a new record (TevNewSegmentRecord, owned by the caller, same
// colour and flag) runs from the farthest crossing to the old second end;
// a segment that only touches the polygon is split at that point. *second is
// null unless the answer is TEV_CUT_SPLIT. A polygon of fewer than 3 points,
// or no memory for the new record, leaves the segment as it was (kept).
int TevCutSegmentByPolygon(const GeoPoint2* polygon, int count, TevSegmentRecord* segment,
                           TevSegmentRecord** second);
