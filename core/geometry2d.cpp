/*
 * Fills and compares small plane-geometry records, converts between implicit lines (ax + by + c =
 * 0) and point-plus-direction rays, and measures distances, areas and centroids. Two points become
 * a line or ray first, normalization then gives unit length, and only after that does a line's
 * value read as a distance. Steps that can fail return GEO_OK or an error code and leave their
 * output unwritten on failure. Nothing is kept between calls.
 */
#include "core/geometry2d.h"

#include <cmath>

GeoPoint2* GeoMakePoint2(double x, double y, GeoPoint2* out) {
  if (out) *out = {x, y};
  return out;
}

GeoSegment2* GeoMakeSegment2(double x1, double y1, double x2, double y2, GeoSegment2* out) {
  if (out) *out = {{x1, y1}, {x2, y2}};
  return out;
}

GeoBox* GeoMakeBox(double x1, double y1, double x2, double y2, GeoBox* out) {
  if (out) *out = {x1, y1, x2, y2};
  return out;
}

// The arguments pair each coordinate with its difference (x, dx, y, dy), while the record stores
// x, y, dx, dy. All four are doubles, so a mix-up compiles silently.
GeoRay2* GeoMakeRay2(double x, double dx, double y, double dy, GeoRay2* out) {
  if (out) *out = {x, y, dx, dy};
  return out;
}

GeoArc* GeoMakeArc(double cx, double cy, double radius, std::int32_t unit, double start,
                   double end, GeoArc* out) {
  if (out) *out = {cx, cy, radius, unit, start, end};
  return out;
}

GeoLinkedPoint2* GeoMakeLinkedPoint(double x, double y, void* link1, void* link2,
                                    GeoLinkedPoint2* out) {
  if (out) *out = {{x, y}, link1, link2};
  return out;
}

void GeoZeroRecord(GeoPoint2* point) {
  if (point) *point = {0.0, 0.0};
}

void GeoBoxUnpack(double* x1, double* y1, double* x2, double* y2, const GeoBox& box) {
  *x1 = box.x1;
  *y1 = box.y1;
  *x2 = box.x2;
  *y2 = box.y2;
}

bool GeoPointsEqual2(const GeoPoint2& p, const GeoPoint2& q) {
  return GeoIsZero(p.x - q.x) && GeoIsZero(p.y - q.y);
}

void GeoSegmentBox(const GeoSegment2& segment, GeoBox* out) {
  const GeoPoint2& a = segment.p1;
  const GeoPoint2& b = segment.p2;
  *out = {GeoTolMin(a.x, b.x), GeoTolMin(a.y, b.y), GeoTolMax(a.x, b.x), GeoTolMax(a.y, b.y)};
}

bool GeoPointInBox(const GeoBox& box, const GeoPoint2& p) {
  GeoPoint2 corner1{box.x1, box.y1};
  GeoPoint2 corner2{box.x2, box.y2};
  // A box shrunk to a point accepts only GEO_EPS of difference, without the relative widening used
  // below. At coordinate 1000 that is 1e-7 instead of about 1e-4.
  if (GeoPointsEqual2(corner1, corner2)) return GeoPointsEqual2(p, corner1);
  return GeoTolBetween(p.x, box.x1, box.x2) && GeoTolBetween(p.y, box.y1, box.y2);
}

bool GeoPointInSegmentBox(const GeoSegment2& segment, const GeoPoint2& p) {
  return GeoTolBetween(p.x, segment.p1.x, segment.p2.x) &&
         GeoTolBetween(p.y, segment.p1.y, segment.p2.y);
}

bool GeoPointOnSegment(const GeoSegment2& segment, const GeoPoint2& p) {
  const GeoPoint2& a = segment.p1;
  const GeoPoint2& b = segment.p2;
  double dx = b.x - a.x;
  double dy = b.y - a.y;
  bool flatX = GeoIsZero(dx);
  bool flatY = GeoIsZero(dy);
  if (!flatX && !flatY) {
    if (!GeoPointInSegmentBox(segment, p)) return false;
    if (GeoPointsEqual2(p, a) || GeoPointsEqual2(p, b)) return true;
    // p shares a's x but is not a, so it cannot lie on a slanted segment. Leaving here also keeps
    // the slope division below away from a near-zero divisor.
    if (GeoIsZero(p.x - a.x)) return false;
    double slope = dy / dx;
    double slopeToP = (p.y - a.y) / (p.x - a.x);
    return GeoTolEqual(slope, slopeToP);
  }
  if (!flatX) return GeoTolBetween(p.x, a.x, b.x) && GeoTolEqual(p.y, a.y);
  if (!flatY) return GeoTolBetween(p.y, a.y, b.y) && GeoTolEqual(p.x, a.x);
  return GeoTolEqual(a.x, p.x) && GeoTolEqual(a.y, p.y);
}

