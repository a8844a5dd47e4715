#include "core/geo_polygon.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "core/geo_direction.h"
#include "core/geo_intersect.h"

namespace {

constexpr double kPolygonFar = 1.7e200;

// Index of the lowest vertex; among equal heights the leftmost, the later
// one on exact ties.
int LowestVertex(const GeoPoint2* points, int count) {
  int lowest = 0;
  double y = kPolygonFar;
  double x = kPolygonFar;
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
