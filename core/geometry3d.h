#pragma once
// Spatial records of doubles and the routines the 3D view, sections, roofs,
// stairs and camera paths share: points, segments, lines given by a point and
// a direction, planes, their intersections and distances, spherical
// coordinates, the local frame of a plane and the sampling of a smooth curve.
// Tolerances and conventions follow core/geo_tolerance.h and
// core/geometry2d.h: records read by reference, written by pointer (last);
// 0 for success or a small code, except routines that report a found flag.
// The 4x4 matrices behind the local frame are in core/view_matrix.h.
#include <cstdint>
#include <vector>

#include "core/geo_tolerance.h"
#include "core/geometry2d.h"
#include "core/list.h"

struct ViewMatrix;

// Angles on the axes as spherical coordinates store them: exact to the last
// bit, unlike the rounded constants of core/geo_tolerance.h.
constexpr double GEO_EXACT_HALF_PI = 1.5707963267948966;
constexpr double GEO_EXACT_PI = 3.141592653589793;
constexpr double GEO_EXACT_THREE_HALF_PI = 4.71238898038469;
constexpr double GEO_EXACT_TWO_PI = 6.283185307179586;

struct GeoPoint3 {
  double x, y, z;
};

// A direction or difference of points; the same record as a point.
using GeoVector3 = GeoPoint3;

// Two points; the line routines also read it as the line through its ends.
struct GeoSegment3 {
  GeoPoint3 p1, p2;
};

// The line through point with direction (not necessarily unit).
struct GeoLine3 {
  GeoPoint3 point;
  GeoVector3 direction;
};

// The plane a x + b y + c z + d = 0; (a, b, c) is its normal.
struct GeoPlane {
  double a, b, c, d;
};

// Distance r, azimuth in the x-y plane from +x, polar angle from +z, both in
// radians: x = r sin(polar) cos(azimuth), y = r sin(polar) sin(azimuth),
// z = r cos(polar).
struct GeoSpherical {
  double r, azimuth, polar;
};

// A numbered point of the curve sampler, a plain zeroed heap block (free
// with std::free, or a whole list with GeoFreeNumberedPointList3).
struct GeoNumberedPoint3 {
  std::int32_t number;
  GeoPoint3 point;
};

// Result codes of the 3D routines (2 and 4 as in core/geometry2d.h).
enum : int {
  GEO_ERR_PLANE_SAME_POINTS = 24,  // two of the three plane points are equal
  GEO_ERR_PLANE_COLLINEAR = 25,    // collinear plane points or a zero normal
  GEO_ERR_NEGATIVE_ANGLE = 59,     // a negative spherical angle
  GEO_ERR_POLAR_RANGE = 60,        // a polar angle beyond pi
  GEO_ERR_SPLINE_INPUT = 1,        // no control list, or too few points to sample
};

// GeoIntersectLines3 modes.
enum : int {
  GEO_LINES3_INFINITE = 0,  // the two infinite lines
  GEO_LINES3_SEGMENTS = 1,  // both parameters on their segments
  GEO_LINES3_ON_B = 2,      // the point within segment b's range on each axis
};

// Makers: fill and return out (null for a null out, writing nothing).
GeoPoint3* GeoMakePoint3(double x, double y, double z, GeoPoint3* out);
GeoSegment3* GeoMakeSegment3(double x1, double y1, double z1, double x2, double y2, double z2,
                             GeoSegment3* out);
// Point and direction axis by axis.
GeoLine3* GeoMakeLine3ByAxis(double x, double dx, double y, double dy, double z, double dz,
                             GeoLine3* out);
// Both ends axis by axis.
GeoSegment3* GeoMakeSegment3ByAxis(double x1, double x2, double y1, double y2, double z1,
                                   double z2, GeoSegment3* out);

bool GeoPointsEqual3(const GeoPoint3& p, const GeoPoint3& q);  // each coordinate within eps
double GeoDistance3(const GeoPoint3& p, const GeoPoint3& q);

// Vectors.
void GeoCross3(const GeoVector3& u, const GeoVector3& v, GeoVector3* out);  // u x v
// The unit vector; the zero vector when the squared length is at most eps.
void GeoNormalizeVector3(const GeoVector3& v, GeoVector3* out);
// Per axis the tolerant smaller coordinate into p1, the larger into p2.
void GeoOrderBox3(const GeoSegment3& segment, GeoSegment3* out);

// Lines and planes.
int GeoLine3FromPoints(const GeoPoint3& p1, const GeoPoint3& p2, GeoLine3* out);  // 0 or 2
// Unit direction; 4 (unchanged) for a squared length at most eps; a squared
// length within 2e-7 of 1 is left as it is.
int GeoNormalizeLine3(GeoLine3* line);
// 24 when two of the points are equal (out unwritten); otherwise
// GeoPlaneFromPointDirs(p2, p2 - p1, p3 - p1).
int GeoPlaneThroughPoints(const GeoPoint3& p1, const GeoPoint3& p2, const GeoPoint3& p3,
                          GeoPlane* out);
