/*
 * Small geometric predicates and lengths, each computed directly from its arguments with no shared
 * state. The strict box test shrinks each side by that side's own tolerance, while the other box
 * tests include their borders.
 */
#include "core/plane_checks.h"

#include <cmath>

double GeoLength2(const GeoPoint2& vector) {
  return std::sqrt(GeoLengthSquared2(vector.x, vector.y));
}

double TevSqrtAbs(double x) { return std::sqrt(std::fabs(x)); }

bool TevPointInSize(int width, int height, int x, int y) {
  return x >= 0 && x <= width && y >= 0 && y <= height;
}

bool TevPointInBox(const GeoBox& box, const GeoPoint2& p) {
  return box.x1 <= p.x && p.x <= box.x2 && box.y1 <= p.y && p.y <= box.y2;
}

bool TevPointInBoxStrict(const GeoPoint2& p, const GeoBox& box) {
  return p.x > box.x1 + GeoTol(box.x1) && p.x < box.x2 - GeoTol(box.x2) &&
         p.y > box.y1 + GeoTol(box.y1) && p.y < box.y2 - GeoTol(box.y2);
}

// Compares the two products of the cross product: (0,0), (2,2), (3,3) give 6 and 6, so they are
// collinear.
bool TevPointsCollinear(const GeoPoint2& a, const GeoPoint2& b, const GeoPoint2& c) {
  double first = (b.x - a.x) * (c.y - a.y);
  double second = (b.y - a.y) * (c.x - a.x);
  return std::fabs(first - second) <= GeoTol(second);
}

bool TevAnyPointsEqual(const GeoPoint2& p, const GeoPoint2* points, int count) {
  // A null array skips the loop and gives false.
  for (int i = 0; points && i < count; ++i) {
    if (GeoPointsEqual2(p, points[i])) return true;
  }
  return false;
}
