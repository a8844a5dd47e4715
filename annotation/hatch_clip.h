#pragma once
// The region a hatch fills, an outer loop with holes, and the cutting of
// infinite lines and finite segments to it. Loops close by themselves (the
// last vertex joins the first). The pieces inside go to the tail of the
// caller's list, in world coordinates.
#include <vector>

#include "core/geometry2d.h"

struct TevHatchLoop {
  std::vector<GeoPoint2> points;
  bool operator==(const TevHatchLoop&) const = default;
};

struct TevHatchBoundary {
  std::vector<GeoPoint2> outer;
  std::vector<TevHatchLoop> holes;
  void Clear() { outer.clear(), holes.clear(); }
};

// Same counts and every point equal within 1e-7 per coordinate.
bool TevHatchBoundaryEqual(const TevHatchBoundary& a, const TevHatchBoundary& b);

// True when an equal point (GeoPointsEqual2) is among the first count.
bool TevPointInList(const GeoPoint2& point, const GeoPoint2* points, int count);
// Appends where the line crosses the loop's edges, each point once.
void TevLinePolygonCrossings(const GeoLine2& line, const GeoPoint2* loop, int loopCount,
                             std::vector<GeoPoint2>& points);
// Appends where the segment crosses the loop's edges, leaving out its own
// ends and points already there.
void TevSegmentPolygonCrossings(const GeoSegment2& segment, const GeoPoint2* loop, int loopCount,
                                std::vector<GeoPoint2>& points);

// The inside pieces of the normalised infinite line. The line is moved
// 1.7e-5 along its normal while it is cut, so that it misses vertices; an
// odd number of crossings loses the last one found.
void TevClipLineToBoundary(const GeoLine2& line, const TevHatchBoundary& boundary,
                           std::vector<GeoSegment2>& out);
// The inside pieces of each line of a family of parallel normalised lines
// (the same a and b), in the order of the lines: the same pieces as
// TevClipLineToBoundary line by line, found edge by edge over the lines
// each edge can reach instead of every edge for every line.
void TevClipLineFamilyToBoundary(const std::vector<GeoLine2>& lines, const TevHatchBoundary& boundary,
                                 std::vector<GeoSegment2>& out);
// The same for the lines a x + b y + c = 0 given by their c already moved
// by the clip's 1.7e-5, as the generator makes them.
void TevClipMovedLineFamilyToBoundary(double a, double b, const std::vector<double>& moved,
                                      const TevHatchBoundary& boundary, std::vector<GeoSegment2>& out);
// The inside pieces of the segment. Only ends inside (or on) the outer loop
// and outside the holes count; a segment with no such end is dropped even
// where it passes through the region. With both ends on the outer loop a
// piece is kept only when its midpoint is strictly inside.
void TevClipSegmentToBoundary(const GeoSegment2& segment, const TevHatchBoundary& boundary,
                              std::vector<GeoSegment2>& out);
