/*
 * Finds the meeting points of segments, arcs and circles and adds them to the caller's list. Most
 * routines pass a pairwise finder to Collect, which runs it, applies a drop test and adds what is
 * left without repeats. The as-drawn routines drop nothing, because their finders already respect
 * the ends of the curves. The extending ones search the first curve without its ends and then drop
 * the points that lie on it as drawn, while the second curve keeps its own limits except where
 * both are lines.
 */
#include "core/curve_intersect.h"

#include "core/angles.h"
#include "core/geo_arc.h"
#include "core/geo_intersect.h"

namespace {

// The direction of p from the arc's centre lies within its sweep, ends
// included.
bool InSweep(const GeoArc& arc, const GeoPoint2& p) {
  // Only the direction is tested, not the distance from the centre, so p must already be known to
  // lie on the arc's circle.
  return TevAngleInArcEx(GeoArcAngleDegrees(arc, arc.start), GeoArcAngleDegrees(arc, arc.end),
                         TevLineAngle(arc.cx, arc.cy, p.x, p.y));
}

// Runs a finder of up to two points (its result and count as the curve
// intersections give them) and adds the points the drop test leaves.
template <class Find, class Drop>
void Collect(Find find, Drop drop, std::vector<GeoPoint2>& points) {
  GeoPoint2 p1, p2;
  int count = 0;
  // The finder's result and its count must both report a hit before p1 is read, and p2 is read
  // only for a count of two.
  if (!find(&p1, &p2, &count) || count < 1) return;
  if (!drop(p1)) TevAddUniquePoint(p1, points);
  if (count > 1 && !drop(p2)) TevAddUniquePoint(p2, points);
}

bool KeepAll(const GeoPoint2&) { return false; }

bool LineOf(const GeoSegment2& s, GeoLine2* line) {
  return GeoLineThroughPoints(s.p1, s.p2, line) == GEO_OK && GeoNormalizeLine(line) == GEO_OK;
}

// Drop tests of the extended routines: the point lies on the line or arc
// as drawn.
auto OnSegmentBox(const GeoSegment2& a) {
  // The lambda holds its own copy of the segment, so it stays valid after this function returns;
  // OnArc does the same with its arc.
  return [a](const GeoPoint2& p) { return GeoPointInSegmentBox(a, p); };
}
auto OnArc(const GeoArc& a) {
  return [a](const GeoPoint2& p) { return InSweep(a, p); };
}

}  // namespace

void TevAddUniquePoint(const GeoPoint2& point, std::vector<GeoPoint2>& points) {
  for (const GeoPoint2& p : points)
    if (GeoPointsEqual2(p, point)) return;
  points.push_back(point);
}

int TevIntersectArcs(const GeoArc& a, const GeoArc& b, GeoPoint2* p1, GeoPoint2* p2, int* count) {
  *count = 0;
  GeoPoint2 q1, q2;
  int found = 0;
  if (!GeoIntersectCircles(a, b, &q1, &q2, &found) || found < 1) return 0;
  if (InSweep(a, q1) && InSweep(b, q1)) {
    *p1 = q1;
    *count = 1;
  }
  if (found > 1 && InSweep(a, q2) && InSweep(b, q2)) {
    // When the first circle point was outside a sweep, the second moves into p1, so a caller with
    // a count of 1 need not look at p2.
    if (*count == 0) {
      *p1 = q2;
      *count = 1;
    } else {
      *p2 = q2;
      *count = 2;
    }
  }
  return *count;
}

GeoArc TevCircleAsArc(const GeoArc& circle, double end) {
  // The end stays short of 360 because 360 is the same direction as the start at 0, and the sweep
  // could then be taken as empty.
  return {circle.cx, circle.cy, circle.radius, GEO_ARC_DEGREES, 0.0, end};
}

void TevIntersectLineLine(const GeoSegment2& a, const GeoSegment2& b, std::vector<GeoPoint2>& points) {
  GeoPoint2 p;
  if (GeoCrossSegments(a, b, &p)) TevAddUniquePoint(p, points);
}

void TevIntersectLineCircle(const GeoSegment2& line, const GeoArc& circle,
                            std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectCircleSegment(circle, line, p1, p2, n); },
          KeepAll, points);
}

void TevIntersectLineArc(const GeoSegment2& line, const GeoArc& arc, std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectArcSegment(arc, line, p1, p2, n); },
          KeepAll, points);
}

void TevIntersectCircleCircle(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectCircles(a, b, p1, p2, n); },
          KeepAll, points);
}

void TevIntersectCircleArc(const GeoArc& circle, const GeoArc& arc, std::vector<GeoPoint2>& points) {
  // The circle becomes an almost full arc, so one arc routine serves both cases and the sweep test
  // limits only the real arc in practice.
  TevIntersectArcArc(arc, TevCircleAsArc(circle), points);
}

void TevIntersectArcArc(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return TevIntersectArcs(a, b, p1, p2, n); },
          KeepAll, points);
}

void TevExtendLineLine(const GeoSegment2& a, const GeoSegment2& b, std::vector<GeoPoint2>& points) {
  GeoLine2 la, lb;
  GeoPoint2 p;
  if (!LineOf(a, &la) || !LineOf(b, &lb) || !GeoIntersectLineRecords(la, lb, &p)) return;
  // With a from (0,0) to (2,0), a vertical b at x = 5 gives (5,0), which is added; at x = 1 the
  // point (1,0) lies on a already and is dropped. Whether b reaches the point is not asked.
  if (!GeoPointInSegmentBox(a, p)) TevAddUniquePoint(p, points);
}

void TevExtendLineCircle(const GeoSegment2& a, const GeoArc& circle, std::vector<GeoPoint2>& points) {
  GeoRay2 ray;
  if (GeoRayThroughPoints(a.p1, a.p2, &ray) != GEO_OK || GeoNormalizeRay(&ray) != GEO_OK) return;
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectCircleRay(circle, ray, p1, p2, n); },
          OnSegmentBox(a), points);
}

void TevExtendLineArc(const GeoSegment2& a, const GeoArc& arc, std::vector<GeoPoint2>& points) {
  GeoLine2 line;
  if (!LineOf(a, &line)) return;
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectArcLine(arc, line, p1, p2, n); },
          OnSegmentBox(a), points);
}

// Only the centre and radius of a matter to the finder, so the whole circle is searched against
// the segment b as drawn; the sweep of a serves only to drop points.
void TevExtendArcLine(const GeoArc& a, const GeoSegment2& b, std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectCircleSegment(a, b, p1, p2, n); },
          OnArc(a), points);
}

void TevExtendArcCircle(const GeoArc& a, const GeoArc& circle, std::vector<GeoPoint2>& points) {
  Collect([&](auto* p1, auto* p2, int* n) { return GeoIntersectCircles(a, circle, p1, p2, n); },
          OnArc(a), points);
}

void TevExtendArcArc(const GeoArc& a, const GeoArc& b, std::vector<GeoPoint2>& points) {
  // Replacing a by its full circle lifts its own sweep limit inside TevIntersectArcs, while b is
  // still held to its sweep there. The drop test must use the original a, since nearly every point
  // lies on the full one.
  GeoArc full = TevCircleAsArc(a, TEV_EXTENDED_ARC_END);
  Collect([&](auto* p1, auto* p2, int* n) { return TevIntersectArcs(full, b, p1, p2, n); },
          OnArc(a), points);
}