double GeoDistance2(const GeoPoint2& p, const GeoPoint2& q) {
  return std::sqrt(GeoLengthSquared2(q.x - p.x, q.y - p.y));
}

double GeoLengthSquared2(double x, double y) { return x * x + y * y; }

// The result is signed for a proper segment. Normalization makes c <= 0, so the origin's side is
// negative whichever way the segment runs: for (0,1)-(1,1) the line is 0, 1, -1, and (0,3) gives 2
// while (0,0) gives -1.
double GeoPointLineDistance(const GeoPoint2& p, const GeoSegment2& segment) {
  if (GeoPointsEqual2(segment.p1, segment.p2)) return GeoDistance2(p, segment.p1);
  GeoLine2 line;
  if (GeoLineThroughPoints(segment.p1, segment.p2, &line) != GEO_OK) return 0.0;
  if (GeoNormalizeLine(&line) != GEO_OK) return 0.0;
  return GeoLineValue(p, line);
}

// Measures to the ray's whole infinite line, unsigned; a zero direction gives 0.
double GeoPointRayDistance(const GeoPoint2& p, const GeoRay2& ray) {
  double lengthSquared = GeoLengthSquared2(ray.dx, ray.dy);
  if (lengthSquared <= GEO_EPS) return 0.0;
  double cross = ray.dx * (p.y - ray.y) - ray.dy * (p.x - ray.x);
  return std::fabs(cross) / std::sqrt(lengthSquared);
}

// The normal (-dy, dx) points left of p1 to p2, so points on the left give positive values. It is
// as long as the segment, not a unit vector.
int GeoLineThroughPoints(const GeoPoint2& p1, const GeoPoint2& p2, GeoLine2* out) {
  double dx = p2.x - p1.x;
  double dy = p2.y - p1.y;
  if (GeoIsZero(dx) && GeoIsZero(dy)) return GEO_ERR_SAME_POINTS;
  // c from p1 and the differences rather than from the products of both
  // ends' coordinates: far from the origin those products cancel and take
  // the line's digits with them.
  *out = {-dy, dx, p1.x * dy - p1.y * dx};
  return GEO_OK;
}

int GeoNormalizeLine(GeoLine2* line) {
  double lengthSquared = GeoLengthSquared2(line->a, line->b);
  // The squared length is compared with GEO_EPS, so a normal shorter than about 0.000316 is
  // refused.
  if (lengthSquared <= GEO_EPS) return GEO_ERR_ZERO_NORMAL;
  double k = 1.0 / std::sqrt(lengthSquared);
  // Fix the sign so equal lines get equal records: c <= 0, and b >= 0 for a
  // line through the origin.
  if (line->c > GEO_EPS || (GeoIsZero(line->c) && line->b < -GEO_EPS)) k = -k;
  line->a *= k;
  line->b *= k;
  line->c *= k;
  return GEO_OK;
}

double GeoLineValue(const GeoPoint2& p, const GeoLine2& line) {
  return line.a * p.x + line.b * p.y + line.c;
}

// Swapping the normal's parts turns it by a right angle, and c is chosen so that p satisfies the
// new equation. The normal keeps its length.
void GeoPerpendicularRecord(const GeoLine2& line, const GeoPoint2& p, GeoLine2* out) {
  *out = {line.b, -line.a, line.a * p.y - line.b * p.x};
}

int GeoRayThroughPoints(const GeoPoint2& p1, const GeoPoint2& p2, GeoRay2* out) {
  if (GeoPointsEqual2(p1, p2)) return GEO_ERR_SAME_POINTS;
  *out = {p1.x, p1.y, p2.x - p1.x, p2.y - p1.y};
  return GEO_OK;
}

int GeoNormalizeRay(GeoRay2* ray) {
  double lengthSquared = GeoLengthSquared2(ray->dx, ray->dy);
  if (lengthSquared <= GEO_EPS) return GEO_ERR_ZERO_DIRECTION;
  double length = std::sqrt(lengthSquared);
  ray->dx /= length;
  ray->dy /= length;
  return GEO_OK;
}

