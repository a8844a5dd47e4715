#include "core/geo_intersect.h"

#include <cmath>
#include <utility>

#include "core/geo_arc.h"
#include "core/geo_direction.h"

namespace {

// A computed coordinate within eps of zero is stored as exactly zero, so
// crossings at the origin compare equal to it.
double SnapZero(double v) { return GeoIsZero(v) ? 0.0 : v; }

}  // namespace

int GeoIntersectLineRecords(const GeoLine2& a, const GeoLine2& b, GeoPoint2* out) {
  if (GeoIsZero(a.a - b.a) && GeoIsZero(a.b - b.b) && GeoIsZero(a.c - b.c)) return 0;
  double det = a.a * b.b - b.a * a.b;
  if (GeoIsZero(det)) return 0;
  *out = {(a.b * b.c - b.b * a.c) / det, (b.a * a.c - a.a * b.c) / det};
  return 1;
}

int GeoIntersectLinesDet(const GeoRay2& a, const GeoRay2& b, GeoPoint2* out) {
  double det = b.dx * a.dy - a.dx * b.dy;
  if (GeoIsZero(det)) return 0;
  double t = (b.dx * (b.y - a.y) - b.dy * (b.x - a.x)) / det;
  *out = {SnapZero(a.x + t * a.dx), SnapZero(a.y + t * a.dy)};
  return 1;
}

int GeoIntersectLineSegment(const GeoLine2& line, const GeoSegment2& segment, GeoPoint2* out) {
  if (GeoPointsEqual2(segment.p1, segment.p2)) {
    if (GeoLineValue(segment.p1, line) != 0.0) return 0;
    *out = segment.p1;
    return 1;
  }
  // The segment's line is formed from its ends in x order, so a segment and
  // its reverse give the same line record and the same rounding.
  GeoPoint2 first = segment.p1;
  GeoPoint2 second = segment.p2;
  if (GeoTolAbove(first.x, second.x)) std::swap(first, second);
  GeoLine2 segmentLine;
  if (GeoLineThroughPoints(first, second, &segmentLine) != GEO_OK) return 0;
  GeoPoint2 p;
  if (!GeoIntersectLineRecords(line, segmentLine, &p)) return 0;
  if (!GeoPointInSegmentBox(segment, p)) return 0;
  *out = p;
  return 1;
}

int GeoCrossSegments(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* out) {
  double dx1 = a.p2.x - a.p1.x;
  double dy1 = a.p2.y - a.p1.y;
  double dx2 = b.p2.x - b.p1.x;
  double dy2 = b.p2.y - b.p1.y;
  double det = dx2 * dy1 - dy2 * dx1;
  if (GeoIsZero(det)) return 0;
  double wx = b.p1.x - a.p1.x;
  double wy = b.p1.y - a.p1.y;
  double t = (dx2 * wy - dy2 * wx) / det;
  double s = (dx1 * wy - dy1 * wx) / det;
  if (!GeoParamOnSegment(t) || !GeoParamOnSegment(s)) return 0;
  *out = {SnapZero(a.p1.x + t * dx1), SnapZero(a.p1.y + t * dy1)};
  return 1;
}

int GeoClassifySegments(const GeoSegment2& a, const GeoSegment2& b) {
  double bx = b.p2.x - b.p1.x;
  double by = b.p2.y - b.p1.y;
  auto side = [&](const GeoPoint2& p) { return bx * (p.y - b.p1.y) - by * (p.x - b.p1.x); };
  double s = side(a.p1) * side(a.p2);
  if (s > GEO_EPS) return GEO_SEGMENTS_ONE_SIDE;
  if (s < -GEO_EPS) return GEO_SEGMENTS_STRADDLE;

  if (GeoPointOnSegment(b, a.p1)) {
    return GeoPointOnSegment(b, a.p2) ? GEO_SEGMENTS_A_ON_B : GEO_SEGMENTS_A_START_ON_B;
  }
  if (GeoPointOnSegment(b, a.p2)) return GEO_SEGMENTS_A_END_ON_B;
  if (GeoPointOnSegment(a, b.p1)) {
    return GeoPointOnSegment(a, b.p2) ? GEO_SEGMENTS_B_ON_A : GEO_SEGMENTS_B_START_ON_A;
  }
  if (GeoPointOnSegment(a, b.p2)) return GEO_SEGMENTS_B_END_ON_A;

  GeoLine2 bLine;
  GeoPoint2 p;
  if (GeoLineThroughPoints(b.p1, b.p2, &bLine) != GEO_OK) return GEO_SEGMENTS_APART;
  if (!GeoIntersectLineSegment(bLine, a, &p)) return GEO_SEGMENTS_APART;
  if (GeoPointsEqual2(p, a.p1)) return GEO_SEGMENTS_A_START_ON_LINE;
  if (GeoPointsEqual2(p, a.p2)) return GEO_SEGMENTS_A_END_ON_LINE;
  return GEO_SEGMENTS_APART;
}

