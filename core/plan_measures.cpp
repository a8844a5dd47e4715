#include "core/plan_measures.h"

#include <cmath>

namespace {

// Scales the vector to unit length; false (unchanged) for no length.
bool Normalise(GeoPoint2* v) {
  double length = std::hypot(v->x, v->y);
  if (length == 0 || !std::isfinite(length)) return false;
  v->x /= length;
  v->y /= length;
  return true;
}

}  // namespace

double TevSegmentsCosine(const GeoSegment2& a, const GeoSegment2& b) {
  GeoPoint2 u{a.p2.x - a.p1.x, a.p2.y - a.p1.y}, v{b.p2.x - b.p1.x, b.p2.y - b.p1.y};
  return TevVectorsCosine(&u, &v);
}

double TevVectorsCosine(GeoPoint2* a, GeoPoint2* b) {
  bool unitA = Normalise(a), unitB = Normalise(b);
  if (!unitA || !unitB) return 0;
  // Rounding may carry the product of two unit vectors past 1.
  return std::fmax(-1.0, std::fmin(1.0, a->x * b->x + a->y * b->y));
}

double TevPolygonPerimeter(const GeoPoint2* points, int count) {
  if (!points || count < 2) return 0;
  double sum = 0;
  for (int i = 0; i < count; ++i) sum += GeoDistance2(points[i], points[(i + 1) % count]);
  return sum;
}
