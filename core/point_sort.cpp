/*
 * Sorts arrays in place through one exchange routine; the public functions differ only in the key
 * they hand it. Keys are computed again at each comparison, so whatever a key refers to must stay
 * unchanged while items move.
 */
#include "core/point_sort.h"

#include <cmath>
#include <utility>

#include "core/angles.h"

namespace {

template <class Item, class Key>
void ExchangeSort(Item* items, int count, Key key) {
  // This covers null for the wrappers that don't check it themselves.
  if (!items) return;
  for (int i = 0; i < count; ++i) {
    // Larger than any expected key, so the item at i is taken first, by a swap with itself. Keys
    // 3, 1, 2 become 1, 3, 2 after the first pass and 1, 2, 3 after the second.
    double current = 1.7e200;
    for (int j = i; j < count; ++j) {
      double k = key(items[j]);
      if (GeoTolBelow(k, current)) {
        std::swap(items[i], items[j]);
        current = k;
      }
    }
  }
}

}  // namespace

void TevSortDoubles(double* values, int count) {
  ExchangeSort(values, count, [](double v) { return v; });
}

void TevSortPointsByX(GeoPoint2* points, int count) {
  ExchangeSort(points, count, [](const GeoPoint2& p) { return p.x; });
}

void TevSortPointsByY(GeoPoint2* points, int count) {
  ExchangeSort(points, count, [](const GeoPoint2& p) { return p.y; });
}

void TevSortPoints(GeoPoint2* points, int count) { TevSortPointsAbout({0, 0}, points, count); }

void TevSortPointsAbout(const GeoPoint2& origin, GeoPoint2* points, int count) {
  // The axis choice below reads points[1], so two points are needed.
  if (!points || count < 2) return;
  double dx = std::fabs(points[1].x - points[0].x);
  double dy = std::fabs(points[1].y - points[0].y);
  // Only the first two points choose the axis: (0,0) and (5,1) sort by x, while equal differences
  // go to y.
  if (dx > dy) ExchangeSort(points, count, [&origin](const GeoPoint2& p) { return p.x - origin.x; });
  else ExchangeSort(points, count, [&origin](const GeoPoint2& p) { return p.y - origin.y; });
}

void TevSortPointsByAngle(const GeoPoint2& reference, GeoPoint2* points, int count) {
  // A copy: the reference may be one of the points being moved.
  ExchangeSort(points, count, [from = reference](const GeoPoint2& p) {
    return TevLineAngle(from.x, from.y, p.x, p.y);
  });
}

void TevSortPoints3ByDistance(const GeoPoint3& reference, GeoPoint3* points, int count) {
  // A copy, as above.
  ExchangeSort(points, count,
               [from = reference](const GeoPoint3& p) { return GeoDistance3(from, p); });
}