// The ray starts at the foot of the perpendicular from the origin and has unit direction: 0, 2, -6
// gives point (0, 3) and direction (1, 0). Converting back yields 0, 1, -3, the same line scaled
// to a unit normal.
int GeoConvertLine(int mode, GeoLine2* line, GeoRay2* ray) {
  if (mode == GEO_LINE_TO_RAY) {
    double a = line->a;
    double b = line->b;
    double c = line->c;
    if (GeoIsZero(a) && GeoIsZero(b)) return GEO_ERR_ZERO_NORMAL;
    double s = GeoLengthSquared2(a, b);
    double length = std::sqrt(s);
    *ray = {-c * a / s, -c * b / s, b / length, -a / length};
    return GEO_OK;
  }
  if (mode == GEO_RAY_TO_LINE) {
    *line = {-ray->dy, ray->dx, ray->x * ray->dy - ray->y * ray->dx};
    return GEO_OK;
  }
  return 1;
}

// The angle is in degrees, counter-clockwise when positive: (2,1) turned by 90 about (1,1) lands
// on (1,2).
void GeoRotatePoint2(double angle, const GeoPoint2& centre, const GeoPoint2& p, GeoPoint2* out) {
  if (GeoIsZero(angle)) {
    *out = p;
    return;
  }
  double radians = angle * GEO_DEG_TO_RAD;
  double c = std::cos(radians);
  double s = std::sin(radians);
  double dx = p.x - centre.x;
  double dy = p.y - centre.y;
  *out = {centre.x + c * dx - s * dy, centre.y + s * dx + c * dy};
}

void GeoMidpoint2(const GeoPoint2& p, const GeoPoint2& q, GeoPoint2* out) {
  double hx = (q.x - p.x) * 0.5;
  double hy = (q.y - p.y) * 0.5;
  // A half-difference within GEO_EPS is dropped, so the midpoint keeps p's coordinate exactly.
  if (GeoIsZero(hx)) hx = 0.0;
  if (GeoIsZero(hy)) hy = 0.0;
  *out = {p.x + hx, p.y + hy};
}

double GeoPolygonArea(const GeoPoint2* points, int count) {
  if (!points || count < 3) return 0.0;
  // The ring must repeat its first point at the end; an open ring yields 0.
  if (!GeoPointsEqual2(points[0], points[count - 1])) return 0.0;
  // Coordinates relative to the lower-left corner keep the products small
  // for rings far from the origin.
  double minX = points[0].x;
  double minY = points[0].y;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    minY = std::min(minY, points[i].y);
  }
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    const GeoPoint2& a = points[i];
    const GeoPoint2& b = points[(i + 1) % count];
    // Each edge adds twice the signed trapezoid between it and the left side. The square (0,0),
    // (2,0), (2,2), (0,2), (0,0) sums to -8, giving area 4.
    sum += ((a.y - minY) - (b.y - minY)) * ((b.x - minX) + (a.x - minX));
  }
  return 0.5 * std::fabs(sum);
}

// Here the ring closes itself, and the result is signed, positive for counter-clockwise. Triangle
// (0,0), (3,0), (0,3) gives 9 and centroid (1,1). The centroid stays unwritten when the area is
// exactly zero.
double GeoRingTwiceArea(const GeoPoint2* points, size_t count, GeoPoint2* centroid) {
  if (!points || count < 3) return 0.0;
  const GeoPoint2 origin = points[0];
  double twice = 0.0, mx = 0.0, my = 0.0;
  for (size_t i = 0; i < count; ++i) {
    const double ax = points[i].x - origin.x, ay = points[i].y - origin.y;
    const GeoPoint2& q = points[(i + 1) % count];
    const double bx = q.x - origin.x, by = q.y - origin.y;
    const double cross = ax * by - bx * ay;
    twice += cross, mx += (ax + bx) * cross, my += (ay + by) * cross;
  }
  if (centroid && twice != 0) *centroid = {origin.x + mx / (3 * twice), origin.y + my / (3 * twice)};
  return twice;
}

GeoPoint2 GeoLocalOrigin(double x1, double y1, double x2, double y2) {
  constexpr double kGrid = 1024;
  // The centre is rounded to a multiple of 1024 per axis: x from 1000 to 3000 has centre 2000 and
  // gives 2048. Nearby extents can therefore share one origin.
  return {std::round((x1 + x2) / 2 / kGrid) * kGrid, std::round((y1 + y2) / 2 / kGrid) * kGrid};
}
