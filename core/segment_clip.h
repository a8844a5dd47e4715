#pragma once
// Crossings of segments with segments, quadrilaterals, arcs and boxes, and
// the clipping of a segment to a box or to the drawing window's client area.
// A quadrilateral is four consecutive GeoSegment2 records. Segment
// parameters count as on a segment in [-1e-7, 1.0000002] and as strictly
// inside in (1e-7, 0.9999998).
#include <cstdint>

#include "core/geometry2d.h"

// Crossing of s (A to B) and t (C to D) with a flag for each segment whose
// interior is crossed: flagA when the crossing is strictly inside s and on t,
// flagB when strictly inside t and on s. Both flags are always written; the
// point only when a flag is set (the answer is then true). Parallel segments
// give false.
bool TevSegmentsCrossInterior(const GeoSegment2& s, const GeoSegment2& t, GeoPoint2* out,
                              bool* flagA, bool* flagB);

// True (and the point) when the segments cross (GeoCrossSegments) and no end
// of one equals an end of the other.
bool TevSegmentsCrossNotAtEnds(const GeoSegment2& s, const GeoSegment2& t, GeoPoint2* out);

// True when the segment crosses any of the four sides quad[0..3].
bool TevIntersectSegmentBox(const GeoSegment2& segment, const GeoSegment2* quad);

// True when the arc meets any of the four sides quad[0..3].
bool TevCurveCrossesQuad(const GeoArc& arc, const GeoSegment2* quad);

// True and a point when the infinite line meets an edge of the box; edges are
// tried bottom, right, top, left and the first meeting point is returned.
bool TevLineMeetsBox(const GeoBox& box, const GeoLine2& line, GeoPoint2* out);

// Clips the segment to the box {x1, y1, x2, y2} (ends inside by
// TevPointInBox, then the crossings with the bottom, right, top and left
// edges, each taking the edge's fixed coordinate exactly). True when a piece
// lies in the box: the segment becomes that piece, which starts at the end
// that is inside when only one is. A segment that only touches the box at
// one point becomes a zero-length piece there. False leaves it unchanged.
bool TevClipSegmentToBox(const GeoBox& box, GeoSegment2* segment);

// What the screen clipping needs of a drawing window: its client size in
// pixels and whether the drawing is being printed.
struct TevScreenArea {
  std::int32_t width, height;
  bool printing;
};

// TevClipSegmentToBox on screen coordinates against the client rectangle
// (0, 0)-(width, height); an end counts as inside when its coordinates,
// truncated to integers, pass TevPointInSize. Coordinates beyond the integer
// range (or not numbers) count as outside. While printing the answer is true
// and the segment stays as it is.
bool TevClipScreenSegment(double* x1, double* y1, double* x2, double* y2,
                          const TevScreenArea& area);
