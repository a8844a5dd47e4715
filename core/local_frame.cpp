#include "core/local_frame.h"

#include <cmath>

GeoPoint2* TevRotateVector(double angle, const GeoPoint2& vector, GeoPoint2* out) {
  double r = angle * GEO_DEG_TO_RAD;
  double c = std::cos(r);
  double s = std::sin(r);
  // Read both coordinates before writing: out may be the input.
  double x = vector.x;
  double y = vector.y;
  *out = {c * x - s * y, c * y + s * x};
  return out;
}

void TevRotatePointAbout(double angle, const GeoPoint2& centre, GeoPoint2* point) {
  GeoRotatePoint2(angle, centre, *point, point);
}

void TevPointFromLocalFrame(double originX, double originY, double angle, GeoPoint2* point) {
  TevRotateVector(angle, *point, point);
  point->x += originX;
  point->y += originY;
}

void TevPointToLocalFrame(double originX, double originY, double angle, GeoPoint2* point) {
  GeoPoint2 relative{point->x - originX, point->y - originY};
  TevRotateVector(-angle, relative, point);
}

void TevToLocalFrame(int count, GeoPoint2* points, double angle, const GeoPoint2& origin) {
  if (!points) return;
  // A copy, since the origin may be one of the points being moved.
  GeoPoint2 o = origin;
  for (int i = 0; i < count; ++i) TevPointToLocalFrame(o.x, o.y, angle, &points[i]);
}
