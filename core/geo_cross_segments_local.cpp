#include "core/geometry3d.h"

// The plan crossing used by the 3D line intersection in a plane's own frame:
// the crossing of the two segments' lines when both parameters lie in
// [-eps, 1 + tol(1)]; parallel (and collinear) segments do not cross.
// Coordinates within eps of zero are stored as exactly zero.
int GeoCrossSegmentsLocal(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* out) {
  double dx1 = a.p2.x - a.p1.x, dy1 = a.p2.y - a.p1.y;
  double dx2 = b.p2.x - b.p1.x, dy2 = b.p2.y - b.p1.y;
  double det = dx2 * dy1 - dy2 * dx1;
  if (GeoIsZero(det)) return 0;
  double wx = b.p1.x - a.p1.x, wy = b.p1.y - a.p1.y;
  double t = (dx2 * wy - dy2 * wx) / det;
  double s = (dx1 * wy - dy1 * wx) / det;
  if (!GeoParamOnSegment(t) || !GeoParamOnSegment(s)) return 0;
  double x = a.p1.x + t * dx1, y = a.p1.y + t * dy1;
  *out = {GeoIsZero(x) ? 0.0 : x, GeoIsZero(y) ? 0.0 : y};
  return 1;
}
