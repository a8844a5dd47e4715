#include "core/point_in_polygon.h"

#include <cmath>

namespace {

bool OnRayHeight(double y, double height) { return std::fabs(y - height) <= GeoTol(y); }

bool AtOrRightOf(double x, double px) { return x + GeoTol(x) >= px; }

}  // namespace

bool TevPointInPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count) {
  if (!polygon || count < 3) return false;
  // The edge walk starts at a vertex off the ray's height, so a run of
  // vertices on that height is never split by the wrap and counted twice.
  int first = -1;
  for (int i = 0; i < count && first < 0; ++i) {
    if (!OnRayHeight(polygon[i].y, p.y)) first = i;
  }
  if (first < 0) return false;
  // Steps run from 0 to count, so one subtraction wraps them.
  auto at = [&](int step) -> const GeoPoint2& {
    int i = first + step;
    return polygon[i >= count ? i - count : i];
  };

  bool inside = false;
  int step = 0;
  while (step < count) {
    const GeoPoint2& a = at(step);
    const GeoPoint2& b = at(step + 1);
    bool bothAbove = a.y > p.y + GeoTol(a.y) && b.y > p.y + GeoTol(b.y);
    bool bothBelow = a.y < p.y - GeoTol(a.y) && b.y < p.y - GeoTol(b.y);
    if (bothAbove || bothBelow) {
      ++step;
      continue;
    }
    int vertex = -1;
    if (OnRayHeight(a.y, p.y) && AtOrRightOf(a.x, p.x)) vertex = step;
    else if (OnRayHeight(b.y, p.y) && AtOrRightOf(b.x, p.x)) vertex = step + 1;
    if (vertex >= 0) {
      // The nearest vertices off the ray's height on either side of the
      // vertex (and of the run it belongs to) tell a passage from a touch.
      int back = vertex;
      while (OnRayHeight(at(back).y, p.y)) --back;
      int ahead = vertex;
      while (ahead < count && OnRayHeight(at(ahead).y, p.y)) ++ahead;
      bool backLow = at(back).y <= p.y + GeoTol(p.y);
      bool aheadLow = at(ahead).y <= p.y + GeoTol(p.y);
      if (backLow != aheadLow) inside = !inside;
      step = ahead;
      continue;
    }
    if (std::fabs(b.y - a.y) > GEO_EPS) {
      double x = a.x;
      if (std::fabs(b.x - a.x) > GEO_EPS) x = a.x + (p.y - a.y) / ((b.y - a.y) / (b.x - a.x));
      if (x >= p.x - GeoTol(p.x)) inside = !inside;
    }
    ++step;
  }
  return inside;
}

bool TevPointOnPolygonEdge(const GeoPoint2& p, const GeoPoint2* polygon, int count) {
  if (!polygon || count < 3) return false;
  for (int i = 0; i < count; ++i) {
    if (GeoPointOnSegment({polygon[i], polygon[(i + 1) % count]}, p)) return true;
  }
  return false;
}

bool TevClassifyPointPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count, int* code) {
  int result = TEV_POINT_OUTSIDE;
  if (!polygon || count < 3) result = TEV_POINT_TOO_FEW_POINTS;
  else if (TevPointInPolygon(p, polygon, count)) result = TEV_POINT_INSIDE;
  else if (TevPointOnPolygonEdge(p, polygon, count)) result = TEV_POINT_ON_BOUNDARY;
  if (code) *code = result;
  return result == TEV_POINT_INSIDE || result == TEV_POINT_ON_BOUNDARY;
}