namespace {

// The points where a circle meets the line of a ray with unit direction:
// count 2 (near point first along the ray), 1 for a tangent, 0 for none.
int CircleLinePoints(const GeoArc& circle, const GeoRay2& unitRay, GeoPoint2 points[2]) {
  double ex = circle.cx - unitRay.x;
  double ey = circle.cy - unitRay.y;
  double ux = unitRay.dx;
  double uy = unitRay.dy;
  double h = ux * ey - uy * ex;  // signed distance of the centre from the line
  double d = circle.radius * circle.radius - h * h;
  double p = ux * ex + uy * ey;  // foot of the perpendicular along the ray
  if (d < -GEO_EPS) return 0;
  if (GeoIsZero(d)) {
    points[0] = {unitRay.x + p * ux, unitRay.y + p * uy};
    return 1;
  }
  double root = std::sqrt(d);
  points[0] = {unitRay.x + (p - root) * ux, unitRay.y + (p - root) * uy};
  points[1] = {unitRay.x + (p + root) * ux, unitRay.y + (p + root) * uy};
  return 2;
}

// Writes the kept points to the outputs in their order and returns 1 when
// there is at least one.
int PutPoints(const GeoPoint2 points[2], int found, GeoPoint2* p1, GeoPoint2* p2, int* count) {
  if (found <= 0) return 0;
  *p1 = points[0];
  if (found > 1) *p2 = points[1];
  *count = found;
  return 1;
}

}  // namespace

int GeoIntersectCircleSegment(const GeoArc& circle, const GeoSegment2& segment, GeoPoint2* p1,
                              GeoPoint2* p2, int* count) {
  *count = 0;
  GeoRay2 ray;
  if (GeoRayThroughPoints(segment.p1, segment.p2, &ray) != GEO_OK) return 0;
  if (GeoNormalizeRay(&ray) != GEO_OK) return 0;
  GeoPoint2 points[2];
  int found = CircleLinePoints(circle, ray, points);
  int kept = 0;
  for (int i = 0; i < found; ++i) {
    if (GeoPointInSegmentBox(segment, points[i])) points[kept++] = points[i];
  }
  return PutPoints(points, kept, p1, p2, count);
}

int GeoIntersectCircleRay(const GeoArc& circle, const GeoRay2& ray, GeoPoint2* p1,
                          GeoPoint2* p2, int* count) {
  *count = 0;
  GeoRay2 unitRay = ray;
  if (GeoNormalizeRay(&unitRay) != GEO_OK) return 0;
  GeoPoint2 points[2];
  return PutPoints(points, CircleLinePoints(circle, unitRay, points), p1, p2, count);
}

int GeoIntersectCircles(const GeoArc& a, const GeoArc& b, GeoPoint2* p1, GeoPoint2* p2,
                        int* count) {
  *count = 0;
  double dx = a.cx - b.cx;
  double dy = a.cy - b.cy;
  double q = dx * dx + dy * dy;
  if (q <= GEO_EPS) return 0;
  double ra2 = a.radius * a.radius;
  double rb2 = b.radius * b.radius;
  double f = 2.0 * (ra2 + rb2) * q - q * q - (rb2 - ra2) * (rb2 - ra2);
  if (f < -GEO_EPS) return 0;
  // Where the chord crosses the line of centres, as a fraction of the way
  // from a's centre to b's.
  double k = 0.5 - (rb2 - ra2) * 0.5 / q;
  double px = GeoTolAtLeast(b.cx, a.cx) ? a.cx + k * std::fabs(dx) : a.cx - k * std::fabs(dx);
  double py = GeoTolAtLeast(b.cy, a.cy) ? a.cy + k * std::fabs(dy) : a.cy - k * std::fabs(dy);
  if (GeoIsZero(f)) {
    *p1 = {px, py};
    *count = 1;
    return 1;
  }
  double m = 0.5 / q * std::sqrt(f);
  *p1 = {px - dy * m, py + dx * m};
  *p2 = {px + dy * m, py - dx * m};
  *count = 2;
  return 2;
}

