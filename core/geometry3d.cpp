/*
 * Intersects and measures lines, segments and planes in space, converts between Cartesian and
 * spherical coordinates, and samples cubic B-splines. Small vector helpers carry the arithmetic,
 * and the larger routines build on one another, so that equal points or a zero direction reported
 * by a lower routine become a simpler point case above it. Lines are crossed in plan first and
 * their heights compared afterwards; those parallel in plan are turned into a local frame and
 * crossed there. No state is kept between calls, and the heap records of numbered points pass to
 * the caller or to the caller's list.
 */
#include "core/geometry3d.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <vector>

#include "core/view_matrix.h"

namespace {

GeoVector3 Sub(const GeoPoint3& p, const GeoPoint3& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
GeoPoint3 Add(const GeoPoint3& p, const GeoVector3& v, double t) {
  return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z};
}
double Dot(const GeoVector3& u, const GeoVector3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }
GeoVector3 Cross(const GeoVector3& u, const GeoVector3& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
GeoVector3 Scaled(const GeoVector3& v, double f) { return {v.x * f, v.y * f, v.z * f}; }
GeoVector3 Normal(const GeoPlane& plane) { return {plane.a, plane.b, plane.c}; }
// Zero on the plane, with opposite signs on its two sides. The value is the distance times the
// length of the normal, so it is a true distance only for a normalised plane.
double PlaneValue(const GeoPlane& plane, const GeoPoint3& p) {
  return Dot(Normal(plane), p) + plane.d;
}

}  // namespace

GeoPoint3* GeoMakePoint3(double x, double y, double z, GeoPoint3* out) {
  if (out) *out = {x, y, z};
  return out;
}

GeoSegment3* GeoMakeSegment3(double x1, double y1, double z1, double x2, double y2, double z2,
                             GeoSegment3* out) {
  if (out) *out = {{x1, y1, z1}, {x2, y2, z2}};
  return out;
}

GeoLine3* GeoMakeLine3ByAxis(double x, double dx, double y, double dy, double z, double dz,
                             GeoLine3* out) {
  if (out) *out = {{x, y, z}, {dx, dy, dz}};
  return out;
}

GeoSegment3* GeoMakeSegment3ByAxis(double x1, double x2, double y1, double y2, double z1,
                                   double z2, GeoSegment3* out) {
  if (out) *out = {{x1, y1, z1}, {x2, y2, z2}};
  return out;
}

bool GeoPointsEqual3(const GeoPoint3& p, const GeoPoint3& q) {
  return GeoIsZero(p.x - q.x) && GeoIsZero(p.y - q.y) && GeoIsZero(p.z - q.z);
}

double GeoDistance3(const GeoPoint3& p, const GeoPoint3& q) {
  GeoVector3 d = Sub(p, q);
  return std::sqrt(Dot(d, d));
}

void GeoCross3(const GeoVector3& u, const GeoVector3& v, GeoVector3* out) { *out = Cross(u, v); }

// The limit applies to the squared length, so vectors much longer than eps itself can still become
// zero. out may be the same record as v, since the result is complete before it is stored.
void GeoNormalizeVector3(const GeoVector3& v, GeoVector3* out) {
  double squared = Dot(v, v);
  *out = squared <= GEO_EPS ? GeoVector3{0, 0, 0} : Scaled(v, 1.0 / std::sqrt(squared));
}

void GeoOrderBox3(const GeoSegment3& segment, GeoSegment3* out) {
  const GeoPoint3& a = segment.p1;
  const GeoPoint3& b = segment.p2;
  *out = {{GeoTolMin(a.x, b.x), GeoTolMin(a.y, b.y), GeoTolMin(a.z, b.z)},
          {GeoTolMax(a.x, b.x), GeoTolMax(a.y, b.y), GeoTolMax(a.z, b.z)}};
}

// The direction is not normalised: parameter 0 gives p1 and parameter 1 gives p2.
int GeoLine3FromPoints(const GeoPoint3& p1, const GeoPoint3& p2, GeoLine3* out) {
  if (GeoPointsEqual3(p1, p2)) return GEO_ERR_SAME_POINTS;
  *out = {p1, Sub(p2, p1)};
  return GEO_OK;
}

// For example, direction (3, 0, 4) has squared length 25 and is scaled by 0.2 to (0.6, 0, 0.8).
// The point is not touched.
int GeoNormalizeLine3(GeoLine3* line) {
  double squared = Dot(line->direction, line->direction);
  if (squared <= GEO_EPS) return GEO_ERR_ZERO_DIRECTION;
  if (std::fabs(squared - 1.0) <= GeoTol(1.0)) return GEO_OK;
  line->direction = Scaled(line->direction, 1.0 / std::sqrt(squared));
  return GEO_OK;
}

int GeoPlaneThroughPoints(const GeoPoint3& p1, const GeoPoint3& p2, const GeoPoint3& p3,
                          GeoPlane* out) {
  if (GeoPointsEqual3(p1, p2) || GeoPointsEqual3(p1, p3) || GeoPointsEqual3(p2, p3)) {
    return GEO_ERR_PLANE_SAME_POINTS;
  }
  return GeoPlaneFromPointDirs(p2, Sub(p2, p1), Sub(p3, p1), out);
}

int GeoPlaneFromPointDirs(const GeoPoint3& point, const GeoVector3& u, const GeoVector3& v,
                          GeoPlane* out) {
  // The components grow with the lengths of u and v, so the collinearity test below depends on the
  // size of the vectors as well as on the angle between them.
  GeoVector3 n = Cross(u, v);
  *out = {n.x, n.y, n.z, -Dot(n, point)};
  if (GeoIsZero(n.x) && GeoIsZero(n.y) && GeoIsZero(n.z)) return GEO_ERR_PLANE_COLLINEAR;
  return GEO_OK;
}

int GeoNormalizePlane(GeoPlane* plane) {
  GeoVector3 n = Normal(*plane);
  double squared = Dot(n, n);
  if (squared <= GEO_EPS) return GEO_ERR_PLANE_COLLINEAR;
  if (std::fabs(squared - 1.0) <= GeoTol(1.0)) return GEO_OK;
  // d is scaled with the normal; otherwise the plane would move. Afterwards PlaneValue gives
  // signed distances.
  double f = 1.0 / std::sqrt(squared);
  *plane = {plane->a * f, plane->b * f, plane->c * f, plane->d * f};
  return GEO_OK;
}

int GeoIntersectPlanes(const GeoPlane& plane1, const GeoPlane& plane2, GeoLine3* out) {
  GeoVector3 n1 = Normal(plane1);
  GeoVector3 n2 = Normal(plane2);
  GeoVector3 d = Cross(n1, n2);
  double squared = Dot(d, d);
  if (squared <= GEO_EPS) return 0;
  // w x d / |d|^2 satisfies both plane equations and is perpendicular to d, which makes it the
  // point nearest the origin. For x = 2 and y = 3, d is (0, 0, 1), w is (-3, 2, 0) and the point
  // is (2, 3, 0).
  GeoVector3 w = Sub(Scaled(n1, plane2.d), Scaled(n2, plane1.d));
  *out = {Scaled(Cross(w, d), 1.0 / squared), d};
  return 1;
}

int GeoIntersectThreePlanes(const GeoPlane& plane1, const GeoPlane& plane2,
                            const GeoPlane& plane3, GeoPoint3* out) {
  // Cramer's rule on N p = -d: each coordinate replaces one column of N.
  GeoVector3 n1 = Normal(plane1), n2 = Normal(plane2), n3 = Normal(plane3);
  // The triple product vanishes when the three normals lie in one plane, as with two parallel
  // planes or three planes parallel to one line; there is then no single common point.
  double det = Dot(n1, Cross(n2, n3));
  if (GeoIsZero(det)) return 0;
  GeoVector3 rhs{-plane1.d, -plane2.d, -plane3.d};
  GeoVector3 column_x{n1.x, n2.x, n3.x}, column_y{n1.y, n2.y, n3.y}, column_z{n1.z, n2.z, n3.z};
  *out = {Dot(rhs, Cross(column_y, column_z)) / det, Dot(column_x, Cross(rhs, column_z)) / det,
          Dot(column_x, Cross(column_y, rhs)) / det};
  return 1;
}

int GeoSegment3PlaneIntersection(const GeoSegment3& segment, const GeoPlane& plane,
                                 GeoPoint3* out) {
  const GeoPoint3& p1 = segment.p1;
  const GeoPoint3& p2 = segment.p2;
  GeoLine3 line;
  // Equal ends leave no direction to follow, so the segment counts as one point that is either in
  // the plane or not.
  if (GeoLine3FromPoints(p1, p2, &line) != GEO_OK) {
    if (!GeoIsZero(PlaneValue(plane, p1))) return 0;
    *out = p1;
    return 1;
  }
  // s is the change of the plane value from p1 to p2; zero means the segment runs parallel to the
  // plane. For (0, 0, 0) to (0, 0, 4) and the plane z = 1, s is 4, the value at p1 is -1, and the
  // parameter 0.25 gives (0, 0, 1).
  double s = Dot(Normal(plane), line.direction);
  if (GeoIsZero(s)) return 0;
  GeoPoint3 point = Add(p1, line.direction, -PlaneValue(plane, p1) / s);
  bool within = GeoTolBetween(point.x, p1.x, p2.x) || GeoTolBetween(point.y, p1.y, p2.y) ||
                GeoTolBetween(point.z, p1.z, p2.z);
  if (!within) return 0;
  *out = point;
  return 1;
}

double GeoPointLineDistance3(const GeoPoint3& p, const GeoLine3& line) {
  // The copy is normalised so that the caller's line keeps its own direction length.
  GeoLine3 unit = line;
  if (GeoNormalizeLine3(&unit) != GEO_OK) return GeoDistance3(p, line.point);
  GeoVector3 w = Sub(p, unit.point);
  // Crossing twice with the unit direction leaves the part of w perpendicular to the line,
  // reversed. With direction (0, 0, 1) and w = (3, 4, 5) the result is (-3, -4, 0), hence distance
  // 5.
  GeoVector3 perpendicular = Cross(unit.direction, Cross(unit.direction, w));
  return std::sqrt(Dot(perpendicular, perpendicular));
}

double GeoPointLineDistance3(const GeoPoint3& p, const GeoPoint3& a, const GeoPoint3& b) {
  GeoLine3 line;
  if (GeoLine3FromPoints(a, b, &line) != GEO_OK) return GeoDistance3(p, a);
  return GeoPointLineDistance3(p, line);
}

namespace {

// Lines parallel in plan: crossed in the frame of the plane through a and
// the end of b farther from a's line.
int IntersectInCommonPlane(const GeoSegment3& a, const GeoSegment3& b, GeoPoint3* out) {
  *out = {0, 0, 0};
  double d1 = GeoPointLineDistance3(b.p1, a.p1, a.p2);
  double d2 = GeoPointLineDistance3(b.p2, a.p1, a.p2);
  if (d1 <= GEO_EPS && d2 <= GEO_EPS) return 0;  // the lines coincide
  // An end lying on a's line would give a zero normal and no usable frame. The test above has
  // ensured that at least one end is off it.
  const GeoPoint3& far = GeoTolAbove(d2, d1) ? b.p2 : b.p1;
  ViewMatrix to_local, from_local;
  GeoLocalFrame(a.p1, a.p2, far, &to_local, &from_local);
  GeoPoint3 local[4];
  const GeoPoint3* ends[4] = {&a.p1, &a.p2, &b.p1, &b.p2};
  for (int i = 0; i < 4; ++i) ViewTransformPoint(to_local, *ends[i], &local[i]);
  GeoSegment2 plan_a{{local[0].x, local[0].y}, {local[1].x, local[1].y}};
  GeoSegment2 plan_b{{local[2].x, local[2].y}, {local[3].x, local[3].y}};
  GeoPoint2 crossing;
  if (!GeoCrossSegmentsLocal(plan_a, plan_b, &crossing)) return 0;
  // The frame puts the plane at z = 0, so the crossing goes back with that height.
  ViewTransformPoint(from_local, {crossing.x, crossing.y, 0}, out);
  return 1;
}

}  // namespace

int GeoIntersectLines3(int mode, const GeoSegment3& a, const GeoSegment3& b, GeoPoint3* out) {
  GeoVector3 da = Sub(a.p2, a.p1);
  GeoVector3 db = Sub(b.p2, b.p1);
  // The cross product of the two directions in plan, and the divisor of both parameters below. It
  // is also zero when either direction is vertical or has no length.
  double det = da.x * db.y - da.y * db.x;
  if (GeoIsZero(det)) return IntersectInCommonPlane(a, b, out);

  double wx = a.p1.x - b.p1.x;
  double wy = a.p1.y - b.p1.y;
  // For a from (0, 0, 0) to (4, 0, 0) and b from (1, -1, 0) to (1, 1, 0), det is 8, ta is 0.25 and
  // tb is 0.5; both give (1, 0, 0).
  double ta = (wy * db.x - wx * db.y) / det;
  double tb = (wy * da.x - wx * da.y) / det;
  GeoPoint3 pa = Add(a.p1, da, ta);
  GeoPoint3 pb = Add(b.p1, db, tb);
  // The parameters were solved from x and y alone, so it is chiefly z that tells a real meeting
  // from one line passing over the other.
  if (!GeoTolEqual(pa.x, pb.x) || !GeoTolEqual(pa.y, pb.y) || !GeoTolEqual(pa.z, pb.z)) return 0;
  switch (mode) {
    case GEO_LINES3_INFINITE: break;
    case GEO_LINES3_SEGMENTS:
      if (!GeoParamOnSegment(ta) || !GeoParamOnSegment(tb)) return 0;
      break;
    case GEO_LINES3_ON_B:
      // Only b limits the point here; a may be extended beyond its ends.
      if (!GeoTolBetween(pb.x, b.p1.x, b.p2.x) || !GeoTolBetween(pb.y, b.p1.y, b.p2.y) ||
          !GeoTolBetween(pb.z, b.p1.z, b.p2.z)) {
        return 0;
      }
      break;
    default: return 0;
  }
  *out = pa;
  return 1;
}

int GeoIntersectSegments3(const GeoSegment3& a, const GeoSegment3& b, GeoPoint3* out) {
  return GeoIntersectLines3(GEO_LINES3_SEGMENTS, a, b, out);
}

int GeoIntersectLines3Rec(const GeoLine3& a, const GeoLine3& b, GeoPoint3* out) {
  // The second end lies one direction vector from the point, so the differences taken later give
  // back the direction.
  GeoSegment3 sa{a.point, Add(a.point, a.direction, 1.0)};
  GeoSegment3 sb{b.point, Add(b.point, b.direction, 1.0)};
  return GeoIntersectLines3(GEO_LINES3_INFINITE, sa, sb, out);
}

namespace {

// Azimuth of a vector off both axes, in [0, 2 pi).
double FreeAzimuth(double x, double y) {
  // atan2 gives negative angles below the x axis; a full turn is added to those, so (1, -1)
  // becomes 7 pi / 4 instead of -pi / 4.
  double azimuth = std::atan2(y, x);
  return azimuth < 0 ? azimuth + GEO_EXACT_TWO_PI : azimuth;
}

}  // namespace

void GeoCartesianToSpherical(const GeoVector3& v, GeoSpherical* out) {
  // Coordinates within eps of zero select an axis or plane case, which stores exact angle
  // constants. For example, (0, -2, 0) gives r = 2, azimuth three half pi and polar half pi.
  bool x0 = GeoIsZero(v.x), y0 = GeoIsZero(v.y), z0 = GeoIsZero(v.z);
  double length = std::sqrt(Dot(v, v));
  if (x0 && y0 && z0) {
    *out = {0, 0, 0};
  } else if (z0) {  // in the x-y plane
    double azimuth;
    if (y0) azimuth = v.x < -GEO_EPS ? GEO_EXACT_PI : 0.0;
    else if (x0) azimuth = v.y >= -GEO_EPS ? GEO_EXACT_HALF_PI : GEO_EXACT_THREE_HALF_PI;
    else azimuth = FreeAzimuth(v.x, v.y);
    // On an axis the radius is the one remaining coordinate, so residues within eps in the others
    // do not enter it.
    double r = y0 ? std::fabs(v.x) : x0 ? std::fabs(v.y) : length;
    *out = {r, azimuth, GEO_EXACT_HALF_PI};
  } else if (x0 && y0) {  // on the z axis
    *out = v.z < -GEO_EPS ? GeoSpherical{-v.z, 0, GEO_EXACT_PI} : GeoSpherical{v.z, 0, 0};
  } else {
    double azimuth;
    if (x0) azimuth = v.y < -GEO_EPS ? GEO_EXACT_THREE_HALF_PI : GEO_EXACT_HALF_PI;
    else if (y0) azimuth = v.x < -GEO_EPS ? GEO_EXACT_PI : 0.0;
    else azimuth = FreeAzimuth(v.x, v.y);
    *out = {length, azimuth, std::acos(v.z / length)};
  }
}

int GeoSphericalToCartesian(const GeoSpherical& s, GeoVector3* out) {
  // This comes before the angle checks, so a tiny or negative radius gives the zero vector with
  // success whatever the angles are.
  if (s.r <= GEO_EPS) {
    *out = {0, 0, 0};
    return GEO_OK;
  }
  if (s.polar < -GEO_EPS || s.azimuth < -GEO_EPS) return GEO_ERR_NEGATIVE_ANGLE;
  double azimuth = s.azimuth;
  // The tolerance keeps an azimuth that exceeds a full turn only by rounding from being stepped
  // down.
  double full_turn = GEO_EXACT_TWO_PI + GeoTol(GEO_EXACT_TWO_PI);
  // fmod first keeps the stepping short for huge angles.
  if (azimuth > 1000 * GEO_EXACT_TWO_PI) azimuth = std::fmod(azimuth, GEO_EXACT_TWO_PI);
  while (azimuth > full_turn) azimuth -= GEO_EXACT_TWO_PI;
  if (s.polar > GEO_EXACT_PI + GeoTol(GEO_EXACT_PI)) return GEO_ERR_POLAR_RANGE;
  // The distance from the z axis; the azimuth then splits it between x and y.
  double ring = s.r * std::sin(s.polar);
  *out = {ring * std::cos(azimuth), ring * std::sin(azimuth), s.r * std::cos(s.polar)};
  return GEO_OK;
}

void GeoLocalFrame(const GeoPoint3& p1, const GeoPoint3& p2, const GeoPoint3& p3,
                   ViewMatrix* toLocal, ViewMatrix* fromLocal) {
  // The normal is (p2 - p1) x (p3 - p1), so exchanging p2 and p3 reverses it. Collinear points
  // make it zero.
  ViewSphericalFrame(p1, Cross(Sub(p2, p1), Sub(p3, p1)), toLocal, fromLocal);
}

GeoNumberedPoint3* GeoNewNumberedPoint3() {
  return static_cast<GeoNumberedPoint3*>(ListNewPlainRecord(sizeof(GeoNumberedPoint3)));
}

// The list must own its items: each is released with std::free, and neither they nor the list may
// be used afterwards.
void GeoFreeNumberedPointList3(TevList* list) {
  while (ListCount(list) > 0) std::free(ListRemove(list, TEV_LIST_HEAD, TEV_LIST_HEAD));
  ListDestroy(list);
}

namespace {

// The uniform cubic B-spline of one span at t.
GeoPoint3 SplinePoint(const GeoPoint3* p, double t) {
  // Evaluates one coordinate's cubic, with the common divisor 6 taken last. Controls 0, 1, 2, 3
  // give 1 at t = 0 and 2 at t = 1. The curve generally misses its control points, but one span's
  // end equals the next one's start.
  auto axis = [t](double p0, double p1, double p2, double p3) {
    double a = -p0 + 3 * p1 - 3 * p2 + p3;
    double b = 3 * p0 - 6 * p1 + 3 * p2;
    double c = -3 * p0 + 3 * p2;
    double d = p0 + 4 * p1 + p2;
    return (((a * t + b) * t + c) * t + d) / 6.0;
  };
  return {axis(p[0].x, p[1].x, p[2].x, p[3].x), axis(p[0].y, p[1].y, p[2].y, p[3].y),
          axis(p[0].z, p[1].z, p[2].z, p[3].z)};
}

// The sample's number is the count before it is raised. The list takes the record over on success;
// a refused record is freed here and the count stays as it was.
bool AppendSample(TevList* out, const GeoPoint3& point, int* count) {
  GeoNumberedPoint3* sample = GeoNewNumberedPoint3();
  if (!sample) return false;
  *sample = {*count, point};
  if (!ListInsert(out, TEV_LIST_TAIL, sample)) {
    std::free(sample);
    return false;
  }
  ++*count;
  return true;
}

}  // namespace

int GeoSplineSamples(const GeoPoint3* control, int n, int* count, std::vector<GeoPoint3>* out) {
  // Fewer than four points leave no span (and would divide by zero).
  if (!control || n < 4) return GEO_ERR_SPLINE_INPUT;
  std::int64_t step = n - 2;
  // Rounds up to a multiple of n - 2 in 64 bits, so a large count cannot overflow. With n = 6 and
  // a count of 10, raised is 12, per_span is 4 and total is 13. With n = 7, raised is 10, per_span
  // is 10 / 4 = 2 and total is 9, fewer than asked for.
  std::int64_t raised = *count > 0 ? (*count + step - 1) / step * step : 0;
  std::int64_t per_span = raised / (n - 3);
  if (per_span < 1 || per_span > INT32_MAX) return GEO_ERR_SPLINE_INPUT;
  std::int64_t total = (n - 3) * per_span + 1;
  if (total > INT32_MAX) return GEO_ERR_SPLINE_INPUT;
  try {
    // Reserving the whole amount first means a failure leaves out's contents unchanged, and the
    // appends below need no further memory.
    out->reserve(out->size() + static_cast<size_t>(total));
  } catch (const std::exception&) {
    return GEO_ERR_SPLINE_INPUT;
  }
  // There are n - 3 spans, each using four consecutive controls. Spans after the first start at j
  // = 1, because their start is the previous span's last sample.
  for (int span = 0; span + 3 < n; ++span)
    for (std::int64_t j = span == 0 ? 0 : 1; j <= per_span; ++j)
      out->push_back(SplinePoint(&control[span], static_cast<double>(j) / static_cast<double>(per_span)));
  *count = static_cast<int>(total);
  return GEO_OK;
}

int GeoSplinePoints(int n, TevList* control, int* count, TevList** out) {
  // More points than the list holds would wrap round it.
  if (!control || n < 4 || n > ListCount(control)) return GEO_ERR_SPLINE_INPUT;
  // Read through the nodes so the caller's list keeps its cursor.
  std::vector<GeoPoint3> points;
  // Points are taken in list order; their number fields are not read.
  for (const TevListNode* node = control->head; node && std::ssize(points) < n; node = node->next) {
    points.push_back(static_cast<const GeoNumberedPoint3*>(node->item)->point);
  }
  std::vector<GeoPoint3> samples;
  // Sampling works on a copy, so a failure before the samples are appended leaves the caller's
  // count alone.
  int wanted = *count;
  if (GeoSplineSamples(points.data(), n, &wanted, &samples) != GEO_OK) return GEO_ERR_SPLINE_INPUT;
  // A list is created only once the samples exist, so rejected input leaves a null *out null.
  if (!*out) *out = ListCreate();
  if (!*out) return GEO_ERR_SPLINE_INPUT;
  *count = 0;
  // The count rises with each stored sample, so after a failure here it tells how many were
  // appended by this call.
  for (const GeoPoint3& sample : samples)
    if (!AppendSample(*out, sample, count)) return GEO_ERR_SPLINE_INPUT;
  return GEO_OK;
}
