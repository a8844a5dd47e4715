/*
 * Computes how two line segments are joined, either by a chamfer line or by a tangent arc.
 * TevMakeCorner brings both pieces to their meeting point and leaves each with p1 at the corner
 * and p2 at its far end. TevChamferLines and TevFilletLines work on copies, project the picks
 * first and then rely on that order of the ends for their distances and directions. The result is
 * written only when the outcome is Made, so on any other outcome the caller's structure is
 * untouched.
 */
#include "tools/line_corner.h"

#include <cmath>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_tolerance.h"
#include "core/point_projection.h"

namespace {

double CornerLength(const GeoSegment2& s) { return std::hypot(s.p2.x - s.p1.x, s.p2.y - s.p1.y); }

// Needs sorted pieces: two opposite directions on parallel lines differ by 180, which neither test
// catches.
bool CornerParallel(const GeoSegment2& a, const GeoSegment2& b) {
  const double aa = TevLineAngle(a.p1.x, a.p1.y, a.p2.x, a.p2.y);
  const double ab = TevLineAngle(b.p1.x, b.p1.y, b.p2.x, b.p2.y);
  // Sorted pieces pointing just below and just above the x axis are
  // parallel too.
  return GeoTolEqual(aa, ab) || GeoTolEqual(std::fabs(aa - ab), 360.0);
}

bool CornerPoint(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* corner) {
  // A real crossing wins; only without one are the pieces taken as endless lines.
  if (GeoCrossSegments(a, b, corner)) return true;
  GeoRay2 ra, rb;
  if (GeoRayThroughPoints(a.p1, a.p2, &ra) != 0 || GeoRayThroughPoints(b.p1, b.p2, &rb) != 0) return false;
  return GeoIntersectLinesDet(ra, rb, corner) != 0;
}

// Lengthens the sorted piece to the corner at the end the corner lies
// beyond, compared along x (along y for an upright piece).
void LengthenToCorner(GeoSegment2* s, const GeoPoint2& corner) {
  // Both ends of an upright piece share one x, so only y can tell them apart.
  const bool upright = GeoTolEqual(s->p1.x, s->p2.x);
  auto along = [upright](const GeoPoint2& p) { return upright ? p.y : p.x; };
  const double lo = std::min(along(s->p1), along(s->p2));
  const double hi = std::max(along(s->p1), along(s->p2));
  // These are references into the piece, so assigning to low or high moves the real end, whichever
  // of p1 and p2 it is.
  GeoPoint2& low = along(s->p1) <= along(s->p2) ? s->p1 : s->p2;
  GeoPoint2& high = along(s->p1) <= along(s->p2) ? s->p2 : s->p1;
  // For a piece from x 0 to 10, a corner at x 14 moves the high end there, while one at x 6
  // changes nothing.
  if (GeoTolBelow(along(corner), lo)) low = corner;
  else if (GeoTolAbove(along(corner), hi)) high = corner;
}

// The part from the corner to one end, the one holding the pick.
void CutAtCorner(GeoSegment2* s, const GeoPoint2& corner, const GeoPoint2& pick) {
  const GeoSegment2 towardsFirst{corner, s->p1}, towardsSecond{corner, s->p2};
  const bool firstHasLength = !GeoPointsEqual2(corner, s->p1);
  const bool secondHasLength = !GeoPointsEqual2(corner, s->p2);
  // With the corner at 4 on a piece from 0 to 10, a pick at 7 keeps 4 to 10. When only one side
  // has length, that side is kept wherever the pick is.
  if (firstHasLength && (GeoPointOnSegment(towardsFirst, pick) || !secondHasLength)) *s = towardsFirst;
  else *s = towardsSecond;
}

double CornerDegrees(const GeoPoint2& from, const GeoPoint2& to) { return TevLineAngle(from.x, from.y, to.x, to.y); }

}  // namespace

bool TevMakeCorner(GeoSegment2* first, GeoSegment2* second, const GeoPoint2& firstPick,
                   const GeoPoint2& secondPick, GeoPoint2* corner) {
  TevSortSegmentEnds(first);
  TevSortSegmentEnds(second);
  if (CornerParallel(*first, *second)) return false;
  GeoPoint2 x;
  if (!CornerPoint(*first, *second, &x)) return false;
  LengthenToCorner(first, x);
  LengthenToCorner(second, x);
  CutAtCorner(first, x, firstPick);
  CutAtCorner(second, x, secondPick);
  *corner = x;
  return !GeoPointsEqual2(second->p1, second->p2);
}

