#include "core/geo_polygon.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/geo_direction.h"
#include "core/geo_intersect.h"

namespace {

constexpr double kFar = 1.7e200;

// Index of the lowest vertex; among equal heights the leftmost, the later
// one on exact ties.
int LowestVertex(const GeoPoint2* points, int count) {
  int lowest = 0;
  double y = kFar;
  double x = kFar;
  for (int i = 0; i < count; ++i) {
    const GeoPoint2& p = points[i];
    if (GeoTolBelow(p.y, y) || (GeoTolEqual(p.y, y) && GeoTolAtMost(p.x, x))) {
      lowest = i;
      x = p.x;
      y = p.y;
    }
  }
  return lowest;
}

// Orientation of a ring whose lowest vertex is first: a triangle by its
// area, longer rings by the directions of the two edges at that vertex.
bool IsCounterClockwise(const GeoPoint2* p, int count) {
  if (count == 3) {
    double twiceArea = p[0].x * (p[1].y - p[2].y) + p[1].x * (p[2].y - p[0].y) +
                       p[2].x * (p[0].y - p[1].y);
    return twiceArea > GEO_EPS;
  }
  double toSecond = GeoDirection(GEO_DIRECTION_PSEUDO, p[0], p[1]);
  double toLast = GeoDirection(GEO_DIRECTION_PSEUDO, p[0], p[count - 1]);
  return GeoTolBelow(toSecond, toLast);
}

// Index of the vertex with the largest x (the last of equal ones).
int RightmostVertex(const GeoPoint2* polygon, int count) {
  int index = 0;
  for (int i = 1; i < count; ++i) {
    if (GeoTolAtLeast(polygon[i].x, polygon[index].x)) index = i;
  }
  return index;
}

// Side of a vertex against the ray's height: +1 above, -1 below, 0 on it.
int SideOfRay(double y, double height) {
  if (GeoTolEqual(y, height)) return 0;
  return y > height ? 1 : -1;
}

struct Extremes {
  int rightmost, lowest, leftmost, topmost;
};

Extremes FindExtremes(const GeoPoint2* points, int count) {
  Extremes e{0, 0, 0, 0};
  GeoPoint2 right{-kFar, -kFar}, low{-kFar, kFar}, left{kFar, -kFar}, top{-kFar, -kFar};
  for (int i = 0; i < count; ++i) {
    const GeoPoint2& p = points[i];
    if (GeoTolAbove(p.x, right.x) || (GeoTolEqual(p.x, right.x) && GeoTolAbove(p.y, right.y))) {
      right = p;
      e.rightmost = i;
    }
    if (GeoTolBelow(p.y, low.y) || (GeoTolEqual(p.y, low.y) && GeoTolAbove(p.x, low.x))) {
      low = p;
      e.lowest = i;
    }
    if (GeoTolBelow(p.x, left.x) || (GeoTolEqual(p.x, left.x) && GeoTolAbove(p.y, left.y))) {
      left = p;
      e.leftmost = i;
    }
    if (GeoTolAbove(p.y, top.y) || (GeoTolEqual(p.y, top.y) && GeoTolAbove(p.x, top.x))) {
      top = p;
      e.topmost = i;
    }
  }
  return e;
}

// Gift wrapping over c, whose first entry is the start (the lowest point).
// Each step takes the candidate with the smallest direction not below the
// previous edge's, the nearest on ties; chosen candidates are swapped to the
// front. The start itself competes from the second step on, so the walk ends
// when it closes the ring rather than wandering inside it. Candidates equal
// to the current vertex are skipped so the hull has no zero-length edges.
// After the first step a direction of 0 can only run along the bottom back
// towards the start, so it counts as 360 and collinear points there are
// taken nearest first like on any other edge.
int GiftWrap(std::vector<GeoPoint2>& c) {
  int m = static_cast<int>(c.size());
  int k = 1;
  double previous = 0.0;
  while (k < m) {
    const GeoPoint2 current = c[k - 1];
    int best = -1;
    double bestAngle = 360.0;
    double bestDistance = kFar;
    if (k > 1) {
      GeoPseudoDegrees(current, c[0], &bestAngle, &bestDistance);
      if (GeoIsZero(bestAngle) || GeoTolBelow(bestAngle, previous)) bestAngle += 360.0;
      best = 0;
    }
    for (int j = k; j < m; ++j) {
      if (GeoPointsEqual2(c[j], current)) continue;
      double angle = 0.0;
      double distance = 0.0;
      GeoPseudoDegrees(current, c[j], &angle, &distance);
      if (k > 1 && GeoIsZero(angle)) angle = 360.0;
      if (GeoTolBelow(angle, previous)) continue;
      if (GeoTolBelow(angle, bestAngle) ||
          (GeoTolEqual(angle, bestAngle) && GeoTolBelow(distance, bestDistance))) {
        best = j;
        bestAngle = angle;
        bestDistance = distance;
      }
    }
    if (best <= 0) break;
    std::swap(c[k], c[best]);
    previous = bestAngle;
    ++k;
  }
  return k;
}

}  // namespace

GeoNumberedPoint* GeoNewNumberedPoint() {
  return static_cast<GeoNumberedPoint*>(ListNewPlainRecord(sizeof(GeoNumberedPoint)));
}

void GeoCopyListReversed(GeoPoint2* points, int count, TevList* list) {
  int available = ListCount(list);
  if (!points || available <= 0) return;
  ListSeek(list, TEV_LIST_TAIL);
  for (int position = 1; position < count && position <= available; ++position) {
    points[position] = static_cast<GeoNumberedPoint*>(ListCurrent(list))->point;
    ListSeek(list, TEV_LIST_PREVIOUS);
  }
}

