/*
 * Builds a stepped section line with its cut planes and tells where points and 3D segments lie
 * against it. Segment j runs from point j to point j + 1 and shares its index with plane j. The
 * parity of that index picks the axis: even cuts are measured in x, odd steps in y.
 */
#include "output/section_profile.h"

#include <algorithm>
#include <cmath>

#include "core/geo_tolerance.h"

TevSectionProfile TevMakeSectionProfile(std::vector<GeoPoint2> points) {
  TevSectionProfile profile;
  profile.points = std::move(points);
  for (size_t j = 0; j + 1 < profile.points.size(); ++j) {
    const GeoPoint2& p = profile.points[j];
    const GeoPoint2& q = profile.points[j + 1];
    GeoPlane plane{0, 0, 0, 0};
    GeoPlaneThroughPoints({p.x, p.y, 0}, {q.x, q.y, 0}, {(p.x + q.x) / 2, (p.y + q.y) / 2, 100}, &plane);
    // With a unit normal the plane equation gives signed distances, so the parallel check in
    // TevCutPlaneCrossing compares lengths.
    GeoNormalizePlane(&plane);
    profile.planes.push_back(plane);
  }
  return profile;
}

bool TevPointOnOrAboveProfile(const TevSectionProfile& profile, const GeoPoint3& p) {
  const std::vector<GeoPoint2>& P = profile.points;
  int n = static_cast<int>(P.size());
  for (int j = 0; j + 1 < n; j += 2)
    if (P[j].x + GeoTol(P[j].x) < p.x && p.x < P[j + 1].x - GeoTol(P[j + 1].x)) return GeoTolAtLeast(p.y, P[j].y);
  // Only inner points are tried. With (0,0), (4,0), (4,2), (9,2), x = 4 stops at k = 1 and takes
  // min(0, 2) = 0, so y = 1 counts as beyond.
  for (int k = 1; k + 1 < n; ++k) {
    if (std::fabs(p.x - P[k].x) > GeoTol(P[k].x)) continue;
    double d = 1.7e200;
    if (P[k - 1].y < 1.7e200) d = P[k - 1].y;
    if (P[k + 1].y < 1.7e200) d = std::min(d, P[k + 1].y);
    return GeoTolAtLeast(p.y, d);
  }
  return false;
}

namespace {

// v strictly beyond first and at most second, whichever way they run.
bool SectionProfileWithin(double v, double first, double second) {
  // The open first end leaves the joint of two neighbouring segments to the earlier one, so a
  // crossing there is not reported twice.
  if (first <= second) return v > first + GeoTol(first) && v <= second + GeoTol(second);
  return v < first - GeoTol(first) && v >= second - GeoTol(second);
}

}  // namespace

bool TevCutPlaneCrossing(const TevSectionProfile& profile, int j, const GeoPoint3& a, const GeoPoint3& b,
                         GeoPoint3* out, bool interiorOnly) {
  if (j < 0 || j + 1 >= static_cast<int>(profile.points.size())) return false;
  const GeoPlane& plane = profile.planes[j];
  double sa = plane.a * a.x + plane.b * a.y + plane.c * a.z + plane.d;
  double sb = plane.a * b.x + plane.b * b.y + plane.c * b.z + plane.d;
  if (GeoIsZero(sa - sb)) return false;  // parallel to the plane
  // Signed distances sa = 3 and sb = -1 give t = 3 / 4, three quarters of the way from a to b.
  double t = sa / (sa - sb);
  GeoPoint3 x{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
  // The distances to both ends add up to the length of a-b only when x lies between them.
  double ax = GeoDistance3(a, x), xb = GeoDistance3(x, b);
  if (std::fabs(ax + xb - GeoDistance3(a, b)) > GeoTol(ax + xb)) return false;
  if (interiorOnly && !GeoParamInside(t)) return false;
  const GeoPoint2& p = profile.points[j];
  const GeoPoint2& q = profile.points[j + 1];
  if (!(j % 2 == 0 ? SectionProfileWithin(x.x, p.x, q.x) : SectionProfileWithin(x.y, p.y, q.y))) return false;
  *out = x;
  return true;
}

bool TevOnProfileLine(const TevSectionProfile& profile, int j, const GeoPoint3& p) {
  const GeoPoint2& s = profile.points[j];
  return j % 2 == 0 ? GeoTolEqual(p.y, s.y) : GeoTolEqual(p.x, s.x);
}

bool TevOnProfileSegment(const TevSectionProfile& profile, int j, const GeoPoint3& p) {
  if (!TevOnProfileLine(profile, j, p)) return false;
  double v = j % 2 == 0 ? p.x : p.y;
  double first = j % 2 == 0 ? profile.points[j].x : profile.points[j].y;
  double second = j % 2 == 0 ? profile.points[j + 1].x : profile.points[j + 1].y;
  return GeoTolAtLeast(v, std::min(first, second)) && GeoTolAtLeast(std::max(first, second), v);
}