TevChamferOutcome TevChamferLines(const GeoSegment2& first, const GeoSegment2& second, GeoPoint2 firstPick,
                                  GeoPoint2 secondPick, double firstDistance, double secondDistance,
                                  TevChamfer* out) {
  GeoSegment2 a = first, b = second;
  // CutAtCorner asks whether the pick lies on a part, so it has to be brought onto the piece
  // first.
  TevProjectPointOnSegment(&firstPick, a);
  TevProjectPointOnSegment(&secondPick, b);
  GeoPoint2 x;
  if (!TevMakeCorner(&a, &b, firstPick, secondPick, &x)) return TevChamferOutcome::Parallel;
  GeoPoint2 points[2];
  GeoSegment2* pieces[2] = {&a, &b};
  const double distances[2] = {firstDistance, secondDistance};
  for (int i = 0; i < 2; ++i) {
    GeoSegment2& s = *pieces[i];
    const double length = CornerLength(s), d = distances[i];
    // A distance equal to the length within the tolerance is refused too, so the remaining piece
    // cannot shrink to a point.
    if (d + GeoTol(d) >= length) return TevChamferOutcome::TooLong;
    // From a corner at (0,0) towards (10,0), a distance of 3 gives (3,0), which becomes the near
    // end of the piece.
    points[i] = {s.p1.x + d / length * (s.p2.x - s.p1.x), s.p1.y + d / length * (s.p2.y - s.p1.y)};
    s.p1 = points[i];
  }
  *out = {a, b, points[0], points[1]};
  return TevChamferOutcome::Made;
}

TevLineFilletOutcome TevFilletLines(const GeoSegment2& first, const GeoSegment2& second, GeoPoint2 firstPick,
                                    GeoPoint2 secondPick, double radius, TevLineFillet* out) {
  GeoSegment2 a = first, b = second;
  TevProjectPointOnSegment(&firstPick, a);
  TevProjectPointOnSegment(&secondPick, b);
  GeoPoint2 x;
  if (!TevMakeCorner(&a, &b, firstPick, secondPick, &x)) return TevLineFilletOutcome::Parallel;
  if (std::fabs(radius) <= TEV_FILLET_NO_RADIUS) {
    if (GeoPointsEqual2(a.p1, a.p2)) return TevLineFilletOutcome::Consumed;
    *out = {a, b, false, {}};
    return TevLineFilletOutcome::Made;
  }
  const double r = std::fabs(radius);
  const double a1 = CornerDegrees(a.p1, a.p2), a2 = CornerDegrees(b.p1, b.p2);
  // The turn from the second piece counter-clockwise to the first. Above 180 the angle between
  // them lies on the other side, so the bisector is measured from the first piece. Directions 0
  // and 90 give d 270, h 45 and bisector 45; swapped, they give d 90 and the same bisector.
  const double d = GeoWrapAngle(a1 - a2, 360.0, 0.0, 360.0);
  double h, bisector;
  if (d > 180) {
    h = (360 - d) / 2;
    bisector = a1 + h;
  } else {
    h = d / 2;
    bisector = a2 + h;
  }
  bisector = GeoWrapAngle(bisector, 360.0, 0.0, 360.0);
  // Distance from corner to centre: the radius and the stretch r / tan(h) along a piece are the
  // legs of a right triangle. A radius of 5 in a square corner gives about 7.07.
  const double t = std::sqrt(r * r + std::pow(r / std::tan(h * GEO_DEG_TO_RAD), 2));
  const GeoArc circle{x.x + t * std::cos(bisector * GEO_DEG_TO_RAD), x.y + t * std::sin(bisector * GEO_DEG_TO_RAD),
                      r, GEO_ARC_DEGREES, 0, 0};
  GeoPoint2 touch[2];
  GeoSegment2* pieces[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    GeoPoint2 p1, p2;
    int count = 0;
    GeoIntersectCircleSegment(circle, *pieces[i], &p1, &p2, &count);
    // Two points within the tolerance are the one tangent point.
    if (count == 2 && GeoPointsEqual2(p1, p2)) count = 1;
    // A kept part shorter than r / tan(h) ends before the tangent point: radius 5 in a square
    // corner misses a part 3 long.
    if (count != 1) return TevLineFilletOutcome::NoFit;
    touch[i] = p1;
  }
  for (int i = 0; i < 2; ++i) {
    GeoSegment2& s = *pieces[i];
    // Sorting may swap the ends, so the corner end is found by comparing with x, no longer taken
    // to be p1.
    TevSortSegmentEnds(&s);
    (GeoPointsEqual2(s.p1, x) ? s.p1 : s.p2) = touch[i];
    if (GeoPointsEqual2(s.p1, s.p2)) return TevLineFilletOutcome::Consumed;
  }
  double start = CornerDegrees({circle.cx, circle.cy}, touch[0]);
  double end = CornerDegrees({circle.cx, circle.cy}, touch[1]);
  // Touch points at 270 and 180 degrees would sweep 270, so they are swapped and the arc runs from
  // 180 to 270.
  if (GeoWrapAngle(end - start, 360.0, 0.0, 360.0) > 180) std::swap(start, end);
  *out = {a, b, true, {circle.cx, circle.cy, r, GEO_ARC_DEGREES, start, end}};
  return TevLineFilletOutcome::Made;
}
