/*
 * Converts between an arc's stored angles and plan points, and builds its measurements and point
 * tests on that. GeoArcPointAt is the base: it reduces an angle to a quadrant and an offset from
 * the centre, GeoArcEndPoints calls it for both ends, and the box and end distance start from
 * those points. The sweep tests go the opposite way, turning a point into a direction and
 * comparing it with the stored angles. An arc whose unit is neither radians nor pseudo-angle is
 * read as degrees throughout.
 */
#include "core/geo_arc.h"

#include <cmath>

#include "core/geo_direction.h"

double GeoArcAngleDegrees(const GeoArc& arc, double angle) {
  switch (arc.unit) {
    case GEO_ARC_RADIANS: return angle * GEO_RAD_TO_DEG;
    case GEO_ARC_PSEUDO: return GeoPseudoToAngle(0, angle);
    default: return angle;
  }
}

int GeoArcThroughThreePoints(const GeoPoint2& start, const GeoPoint2& middle,
                             const GeoPoint2& end, GeoArc* out) {
  double ux = middle.x - start.x;
  double uy = middle.y - start.y;
  double vx = end.x - start.x;
  double vy = end.y - start.y;
  // The cross product of the two chords from start, twice the signed area of the triangle. It
  // divides the centre formula below, and it is also zero when two of the points coincide.
  double g = vy * ux - vx * uy;
  if (GeoIsZero(g)) return GEO_ERR_COLLINEAR;

  double uu = GeoLengthSquared2(ux, uy);
  double vv = GeoLengthSquared2(vx, vy);
  // The centre relative to start, so its length is the radius. For (1,0), (0,1), (-1,0): g = 2, uu
  // = 2, vv = 4, giving cx = -1, cy = 0 and the centre (0,0).
  double cx = (uu * vy - vv * uy) / (2.0 * g);
  double cy = (vv * ux - uu * vx) / (2.0 * g);
  GeoPoint2 centre{start.x + cx, start.y + cy};

  double a = GeoDirection(GEO_DIRECTION_RADIANS, centre, start);
  double b = GeoDirection(GEO_DIRECTION_RADIANS, centre, end);
  double c = GeoDirection(GEO_DIRECTION_RADIANS, centre, middle);
  // Keep start -> end when the counter-clockwise sweep from a to b passes
  // the middle point; otherwise the arc runs the other way round.
  bool middleInside = true;
  // When b lies below a the sweep passes angle 0, so the middle need only be above a or below b.
  // Swapping the ends below means the stored start may be the caller's end.
  if (GeoTolBelow(a, b)) middleInside = c > a - GeoTol(a) && GeoTolAtMost(c, b);
  else if (GeoTolAbove(a, b)) middleInside = GeoTolAbove(c, a) || GeoTolBelow(c, b);

  *out = {centre.x, centre.y, std::sqrt(cx * cx + cy * cy), GEO_ARC_RADIANS,
          middleInside ? a : b, middleInside ? b : a};
  return GEO_OK;
}

namespace {

// Offset of the circle point at angle a in radians, a in [-eps, 2pi).
GeoPoint2 RadianOffset(double r, double a) {
  // Tested from the highest quadrant down, since each test checks only a lower bound. Subtracting
  // the quadrant's start keeps the sine and cosine arguments within about a quarter turn.
  if (a > GEO_THREE_HALF_PI_ABOVE) {
    double t = a - GEO_THREE_HALF_PI;
    return {r * std::sin(t), -r * std::cos(t)};
  }
  if (a > GEO_PI_ABOVE) {
    double t = a - GEO_PI;
    return {-r * std::cos(t), -r * std::sin(t)};
  }
  if (a > GEO_HALF_PI_ABOVE) {
    double t = a - GEO_HALF_PI;
    return {-r * std::sin(t), r * std::cos(t)};
  }
  return {r * std::cos(a), r * std::sin(a)};
}

// Offset of the circle point at a pseudo-angle: the half-angle tangent gives
// cos and sin rationally.
GeoPoint2 PseudoOffset(double r, double pseudo) {
  double p = GeoWrapAngle(pseudo, 4.0, -GEO_EPS, GEO_FOUR_BELOW);
  double whole = 0.0;
  double f = std::modf(p, &whole);
  double radius = std::fabs(r);
  // For pseudo 1.5 and r = 10, f = 0.5 gives x0 = 6 and y0 = 8; the whole part 1 then turns that a
  // quarter, to (-8, 6).
  double x0 = radius * (1.0 - f * f) / (1.0 + f * f);
  double y0 = 2.0 * radius * f / (1.0 + f * f);
  int quadrant = whole >= 1.0 && whole <= 3.0 ? static_cast<int>(whole) : 0;
  switch (quadrant) {
    case 1: return {-y0, x0};
    case 2: return {-x0, -y0};
    case 3: return {y0, -x0};
    default: return {x0, y0};
  }
}

// GeoArcPointAt's unit for an arc's own unit.
int PointAtUnit(const GeoArc& arc) {
  switch (arc.unit) {
    case GEO_ARC_RADIANS: return GEO_POINT_AT_RADIANS;
    case GEO_ARC_PSEUDO: return GEO_POINT_AT_PSEUDO;
    default: return GEO_POINT_AT_DEGREES;
  }
}

}  // namespace