namespace {

// The arc's box and the segment's box overlap: a corner of one lies in the
// other, or the arc box's rising diagonal straddles the segment's line.
bool BoxesOverlap(const GeoArc& arc, const GeoSegment2& segment) {
  GeoBox arcBox;
  GeoBox segmentBox;
  GeoArcBox(arc, &arcBox);
  GeoSegmentBox(segment, &segmentBox);
  const GeoPoint2& s1 = segment.p1;
  const GeoPoint2& s2 = segment.p2;
  const GeoPoint2 segmentCorners[4] = {s1, s2, {s1.x, s2.y}, {s2.x, s1.y}};
  for (const GeoPoint2& corner : segmentCorners) {
    if (GeoPointInBox(arcBox, corner)) return true;
  }
  const GeoPoint2 arcCorners[4] = {{arcBox.x1, arcBox.y1},
                                   {arcBox.x2, arcBox.y2},
                                   {arcBox.x1, arcBox.y2},
                                   {arcBox.x2, arcBox.y1}};
  for (const GeoPoint2& corner : arcCorners) {
    if (GeoPointInBox(segmentBox, corner)) return true;
  }
  GeoSegment2 diagonal{arcCorners[0], arcCorners[1]};
  return GeoClassifySegments(diagonal, segment) == GEO_SEGMENTS_STRADDLE;
}

// Keeps, in their order, the candidates whose direction from the centre lies
// within the arc's sweep (in degrees); returns how many are kept.
int KeepInsideArc(const GeoArc& arc, GeoPoint2 points[2], int found) {
  double s = GeoArcAngleDegrees(arc, arc.start);
  double e = GeoArcAngleDegrees(arc, arc.end);
  double low = s - GeoTol(s);
  double high = e + GeoTol(e);
  bool fullTurn = GeoTolEqual(e, s);
  int kept = 0;
  for (int i = 0; i < found; ++i) {
    double d = GeoDirection(GEO_DIRECTION_DEGREES, {arc.cx, arc.cy}, points[i]);
    bool inside = low <= e ? (d >= low && d <= high) : (d <= high || d >= low);
    if (fullTurn || inside) points[kept++] = points[i];
  }
  return kept;
}

}  // namespace

int GeoIntersectArcSegment(const GeoArc& arc, const GeoSegment2& segment, GeoPoint2* p1,
                           GeoPoint2* p2, int* count) {
  *count = 0;
  if (!BoxesOverlap(arc, segment)) return 0;
  GeoPoint2 points[2];
  int found = 0;
  GeoIntersectCircleSegment(arc, segment, &points[0], &points[1], &found);
  if (found == 0) return 0;
  GeoBox segmentBox;
  GeoSegmentBox(segment, &segmentBox);
  bool anyInBox = false;
  for (int i = 0; i < found; ++i) anyInBox = anyInBox || GeoPointInBox(segmentBox, points[i]);
  if (!anyInBox) return 0;
  return PutPoints(points, KeepInsideArc(arc, points, found), p1, p2, count);
}

int GeoIntersectArcRay(const GeoArc& arc, const GeoRay2& ray, GeoPoint2* p1, GeoPoint2* p2,
                       int* count) {
  *count = 0;
  GeoPoint2 points[2];
  int found = 0;
  GeoIntersectCircleRay(arc, ray, &points[0], &points[1], &found);
  if (found == 0) return 0;
  if (found == 1) {
    GeoBox arcBox;
    GeoArcBox(arc, &arcBox);
    if (!GeoPointInBox(arcBox, points[0])) return 0;
  }
  return PutPoints(points, KeepInsideArc(arc, points, found), p1, p2, count);
}

int GeoIntersectArcLine(const GeoArc& arc, const GeoLine2& line, GeoPoint2* p1, GeoPoint2* p2,
                        int* count) {
  *count = 0;
  GeoLine2 copy = line;
  GeoRay2 ray;
  if (GeoConvertLine(GEO_LINE_TO_RAY, &copy, &ray) != GEO_OK) return 0;
  return GeoIntersectArcRay(arc, ray, p1, p2, count);
}
