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

GeoSegment2 MovedLeft(const GeoSegment2& s, double distance) {
  double heading = TevLineAngle(s.p1.x, s.p1.y, s.p2.x, s.p2.y) * GEO_DEG_TO_RAD;
  double normal = heading + GEO_HALF_PI;
  // The signs come from the left normal; the sizes from the heading, so
  // axis-parallel edges move exactly along one axis.
  double dx = distance * Sign(std::cos(normal)) * std::fabs(std::sin(heading));
  double dy = distance * Sign(std::sin(normal)) * std::fabs(std::cos(heading));
  return {{s.p1.x + dx, s.p1.y + dy}, {s.p2.x + dx, s.p2.y + dy}};
}

// Both edges end at the crossing of their lines; parallel ones keep their ends.
void MeetAtCorner(GeoSegment2& edge, GeoSegment2& next) {
  GeoLine2 line, nextLine;
  if (GeoLineThroughPoints(edge.p1, edge.p2, &line) != GEO_OK) return;
  if (GeoLineThroughPoints(next.p1, next.p2, &nextLine) != GEO_OK) return;
  GeoPoint2 corner;
  if (!GeoIntersectLineRecords(line, nextLine, &corner)) return;
  edge.p2 = corner;
  next.p1 = corner;
}

}  // namespace

void TevOffsetPolygon(GeoSegment2* segments, int count, double distance) {
  if (!segments || count < 1 || std::fabs(distance) <= GEO_EPS) return;
  for (int i = 0; i < count; ++i) segments[i] = MovedLeft(segments[i], distance);
  for (int i = 0; i < count; ++i) MeetAtCorner(segments[i], segments[(i + 1) % count]);
}

void TevOffsetPointPolygon(GeoPoint2* points, int count, double distance) {
  if (!points || count < 3) return;
  GeoNormalizePolygon(GEO_POLYGON_CW, points, count);
  if (std::fabs(distance) <= GEO_EPS) return;
  // TevOffsetPolygon over the ring's edges, walked with two edges in hand
  // instead of a copy of them all, so a ring offset again takes no memory.
  // Point i takes the start of edge i once edge i - 1 has met it; the first
  // edge, which the last one meets, stays in hand to the end, and so does
  // the first point that the last edge starts from.
  auto edgeFrom = [&](int i) { return MovedLeft({points[i], points[(i + 1) % count]}, distance); };
  GeoSegment2 first = edgeFrom(0), edge = first;
  for (int i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    GeoSegment2 next = last ? first : edgeFrom(i + 1);
    MeetAtCorner(edge, next);
    if (i == 0) first = edge;
    else points[i] = edge.p1;
    if (last) first.p1 = next.p1;
    edge = next;
  }
  points[0] = first.p1;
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
