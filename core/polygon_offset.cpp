#include "core/polygon_offset.h"

#include <cmath>
#include <vector>

#include "core/angles.h"
#include "core/geo_intersect.h"
#include "core/geo_polygon.h"

namespace {

double Sign(double v) {
  if (GeoIsZero(v)) return 0.0;
  return v > 0 ? 1.0 : -1.0;
}

}  // namespace

void TevOffsetPolygon(GeoSegment2* segments, int count, double distance) {
  if (!segments || count < 1 || std::fabs(distance) <= GEO_EPS) return;
  for (int i = 0; i < count; ++i) {
    GeoSegment2& s = segments[i];
    double heading = TevLineAngle(s.p1.x, s.p1.y, s.p2.x, s.p2.y) * GEO_DEG_TO_RAD;
    double normal = heading + GEO_HALF_PI;
    // The signs come from the left normal; the sizes from the heading, so
    // axis-parallel edges move exactly along one axis.
    double dx = distance * Sign(std::cos(normal)) * std::fabs(std::sin(heading));
    double dy = distance * Sign(std::sin(normal)) * std::fabs(std::cos(heading));
    s.p1 = {s.p1.x + dx, s.p1.y + dy};
    s.p2 = {s.p2.x + dx, s.p2.y + dy};
  }
  for (int i = 0; i < count; ++i) {
    GeoSegment2& edge = segments[i];
    GeoSegment2& next = segments[(i + 1) % count];
    GeoLine2 line, nextLine;
    if (GeoLineThroughPoints(edge.p1, edge.p2, &line) != GEO_OK) continue;
    if (GeoLineThroughPoints(next.p1, next.p2, &nextLine) != GEO_OK) continue;
    GeoPoint2 corner;
    if (!GeoIntersectLineRecords(line, nextLine, &corner)) continue;
    edge.p2 = corner;
    next.p1 = corner;
  }
}

void TevOffsetPointPolygon(GeoPoint2* points, int count, double distance) {
  if (!points || count < 3) return;
  GeoNormalizePolygon(GEO_POLYGON_CW, points, count);
  std::vector<GeoSegment2> segments(count);
  for (int i = 0; i < count; ++i) segments[i] = {points[i], points[(i + 1) % count]};
  TevOffsetPolygon(segments.data(), count, distance);
  for (int i = 0; i < count; ++i) points[i] = segments[i].p1;
}

int TevPolygonCentroid(const GeoPoint2* points, int count, double* x, double* y) {
  if (!points || count < 3) return TEV_CENTROID_DEGENERATE;
  std::vector<GeoPoint2> ring(points, points + count);
  GeoNormalizePolygon(GEO_POLYGON_CW, ring.data(), count);
  // Sums relative to the first vertex keep the products small for outlines
  // far from the origin.
  const GeoPoint2 origin = ring[0];
  double area = 0.0;
  double momentX = 0.0;
  double momentY = 0.0;
  for (int i = 0; i < count; ++i) {
    const GeoPoint2& p = ring[i];
    const GeoPoint2& q = ring[(i + 1) % count];
    double x1 = p.x - origin.x, y1 = p.y - origin.y;
    double x2 = q.x - origin.x, y2 = q.y - origin.y;
    area += 0.5 * (y1 + y2) * (x2 - x1);
    momentX -= (y2 - y1) * (x1 * x1 + x1 * x2 + x2 * x2) / 6.0;
    momentY += (x2 - x1) * (y1 * y1 + y1 * y2 + y2 * y2) / 6.0;
  }
  if (GeoIsZero(area)) return TEV_CENTROID_DEGENERATE;
  *x = origin.x + momentX / area;
  *y = origin.y + momentY / area;
  return TEV_CENTROID_OK;
}
