#include "annotation/hatch_clip.h"

#include "core/geo_intersect.h"
#include "core/point_in_polygon.h"
#include "core/point_sort.h"

namespace {

int LoopCount(const std::vector<GeoPoint2>& loop) { return static_cast<int>(loop.size()); }

bool LoopsEqual(const std::vector<GeoPoint2>& a, const std::vector<GeoPoint2>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!GeoPointsEqual2(a[i], b[i])) return false;
  return true;
}

// Pairs of sorted points from index first on, as segments.
void PairPoints(const std::vector<GeoPoint2>& points, size_t first, std::vector<GeoSegment2>& out) {
  for (size_t i = first; i + 1 < points.size(); i += 2) out.push_back({points[i], points[i + 1]});
}

}  // namespace

bool TevHatchBoundaryEqual(const TevHatchBoundary& a, const TevHatchBoundary& b) {
  if (!LoopsEqual(a.outer, b.outer) || a.holes.size() != b.holes.size()) return false;
  for (size_t i = 0; i < a.holes.size(); ++i)
    if (!LoopsEqual(a.holes[i].points, b.holes[i].points)) return false;
  return true;
}

bool TevPointInList(const GeoPoint2& point, const GeoPoint2* points, int count) {
  for (int i = 0; i < count; ++i)
    if (GeoPointsEqual2(point, points[i])) return true;
  return false;
}

void TevLinePolygonCrossings(const GeoLine2& line, const GeoPoint2* loop, int loopCount,
                             std::vector<GeoPoint2>& points) {
  for (int k = 0; k < loopCount; ++k) {
    GeoPoint2 at;
    if (!GeoIntersectLineSegment(line, {loop[k], loop[(k + 1) % loopCount]}, &at)) continue;
    if (!TevPointInList(at, points.data(), static_cast<int>(points.size()))) points.push_back(at);
  }
}

void TevSegmentPolygonCrossings(const GeoSegment2& segment, const GeoPoint2* loop, int loopCount,
                                std::vector<GeoPoint2>& points) {
  for (int k = 0; k < loopCount; ++k) {
    GeoPoint2 at;
    if (!GeoCrossSegments(segment, {loop[k], loop[(k + 1) % loopCount]}, &at)) continue;
    if (GeoPointsEqual2(at, segment.p1) || GeoPointsEqual2(at, segment.p2)) continue;
    if (!TevPointInList(at, points.data(), static_cast<int>(points.size()))) points.push_back(at);
  }
}

void TevClipLineToBoundary(const GeoLine2& line, const TevHatchBoundary& boundary, std::vector<GeoSegment2>& out) {
  if (boundary.outer.size() < 3) return;
  GeoLine2 moved = line;
  moved.c += 1.7e-5;
  std::vector<GeoPoint2> points;
  TevLinePolygonCrossings(moved, boundary.outer.data(), LoopCount(boundary.outer), points);
  for (const TevHatchLoop& hole : boundary.holes)
    TevLinePolygonCrossings(moved, hole.points.data(), LoopCount(hole.points), points);
  if (points.size() % 2) points.pop_back();
  TevSortPoints(points.data(), static_cast<int>(points.size()));
  PairPoints(points, 0, out);
}

void TevClipSegmentToBoundary(const GeoSegment2& segment, const TevHatchBoundary& boundary,
                              std::vector<GeoSegment2>& out) {
  const GeoPoint2* outer = boundary.outer.data();
  int outerCount = LoopCount(boundary.outer);
  if (outerCount < 3) return;
  // The edges first: the even-odd test may take a boundary point for
  // inside, and the both-on-boundary rule needs to know.
  bool on1 = TevPointOnPolygonEdge(segment.p1, outer, outerCount);
  bool on2 = TevPointOnPolygonEdge(segment.p2, outer, outerCount);
  bool in1 = on1 || TevPointInPolygon(segment.p1, outer, outerCount);
  bool in2 = on2 || TevPointInPolygon(segment.p2, outer, outerCount);
  if (!in1 && !in2) return;
  bool bothOnBoundary = on1 && on2;
  std::vector<GeoPoint2> points;
  TevSegmentPolygonCrossings(segment, outer, outerCount, points);
  for (const TevHatchLoop& hole : boundary.holes) {
    const GeoPoint2* loop = hole.points.data();
    int count = LoopCount(hole.points);
    auto inHole = [&](const GeoPoint2& p) {
      return TevPointInPolygon(p, loop, count) && !TevPointOnPolygonEdge(p, loop, count);
    };
    if (in1 && inHole(segment.p1)) in1 = false;
    if (in2 && inHole(segment.p2)) in2 = false;
    if (!in1 && !in2) return;
    TevSegmentPolygonCrossings(segment, loop, count, points);
  }
  if (in1) points.push_back(segment.p1);
  if (in2) points.push_back(segment.p2);
  TevSortPoints(points.data(), static_cast<int>(points.size()));
  size_t first = points.size() % 2;
  if (!bothOnBoundary) {
    PairPoints(points, first, out);
    return;
  }
  for (size_t i = first; i + 1 < points.size(); i += 2) {
    GeoPoint2 mid{(points[i].x + points[i + 1].x) * 0.5, (points[i].y + points[i + 1].y) * 0.5};
    if (TevPointInPolygon(mid, outer, outerCount) && !TevPointOnPolygonEdge(mid, outer, outerCount))
      out.push_back({points[i], points[i + 1]});
  }
}
