#include "annotation/hatch_clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>

#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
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

namespace {

// An edge of a loop as the line-segment crossing sees it: the line record
// made once for all the lines of a family.
struct FamilyEdge {
  GeoSegment2 segment;
  GeoLine2 line;
  bool point = false;  // both ends equal: the crossing test's own branch
  bool usable = true;  // a line record could be made
  double low = 0, high = 0;  // a x + b y over the edge's ends
  // What GeoIntersectLineRecords works out alike for every line of the
  // family (their a and b are the same): the parallel test, the
  // determinant and the products without c.
  bool parallel = false, sameDirection = false;
  double det = 0, bc = 0, ac = 0;
};

void PrepareCrossings(FamilyEdge& e, double a, double b) {
  e.sameDirection = GeoIsZero(a - e.line.a) && GeoIsZero(b - e.line.b);
  e.det = a * e.line.b - e.line.a * b;
  e.parallel = GeoIsZero(e.det);
  e.bc = b * e.line.c;
  e.ac = a * e.line.c;
}

// The crossing of line and edge exactly as GeoIntersectLineSegment finds
// it, the same operations on the same numbers, with what does not depend
// on the line's c worked out once. A line well inside the edge's values
// (inner) crosses it between its ends: no box test.
bool CrossEdge(const GeoLine2& line, const FamilyEdge& edge, bool inner, GeoPoint2* at) {
  if (edge.point) return GeoIntersectLineSegment(line, edge.segment, at) != 0;
  if (!edge.usable) return false;
  if (edge.sameDirection && GeoIsZero(line.c - edge.line.c)) return false;
  if (edge.parallel) return false;
  // GeoIntersectLineRecords: ((a.b b.c - b.b a.c) / det, (b.a a.c - a.a b.c) / det).
  GeoPoint2 p{(edge.bc - edge.line.b * line.c) / edge.det, (edge.line.a * line.c - edge.ac) / edge.det};
  if (!inner && !GeoPointInSegmentBox(edge.segment, p)) return false;
  *at = p;
  return true;
}

}  // namespace