void GeoArcPointAt(int unit, const GeoPoint2& centre, double radius, double angle,
                   GeoPoint2* out) {
  GeoPoint2 offset;
  if (unit == GEO_POINT_AT_PSEUDO) {
    offset = PseudoOffset(radius, angle);
  } else {
    double a = unit == GEO_POINT_AT_DEGREES ? angle * GEO_DEG_TO_RAD : angle;
    // RadianOffset does no wrapping itself, so the angle must be brought into its range first.
    a = GeoWrapAngle(a, GEO_TWO_PI, -GEO_EPS, GEO_TWO_PI_BELOW);
    offset = RadianOffset(radius, a);
  }
  *out = {centre.x + offset.x, centre.y + offset.y};
}

void GeoArcEndPoints(const GeoArc& arc, GeoPoint2* start, GeoPoint2* end) {
  GeoPoint2 centre{arc.cx, arc.cy};
  int unit = PointAtUnit(arc);
  GeoArcPointAt(unit, centre, arc.radius, arc.start, start);
  GeoArcPointAt(unit, centre, arc.radius, arc.end, end);
}

void GeoArcBox(const GeoArc& arc, GeoBox* out) {
  GeoPoint2 s;
  GeoPoint2 e;
  GeoArcEndPoints(arc, &s, &e);
  double r = arc.radius;
  double toStart[2] = {s.x - arc.cx, s.y - arc.cy};
  double toEnd[2] = {e.x - arc.cx, e.y - arc.cy};
  int q1 = GeoQuadrant(GEO_QUADRANT_VECTOR, toStart);
  int q2 = GeoQuadrant(GEO_QUADRANT_VECTOR, toEnd);
  GeoBox ends{GeoTolMin(s.x, e.x), GeoTolMin(s.y, e.y), GeoTolMax(s.x, e.x), GeoTolMax(s.y, e.y)};

  if (q1 == q2) {
    // Within one quadrant the arc either stays there or goes almost all the
    // way round; the x order of its ends tells which.
    bool stays = q1 <= 2 ? GeoTolAbove(s.x, e.x) : GeoTolAbove(e.x, s.x);
    *out = stays ? ends : GeoBox{arc.cx - r, arc.cy - r, arc.cx + r, arc.cy + r};
    return;
  }
  // Each axis direction the sweep passes pushes one side out to the circle:
  // leaving quadrant 1 passes 90 degrees, 2 passes 180, 3 passes 270, 4 passes 0.
  for (int q = q1; q != q2; q = q % 4 + 1) {
    switch (q) {
      case 1: ends.y2 = arc.cy + r; break;
      case 2: ends.x1 = arc.cx - r; break;
      case 3: ends.y1 = arc.cy - r; break;
      default: ends.x2 = arc.cx + r; break;
    }
  }
  *out = ends;
}

double GeoArcLength(const GeoArc& arc) {
  if (arc.unit == GEO_ARC_PSEUDO) return 0.0;
  double start = arc.start;
  double end = arc.end;
  if (arc.unit != GEO_ARC_RADIANS) {
    start *= GEO_DEG_TO_RAD;
    end *= GEO_DEG_TO_RAD;
  }
  // From 270 to 90 degrees the sweep is pi, half the circumference. Equal angles give no length,
  // not a full circle.
  double sweep = GeoTolAtMost(start, end) ? end - start : end + GEO_TWO_PI - start;
  return sweep * GEO_INV_TWO_PI * (GEO_TWO_PI * arc.radius);
}

bool GeoPointInArcSweep(const GeoArc& arc, const GeoPoint2& p) {
  double start = GeoArcAngleDegrees(arc, arc.start);
  double end = GeoArcAngleDegrees(arc, arc.end);
  double d = GeoDirection(GEO_DIRECTION_DEGREES, {arc.cx, arc.cy}, p);
  double endWide = end + GeoTol(end);
  double startWide = start - GeoTol(start);
  // The stored angles are compared without wrapping, so they must share the 0 to 360 range of d.
  // An arc from 350 to 20 fails this test and is checked as two ranges on either side of 0.
  if (start <= endWide) return d >= startWide && d <= endWide;
  return (d >= startWide && d <= GEO_360_ABOVE) || (d >= -GEO_EPS && d <= endWide);
}

double GeoPointArcDistance(const GeoArc& arc, const GeoPoint2& p) {
  GeoPoint2 centre{arc.cx, arc.cy};
  int unit = arc.unit == GEO_ARC_RADIANS   ? GEO_DIRECTION_RADIANS
             : arc.unit == GEO_ARC_PSEUDO ? GEO_DIRECTION_PSEUDO
                                          : GEO_DIRECTION_DEGREES;
  // Measured in the arc's own unit, so the stored angles need no conversion. A point at the centre
  // gets direction 0, but its distance is the radius whichever branch is taken.
  double d = GeoDirection(unit, centre, p);
  double startWide = arc.start - GeoTol(arc.start);
  double endWide = arc.end + GeoTol(arc.end);
  bool inside = startWide > arc.end ? (d >= startWide || d <= endWide)
                                    : (d >= startWide && d <= endWide);
  if (inside) return std::fabs(GeoDistance2(centre, p) - arc.radius);
  return GeoArcEndDistance(arc, p);
}

double GeoArcEndDistance(const GeoArc& arc, const GeoPoint2& p) {
  GeoPoint2 s;
  GeoPoint2 e;
  GeoArcEndPoints(arc, &s, &e);
  double toStart = GeoDistance2(s, p);
  double toEnd = GeoDistance2(e, p);
  return GeoTolAbove(toEnd, toStart) ? toStart : toEnd;
}
