#include "annotation/hatch_clip.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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

// TevSortPoints of two: along the axis they differ more in, turned when
// the second lies below the first beyond the tolerance.
GeoSegment2 SortedPiece(GeoPoint2 p, GeoPoint2 q) {
  const bool byX = std::fabs(q.x - p.x) > std::fabs(q.y - p.y);
  if (GeoTolBelow(byX ? q.x : q.y, byX ? p.x : p.y)) std::swap(p, q);
  return {p, q};
}

}  // namespace

void TevClipLineFamilyToBoundary(const std::vector<GeoLine2>& lines, const TevHatchBoundary& boundary,
                                 std::vector<GeoSegment2>& out) {
  if (lines.empty()) return;
  std::vector<double> moved(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) moved[i] = lines[i].c + 1.7e-5;
  TevClipMovedLineFamilyToBoundary(lines[0].a, lines[0].b, moved, boundary, out);
}

void TevClipMovedLineFamilyToBoundary(double a, double b, const std::vector<double>& moved,
                                      const TevHatchBoundary& boundary, std::vector<GeoSegment2>& out) {
  if (boundary.outer.size() < 3 || moved.empty()) return;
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

  const size_t count = moved.size();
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
  // The lines each edge reaches, edge by edge in the order the line clip
  // meets them.
  struct Reach {
    size_t edge, from, to;  // lines [from, to)
  };
  std::vector<Reach> reaches;
  for (size_t k = 0; k < edges.size(); ++k) {
    const FamilyEdge& e = edges[k];
    // The line meets the edge's values where -c lies in [low, high].
    const double cLow = -e.high - margin, cHigh = -e.low + margin;
    for (const Run& run : runs) {
      auto begin = moved.begin() + static_cast<std::ptrdiff_t>(run.first);
      auto end = moved.begin() + static_cast<std::ptrdiff_t>(run.last);
      size_t from, to;
      if (run.rising) {
        from = static_cast<size_t>(std::lower_bound(begin, end, cLow) - moved.begin());
        to = static_cast<size_t>(std::upper_bound(begin, end, cHigh) - moved.begin());
      } else {
        from = static_cast<size_t>(std::lower_bound(begin, end, cHigh, std::greater<double>()) - moved.begin());
        to = static_cast<size_t>(std::upper_bound(begin, end, cLow, std::greater<double>()) - moved.begin());
      }
      if (from < to) reaches.push_back({k, from, to});
    }
  }
  // Most lines cross the boundary twice: each line keeps its first two
  // distinct crossings in place, edge by edge over the lines each edge
  // reaches. A line with a third is marked and clipped again on its own
  // below, with every crossing kept.
  struct Pair {
    GeoPoint2 first, second;
  };
  std::unique_ptr<Pair[]> pairs(new Pair[count]);
  // 3: more than two. Not bytes: a store through a byte may change
  // anything, and every number the loop holds would be read again.
  std::vector<uint32_t> found(count, 0);
  auto same = [](const GeoPoint2& p, const GeoPoint2& q) { return GeoIsZero(p.x - q.x) && GeoIsZero(p.y - q.y); };
  bool crowded = false;
  size_t pieces = 0;  // lines with two crossings
  auto keep = [&](size_t i, GeoPoint2 at) {
    Pair& pair = pairs[i];
    switch (found[i]) {
      case 0: pair.first = at, found[i] = 1; break;
      case 1:
        if (!same(at, pair.first)) pair.second = at, found[i] = 2, ++pieces;
        break;
      case 2:
        if (!same(at, pair.first) && !same(at, pair.second)) found[i] = 3, crowded = true;
        break;
      default: break;
    }
  };
  for (const Reach& r : reaches) {
    const FamilyEdge& e = edges[r.edge];
    if (e.point) {
      for (size_t i = r.from; i < r.to; ++i) {
        GeoPoint2 at;
        if (CrossEdge({a, b, moved[i]}, e, false, &at)) keep(i, at);
      }
      continue;
    }
    // CrossEdge with what holds for the whole edge decided once.
    if (!e.usable || e.parallel) continue;
    const double lowInner = e.low + margin, highInner = e.high - margin;
    for (size_t i = r.from; i < r.to; ++i) {
      const double c = moved[i];
      if (e.sameDirection && GeoIsZero(c - e.line.c)) continue;
      const GeoPoint2 at{(e.bc - e.line.b * c) / e.det, (e.line.a * c - e.ac) / e.det};
      const bool inner = -c > lowInner && -c < highInner;
      if (!inner && !GeoPointInSegmentBox(e.segment, at)) continue;
      keep(i, at);
    }
  }
  if (!crowded) {
    // A piece for each line with two crossings, written in place.
    size_t at = out.size();
    out.resize(at + pieces);
    GeoSegment2* piece = out.data() + at;
    for (size_t i = 0; i < count; ++i) {
      if (found[i] != 2) continue;
      *piece++ = SortedPiece(pairs[i].first, pairs[i].second);
    }
    return;
  }
  // The crowded lines again, each with the edges that reach it in edge
  // order: the edges' reach starts and stops along the lines.
  struct Change {
    size_t at;
    bool starts;
    size_t edge;
  };
  std::vector<Change> changes;
  for (const Reach& r : reaches) {
    changes.push_back({r.from, true, r.edge});
    changes.push_back({r.to, false, r.edge});
  }
  // At one line, an edge leaving one run goes before it enters the next.
  std::sort(changes.begin(), changes.end(), [](const Change& x, const Change& y) {
    return x.at != y.at ? x.at < y.at : (x.starts != y.starts ? !x.starts : x.edge < y.edge);
  });
  std::vector<size_t> reaching;
  std::vector<GeoPoint2> mine;
  out.reserve(out.size() + count);
  size_t next = 0;
  for (size_t i = 0; i < count; ++i) {
    for (; next < changes.size() && changes[next].at == i; ++next) {
      const Change& c = changes[next];
      auto at = std::lower_bound(reaching.begin(), reaching.end(), c.edge);
      if (c.starts)
        reaching.insert(at, c.edge);
      else if (at != reaching.end() && *at == c.edge)
        reaching.erase(at);
    }
    if (found[i] < 2) continue;  // one crossing pairs with nothing
    if (found[i] == 2) {
      out.push_back(SortedPiece(pairs[i].first, pairs[i].second));
      continue;
    }
    const GeoLine2 line{a, b, moved[i]};
    mine.clear();
    for (size_t k : reaching) {
      const FamilyEdge& e = edges[k];
      const bool inner = -moved[i] > e.low + margin && -moved[i] < e.high - margin;
      GeoPoint2 at;
      if (!CrossEdge(line, e, inner, &at)) continue;
      bool seen = false;  // TevPointInList, inline
      for (size_t p = 0; p < mine.size() && !seen; ++p) seen = same(at, mine[p]);
      if (!seen) mine.push_back(at);
    }
    size_t n = mine.size();
    if (n % 2) --n;
    if (n == 2) {
      out.push_back(SortedPiece(mine[0], mine[1]));
      continue;
    }
    TevSortPoints(mine.data(), static_cast<int>(n));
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