void TevClipLineFamilyToBoundary(const std::vector<GeoLine2>& lines, const TevHatchBoundary& boundary,
                                 std::vector<GeoSegment2>& out) {
  if (boundary.outer.size() < 3 || lines.empty()) return;
  const double a = lines[0].a, b = lines[0].b;
  // The edges in the order the line clip meets them: the outer loop, then
  // each hole.
  std::vector<FamilyEdge> edges;
  double reach = 0;
  auto addLoop = [&](const std::vector<GeoPoint2>& loop) {
    const int n = LoopCount(loop);
    for (int k = 0; k < n; ++k) {
      FamilyEdge e;
      e.segment = {loop[k], loop[(k + 1) % n]};
      e.point = GeoPointsEqual2(e.segment.p1, e.segment.p2);
      if (!e.point) {
        GeoPoint2 first = e.segment.p1, second = e.segment.p2;
        if (GeoTolAbove(first.x, second.x)) std::swap(first, second);
        e.usable = GeoLineThroughPoints(first, second, &e.line) == GEO_OK;
        if (e.usable) PrepareCrossings(e, a, b);
      }
      double v1 = a * e.segment.p1.x + b * e.segment.p1.y, v2 = a * e.segment.p2.x + b * e.segment.p2.y;
      e.low = std::min(v1, v2), e.high = std::max(v1, v2);
      reach = std::max({reach, std::fabs(e.segment.p1.x), std::fabs(e.segment.p1.y)});
      edges.push_back(e);
    }
  };
  addLoop(boundary.outer);
  for (const TevHatchLoop& hole : boundary.holes) addLoop(hole.points);
  // A line whose value lies this far beyond an edge's values meets it
  // nowhere near its box; the crossing test decides the rest.
  const double margin = 1e-6 + 1e-5 * reach;

  const size_t count = lines.size();
  std::vector<double> moved(count);
  for (size_t i = 0; i < count; ++i) moved[i] = lines[i].c + 1.7e-5;
  // The lines come in runs of steadily rising or falling c; each edge takes
  // the lines of each run whose value lies within its values.
  struct Run {
    size_t first, last;  // [first, last)
    bool rising;
  };
  std::vector<Run> runs;
  for (size_t i = 0; i < count;) {
    size_t j = i + 1;
    bool rising = j < count && moved[j] >= moved[i];
    while (j < count && (rising ? moved[j] >= moved[j - 1] : moved[j] <= moved[j - 1])) ++j;
    runs.push_back({i, j, rising});
    i = j;
  }
  auto reachOf = [&](const FamilyEdge& e, const Run& run, size_t* from, size_t* to) {
    // The line meets the edge's values where -c lies in [low, high].
    const double cLow = -e.high - margin, cHigh = -e.low + margin;
    auto begin = moved.begin() + static_cast<std::ptrdiff_t>(run.first);
    auto end = moved.begin() + static_cast<std::ptrdiff_t>(run.last);
    if (run.rising) {
      *from = static_cast<size_t>(std::lower_bound(begin, end, cLow) - moved.begin());
      *to = static_cast<size_t>(std::upper_bound(begin, end, cHigh) - moved.begin());
    } else {
      *from = static_cast<size_t>(std::lower_bound(begin, end, cHigh, std::greater<double>()) - moved.begin());
      *to = static_cast<size_t>(std::upper_bound(begin, end, cLow, std::greater<double>()) - moved.begin());
    }
  };
  // Room for each line's candidates, then the crossings in edge order.
  std::vector<ptrdiff_t> change(count + 1, 0);
  for (const FamilyEdge& e : edges)
    for (const Run& run : runs) {
      size_t from, to;
      reachOf(e, run, &from, &to);
      if (from >= to) continue;
      ++change[from];
      --change[to];
    }
  std::vector<size_t> start(count + 1, 0);
  ptrdiff_t reaching = 0;
  for (size_t i = 0; i < count; ++i) {
    reaching += change[i];
    start[i + 1] = start[i] + static_cast<size_t>(reaching);
  }
  std::vector<GeoPoint2> points(start[count]);
  std::vector<size_t> filled(count, 0);
  for (const FamilyEdge& e : edges)
    for (const Run& run : runs) {
      size_t from, to;
      reachOf(e, run, &from, &to);
      for (size_t i = from; i < to; ++i) {
        GeoLine2 line = lines[i];
        line.c = moved[i];
        const bool inner = -moved[i] > e.low + margin && -moved[i] < e.high - margin;
        GeoPoint2 at;
        if (!CrossEdge(line, e, inner, &at)) continue;
        GeoPoint2* mine = points.data() + start[i];
        bool seen = false;  // TevPointInList, inline: most lines have one point before
        for (size_t k = 0; k < filled[i] && !seen; ++k)
          seen = GeoIsZero(at.x - mine[k].x) && GeoIsZero(at.y - mine[k].y);
        if (seen) continue;
        mine[filled[i]++] = at;
      }
    }
  size_t pieces = 0;
  for (size_t i = 0; i < count; ++i) pieces += filled[i] / 2;
  out.reserve(out.size() + pieces);
  for (size_t i = 0; i < count; ++i) {
    size_t n = filled[i];
    if (n < 2) continue;
    if (n % 2) --n;
    GeoPoint2* mine = points.data() + start[i];
    if (n == 2) {
      // TevSortPoints of two: along the axis they differ more in, turned
      // when the second lies below the first beyond the tolerance.
      const bool byX = std::fabs(mine[1].x - mine[0].x) > std::fabs(mine[1].y - mine[0].y);
      const double k0 = byX ? mine[0].x : mine[0].y, k1 = byX ? mine[1].x : mine[1].y;
      if (GeoTolBelow(k1, k0)) std::swap(mine[0], mine[1]);
      out.push_back({mine[0], mine[1]});
      continue;
    }
    TevSortPoints(mine, static_cast<int>(n));
    for (size_t k = 0; k + 1 < n; k += 2) out.push_back({mine[k], mine[k + 1]});
  }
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