double GeoPseudoDegrees(const GeoPoint2& from, const GeoPoint2& to, double* angle,
                        double* distanceSquared) {
  double dx = to.x - from.x;
  double dy = to.y - from.y;
  double t = 0.0;
  if (!GeoIsZero(dx) || !GeoIsZero(dy)) t = dy / (std::fabs(dx) + std::fabs(dy));
  if (dx < -GEO_EPS) t = 2.0 - t;
  else if (dy < -GEO_EPS) t += 4.0;
  *angle = 90.0 * t;
  *distanceSquared = dx * dx + dy * dy;
  return *angle;
}

int GeoNormalizePolygon(int type, GeoPoint2* points, int count) {
  if (type < GEO_POLYGON_ROTATE || type > GEO_POLYGON_CCW) return GEO_ERR_POLYGON_TYPE;
  if (!points || count < 1) return GEO_OK;
  std::rotate(points, points + LowestVertex(points, count), points + count);
  if (type == GEO_POLYGON_ROTATE || count < 3) return GEO_OK;
  bool wantCounterClockwise = type == GEO_POLYGON_CCW;
  if (IsCounterClockwise(points, count) != wantCounterClockwise) {
    std::reverse(points + 1, points + count);
  }
  return GEO_OK;
}

int GeoPolygonConvexity(const GeoPoint2* points, int count, int* kind) {
  if (!points || count < 3) return GEO_ERR_CONVEXITY_POINTS;
  bool left = false;
  bool right = false;
  for (int k = 0; k < count; ++k) {
    const GeoPoint2& before = points[(k + count - 1) % count];
    const GeoPoint2& at = points[k];
    const GeoPoint2& after = points[(k + 1) % count];
    double z = (at.x - before.x) * (after.y - at.y) - (at.y - before.y) * (after.x - at.x);
    if (z > GEO_EPS) left = true;
    else if (z < -GEO_EPS) right = true;
  }
  if (left && right) *kind = GEO_POLYGON_CONCAVE;
  else if (left || right) *kind = GEO_POLYGON_CONVEX;
  else *kind = GEO_POLYGON_DEGENERATE;
  return GEO_OK;
}

int GeoPointInPolygon(const GeoPoint2& p, const GeoPoint2* polygon, int count, int* start) {
  if (!polygon || count < 3) return 0;
  int rightmost = start ? *start : 0;
  if (rightmost <= 0 || rightmost >= count) {
    rightmost = RightmostVertex(polygon, count);
    if (start) *start = rightmost;
  }
  const GeoSegment2 ray{p, {polygon[rightmost].x + 1000.0, p.y}};

  // Walk the ring from a vertex off the ray's height, so that a run of
  // vertices on that height is never cut in two by the wrap.
  int first = -1;
  for (int i = 0; i < count && first < 0; ++i) {
    if (SideOfRay(polygon[i].y, p.y) != 0) first = i;
  }
  if (first < 0) return 0;

  int crossings = 0;
  int previous = first;
  int previousSide = SideOfRay(polygon[first].y, p.y);
  bool inRun = false;
  double runEndX = 0.0;
  for (int step = 1; step <= count; ++step) {
    int i = (first + step) % count;
    int side = SideOfRay(polygon[i].y, p.y);
    if (side == 0) {
      inRun = true;
      runEndX = polygon[i].x;
      continue;
    }
    if (inRun) {
      // The boundary reached the ray's height and left it again: a passage
      // when it goes on to the other side, a mere touch otherwise.
      if (side != previousSide && GeoTolAtLeast(runEndX, p.x)) ++crossings;
      inRun = false;
    } else if (side != previousSide) {
      GeoPoint2 unused;
      if (GeoCrossSegments({polygon[previous], polygon[i]}, ray, &unused)) ++crossings;
    }
    previous = i;
    previousSide = side;
  }
  return crossings % 2;
}

int GeoConvexHull(GeoPoint2* points, int count, int* hullCount) {
  if (!points || count < 3) return GEO_ERR_HULL_POINTS;
  try {
    std::vector<GeoPoint2> candidates;
    std::vector<GeoPoint2> interior;
    candidates.reserve(count);
    Extremes e = FindExtremes(points, count);
    const GeoPoint2& right = points[e.rightmost];
    const GeoPoint2& low = points[e.lowest];
    const GeoPoint2& left = points[e.leftmost];
    const GeoPoint2& top = points[e.topmost];
    bool quadrilateral = !GeoPointsEqual2(right, top) && !GeoPointsEqual2(right, low) &&
                         !GeoPointsEqual2(top, left) && !GeoPointsEqual2(low, left);
    if (quadrilateral) {
      // Points inside the quadrilateral of the extremes cannot be on the
      // hull; setting them aside keeps the quadratic wrap short.
      const GeoPoint2 quad[4] = {low, right, top, left};
      int quadStart = 0;
      candidates.assign(quad, quad + 4);
      for (int i = 0; i < count; ++i) {
        if (i == e.lowest || i == e.rightmost || i == e.topmost || i == e.leftmost) continue;
        if (GeoPointInPolygon(points[i], quad, 4, &quadStart)) interior.push_back(points[i]);
        else candidates.push_back(points[i]);
      }
    } else {
      candidates.push_back(low);
      for (int i = 0; i < count; ++i) {
        if (i != e.lowest) candidates.push_back(points[i]);
      }
    }
    int k = GiftWrap(candidates);
    GeoPoint2* out = std::copy(candidates.begin(), candidates.begin() + k, points);
    out = std::copy(interior.begin(), interior.end(), out);
    std::copy(candidates.begin() + k, candidates.end(), out);
    *hullCount = k;
    return GEO_OK;
  } catch (const std::bad_alloc&) {
    return GEO_ERR_NO_MEMORY;
  }
}
