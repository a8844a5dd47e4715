/*
 * Tests and combines polygons by classifying their points and crossing their edges pair by pair.
 * The intersection gathers candidate points and lets a convex hull put them in order, while the
 * segment cut keeps only the nearest and farthest crossings. Points on a boundary count as inside
 * in both of these, through TevClassifyPointPolygon.
 */
#include "core/polygon_cut.h"

#include "core/geo_intersect.h"
#include "core/geo_polygon.h"
#include "core/point_in_polygon.h"

namespace {

GeoSegment2 Edge(const GeoPoint2* polygon, int count, int i) {
  return {polygon[i], polygon[(i + 1) % count]};
}

bool AllInsideOrOn(const GeoPoint2* points, int count, const GeoPoint2* polygon, int n) {
  for (int i = 0; i < count; ++i) {
    if (!TevClassifyPointPolygon(points[i], polygon, n, nullptr)) return false;
  }
  return true;
}

// Compares each coordinate within tolerance, as a shared corner can turn up as a point of both
// polygons and again as an edge crossing.
void AddUnique(std::vector<GeoPoint2>* points, const GeoPoint2& p) {
  for (const GeoPoint2& q : *points) {
    if (GeoTolEqual(p.x, q.x) && GeoTolEqual(p.y, q.y)) return;
  }
  points->push_back(p);
}

}  // namespace

bool TevPolygonsIntersect(const GeoPoint2* a, int countA, const GeoPoint2* b, int countB) {
  if (!a || !b || countA < 1 || countB < 1) return false;
  GeoPoint2 p;
  for (int i = 0; i < countA; ++i) {
    for (int j = 0; j < countB; ++j) {
      if (GeoCrossSegments(Edge(a, countA, i), Edge(b, countB, j), &p)) return true;
    }
  }
  // Reached when no edges cross, which still leaves a lying wholly within b.
  for (int i = 0; i < countA; ++i) {
    if (TevPointInPolygon(a[i], b, countB)) return true;
  }
  return false;
}

int TevPolygonIntersection(const GeoPoint2* a, int countA, const GeoPoint2* b, int countB,
                           std::vector<GeoPoint2>* out) {
  // Cleared before the inputs are read, so a and b must not point into *out.
  out->clear();
  if (!a || !b || countA < 3 || countB < 3) return 0;
  if (AllInsideOrOn(a, countA, b, countB)) {
    out->assign(a, a + countA);
    return countA;
  }
  if (AllInsideOrOn(b, countB, a, countA)) {
    out->assign(b, b + countB);
    return countB;
  }
  std::vector<GeoPoint2> points;
  for (int i = 0; i < countA; ++i) {
    if (TevClassifyPointPolygon(a[i], b, countB, nullptr)) AddUnique(&points, a[i]);
  }
  for (int i = 0; i < countB; ++i) {
    if (TevClassifyPointPolygon(b[i], a, countA, nullptr)) AddUnique(&points, b[i]);
  }
  for (int i = 0; i < countA; ++i) {
    for (int j = 0; j < countB; ++j) {
      GeoPoint2 p;
      if (GeoCrossSegments(Edge(a, countA, i), Edge(b, countB, j), &p)) AddUnique(&points, p);
    }
  }
  int count = static_cast<int>(points.size());
  if (count < 3) return 0;
  GeoNormalizePolygon(GEO_POLYGON_ROTATE, points.data(), count);
  int hullCount = 0;
  // The points were gathered by source, not around the outline, so the hull gives them their
  // order; this holds only for convex input. The hull's points are then taken from the front of
  // the array.
  if (GeoConvexHull(points.data(), count, &hullCount) != GEO_OK) return 0;
  out->assign(points.begin(), points.begin() + hullCount);
  return hullCount;
}

int TevCutSegmentByPolygon(const GeoPoint2* polygon, int count, TevSegmentRecord* segment,
                           TevSegmentRecord** second) {
  *second = nullptr;
  if (!polygon || count < 3) return TEV_CUT_KEPT;
  const GeoPoint2 a{segment->x1, segment->y1};
  const GeoPoint2 b{segment->x2, segment->y2};
  bool aIn = TevClassifyPointPolygon(a, polygon, count, nullptr);
  bool bIn = TevClassifyPointPolygon(b, polygon, count, nullptr);
  // Only the ends are tested, so with a concave polygon a segment that leaves and re-enters is
  // dropped too.
  if (aIn && bIn) return TEV_CUT_DROP;

  // Crossings seen from the end that stays: B when only A is in, else A.
  const GeoPoint2& reference = aIn ? b : a;
  const GeoSegment2 piece{a, b};
  GeoPoint2 nearest{}, farthest{};
  // Both start values are beyond any expected distance, so the first crossing sets nearest and
  // farthest alike.
  double nearestDistance = 1.7e200;
  double farthestDistance = -1.7e200;
  bool crossed = false;
  for (int i = 0; i < count; ++i) {
    GeoPoint2 x;
    if (!GeoCrossSegments(Edge(polygon, count, i), piece, &x)) continue;
    crossed = true;
    double d = GeoDistance2(reference, x);
    if (GeoTolBelow(d, nearestDistance)) {
      nearestDistance = d;
      nearest = x;
    }
    if (GeoTolAbove(d, farthestDistance)) {
      farthestDistance = d;
      farthest = x;
    }
  }
  // Also taken when one end is in but no crossing was found; the record then stays whole.
  if (!crossed) return TEV_CUT_KEPT;
  if (aIn) {
    segment->x1 = nearest.x;
    segment->y1 = nearest.y;
    return TEV_CUT_KEPT;
  }
  if (bIn) {
    segment->x2 = nearest.x;
    segment->y2 = nearest.y;
    return TEV_CUT_KEPT;
  }
  // Allocated before the record is shortened, so a failure leaves the segment complete. For (0,0)
  // to (10,0) and a square spanning x 4 to 6, the record ends at x = 4 and the new one runs from 6
  // to 10.
  TevSegmentRecord* far = TevNewSegmentRecord();
  if (!far) return TEV_CUT_KEPT;
  *far = {farthest.x, farthest.y, b.x, b.y, segment->colour, segment->flag};
  segment->x2 = nearest.x;
  segment->y2 = nearest.y;
  *second = far;
  return TEV_CUT_SPLIT;
}
