/*
 * Projects points onto lines and derives distances and positions from the feet. The segment
 * routines get the length along the line by Pythagoras, which loses its sign, so each one either
 * picks its starting end or restores the sign by itself. The implicit-line routines work through
 * line records and write their output only on success.
 */
#include "core/point_projection.h"

#include <cmath>
#include <utility>

#include "core/angles.h"
#include "core/geo_intersect.h"

namespace {

// Distance along the line of a-b from a to the foot of p (never negative).
double AlongFrom(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& p) {
  // With p 5 from a and 3 off the line, the foot is 4 along. Rounding can make the difference
  // slightly negative when p is nearly square to a, hence the fabs.
  double h = GeoDistance2(p, a);
  double e = GeoPointLineDistance(p, {a, b});
  return std::sqrt(std::fabs(h * h - e * e));
}

}  // namespace

void TevProjectPointOnSegment(GeoPoint2* p, const GeoSegment2& segment) {
  GeoPoint2 a = segment.p1;
  GeoPoint2 b = segment.p2;
  double toFirst = GeoDistance2(*p, a);
  // AlongFrom cannot tell ahead from behind, but seen from the farther end the foot is always
  // ahead.
  if (GeoTolAbove(GeoDistance2(*p, b), toFirst)) std::swap(a, b);
  double length = GeoDistance2(a, b);
  // For a degenerate segment t = 1 gives b, which after the swap is the nearer end.
  double t = length > GEO_EPS ? AlongFrom(a, b, *p) / length : 1.0;
  *p = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
}

double TevPointSegmentDistance(const GeoPoint2& p, const GeoSegment2& segment) {
  GeoPoint2 foot = p;
  TevProjectPointOnSegment(&foot, segment);
  // The foot may lie on the line beyond either end; then the nearer end decides.
  if (GeoPointOnSegment(segment, foot)) return std::fabs(GeoPointLineDistance(p, segment));
  double toFirst = GeoDistance2(p, segment.p1);
  double toSecond = GeoDistance2(p, segment.p2);
  return GeoTolBelow(toFirst, toSecond) ? toFirst : toSecond;
}

double TevPointToSegmentEx(const GeoSegment2& segment, GeoPoint2* p) {
  const GeoPoint2& a = segment.p1;
  const GeoPoint2& b = segment.p2;
  double length = GeoDistance2(a, b);
  if (length <= GEO_EPS) {
    *p = a;
    return 0.0;
  }
  double t = AlongFrom(a, b, *p) / length;
  // The foot lies behind A when the direction from p to A is within a right
  // angle of the direction from A to B (across the 0/360 seam too).
  double forward = TevLineAngle(a.x, a.y, b.x, b.y);
  double back = TevLineAngle(p->x, p->y, a.x, a.y);
  constexpr double kRightBelow = 89.9999909;
  double difference = forward - back;
  // With forward 350 and back 10 the plain difference is 340; this gives 20, so t is negated.
  if (forward > GEO_270_ABOVE && back < kRightBelow) difference = 360.0 - forward + back;
  else if (forward < kRightBelow && back > GEO_270_ABOVE) difference = 360.0 - back + forward;
  if (std::fabs(difference) < kRightBelow) t = -t;
  *p = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
  return t;
}

int TevFootOnLine(const GeoLine2& line, GeoPoint2* p) {
  GeoLine2 perpendicular;
  GeoPerpendicularRecord(line, *p, &perpendicular);
  GeoPoint2 foot;
  int result = GeoIntersectLineRecords(line, perpendicular, &foot);
  if (result) *p = foot;
  return result;
}

int GeoNormalizedLine(const GeoPoint2& p1, const GeoPoint2& p2, GeoLine2* out) {
  GeoLine2 line;
  int result = GeoLineThroughPoints(p1, p2, &line);
  if (result != GEO_OK) return result;
  result = GeoNormalizeLine(&line);
  if (result != GEO_OK) return result;
  *out = line;
  return GEO_OK;
}

void TevSnapAlongAxis(const GeoSegment2& axis, GeoPoint2* p) {
  double dx = axis.p2.x - axis.p1.x, dy = axis.p2.y - axis.p1.y;
  double length = std::hypot(dx, dy);
  if (length <= GEO_EPS) {
    *p = axis.p1;
    return;
  }
  double d0 = std::hypot(p->x - axis.p1.x, p->y - axis.p1.y);
  // The cross product divided by the length is the distance from the axis line.
  double h = std::fabs((p->x - axis.p1.x) * dy - (p->y - axis.p1.y) * dx) / length;
  double t = std::sqrt(std::fabs(d0 * d0 - h * h)) / length;
  *p = {axis.p1.x + t * dx, axis.p1.y + t * dy};
}
