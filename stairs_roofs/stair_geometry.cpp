/*
 * Solves the small plane problems of the stair layout by cross and dot products for lines, and by
 * degree arithmetic that handles the wrap at 360.
 */
#include "stairs_roofs/stair_geometry.h"

bool TevStairCrossLines(const GeoPoint2& a1, const GeoPoint2& a2, const GeoPoint2& b1, const GeoPoint2& b2,
                        GeoPoint2* at) {
  double ax = a2.x - a1.x, ay = a2.y - a1.y, bx = b2.x - b1.x, by = b2.y - b1.y;
  double det = ax * by - ay * bx;
  double scale = std::hypot(ax, ay) * std::hypot(bx, by);
  // The determinant over the scale is the sine of the angle between the lines, so the parallel
  // test does not depend on their lengths.
  if (scale <= 0 || std::fabs(det) <= 1e-12 * scale) return false;
  double t = ((b1.x - a1.x) * by - (b1.y - a1.y) * bx) / det;
  *at = {a1.x + t * ax, a1.y + t * ay};
  return std::isfinite(at->x) && std::isfinite(at->y);
}

GeoPoint2 TevStairFoot(const GeoPoint2& p, const GeoPoint2& a, const GeoPoint2& b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double lengthSquared = dx * dx + dy * dy;
  if (lengthSquared <= 0) return a;
  double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
  return {a.x + t * dx, a.y + t * dy};
}

double TevStairBisector(const GeoPoint2& corner, const GeoPoint2& first, const GeoPoint2& second) {
  double a1 = TevStairDirection(corner, first), a2 = TevStairDirection(corner, second);
  // Directions 350 and 10 give 360 - 340 = 20, so the result is 360: it is not brought back below
  // 360.
  double sweep = a1 <= a2 + 1e-7 ? a2 - a1 : 360 - (a1 - a2);
  return a1 + sweep / 2;
}

double TevStairSweep(double start, double end) {
  double sweep = std::fmod(end - start, 360.0);
  if (sweep < 0) sweep += 360.0;
  return sweep;
}