// Normal u x v through point; 25 when each normal component is within eps
// (the plane is written all the same).
int GeoPlaneFromPointDirs(const GeoPoint3& point, const GeoVector3& u, const GeoVector3& v,
                          GeoPlane* out);
// Unit normal; 25 (unchanged) for a squared normal at most eps.
int GeoNormalizePlane(GeoPlane* plane);

// Intersections: 1 and the result, or 0 with out unwritten.
// The common line: its point nearest the origin, direction N1 x N2.
int GeoIntersectPlanes(const GeoPlane& plane1, const GeoPlane& plane2, GeoLine3* out);
int GeoIntersectThreePlanes(const GeoPlane& plane1, const GeoPlane& plane2,
                            const GeoPlane& plane3, GeoPoint3* out);
// Inline: roof generation meets every pair of planes with four hip planes.
inline int GeoLine3PlaneIntersection(const GeoLine3& line, const GeoPlane& plane, GeoPoint3* out) {
  const GeoVector3& d = line.direction;
  const GeoPoint3& p = line.point;
  double s = plane.a * d.x + plane.b * d.y + plane.c * d.z;
  if (GeoIsZero(s)) return 0;
  double t = -((plane.a * p.x + plane.b * p.y + plane.c * p.z) + plane.d) / s;
  *out = {p.x + t * d.x, p.y + t * d.y, p.z + t * d.z};
  return 1;
}
// The point of the segment's line in the plane, accepted when at least one of
// its coordinates lies within the ends' range of that coordinate; callers
// needing a point strictly on the segment check the sides themselves.
int GeoSegment3PlaneIntersection(const GeoSegment3& segment, const GeoPlane& plane,
                                 GeoPoint3* out);

// Distance of p from the infinite line through a and b (from a itself when
// the two are equal points).
double GeoPointLineDistance3(const GeoPoint3& p, const GeoPoint3& a, const GeoPoint3& b);
// Distance of p from the line (from its point when the direction is zero).
double GeoPointLineDistance3(const GeoPoint3& p, const GeoLine3& line);

// The two segments taken as lines; 1 and the point on a. Lines parallel in
// plan are crossed in the frame of their common plane and report 0 with the
// point (0, 0, 0) when they coincide or miss.
int GeoIntersectLines3(int mode, const GeoSegment3& a, const GeoSegment3& b, GeoPoint3* out);
int GeoIntersectSegments3(const GeoSegment3& a, const GeoSegment3& b, GeoPoint3* out);  // mode 1
int GeoIntersectLines3Rec(const GeoLine3& a, const GeoLine3& b, GeoPoint3* out);       // mode 0
// The crossing of two plan segments (both parameters on their segments).
int GeoCrossSegmentsLocal(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* out);

// Spherical coordinates. Angles on the axes are stored exactly.
void GeoCartesianToSpherical(const GeoVector3& v, GeoSpherical* out);
// 0; 59 for a negative angle, 60 for a polar angle beyond pi (out unwritten).
// An azimuth beyond a full turn is brought back by whole turns.
int GeoSphericalToCartesian(const GeoSpherical& s, GeoVector3* out);

// The frame of the plane through three points: toLocal takes the plane to
// z = 0 with p1 at the origin, fromLocal takes it back.
void GeoLocalFrame(const GeoPoint3& p1, const GeoPoint3& p2, const GeoPoint3& p3,
                   ViewMatrix* toLocal, ViewMatrix* fromLocal);

// A new zeroed numbered point, or null.
GeoNumberedPoint3* GeoNewNumberedPoint3();
// Frees every point of a list of numbered points, then the list.
void GeoFreeNumberedPointList3(TevList* list);

// Samples the uniform cubic B-spline of the first n control points of
// control (GeoNumberedPoint3 items). *count is raised to a multiple of
// n - 2, giving count / (n - 3) samples per span; the joints are not
// repeated. The samples are appended to *out (a new list when it is null)
// numbered from 0, and *count becomes their number. 1, with nothing made,
// for a null list, n below 4 or beyond the list, or no samples per span; 1
// also when memory runs out (the samples made so far stay in *out).
int GeoSplinePoints(int n, TevList* control, int* count, TevList** out);
// The same samples of the first n points of control appended to *out, for
// callers that keep points in an array; 1, with nothing appended, for n
// below 4 or no samples per span.
int GeoSplineSamples(const GeoPoint3* control, int n, int* count, std::vector<GeoPoint3>* out);
