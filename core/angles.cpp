#include "core/angles.h"

#include <cmath>
#include <utility>

double TevLineAngle(double x1, double y1, double x2, double y2) {
  double dx = x2 - x1;
  double dy = y2 - y1;
  double base = GeoIsZero(dx) ? 90.0 : std::atan(std::fabs(dy) / std::fabs(dx)) * GEO_RAD_TO_DEG;
  bool down = y2 + GeoTol(y2) < y1;
  if (x2 + GeoTol(x2) < x1) return down ? 180.0 + base : 180.0 - base;
  return down ? 360.0 - base : base;
}

void TevNormalizeAngle(double* angle) {
  double a = *angle;
  if (!std::isfinite(a)) return;
  // Far-out values are reduced exactly first: stepping by 360 would take
  // ages, and beyond 2^53 it would not change the value at all.
  if (std::fabs(a) > 360.0 * 1000.0) a = std::fmod(a, 360.0);
  while (a >= GEO_360_BELOW) a -= 360.0;
  while (a < -GEO_EPS) a += 360.0;
  *angle = a;
}

double TevCcwSweep(double start, double end) {
  double sweep = end - start;
  if (!std::isfinite(sweep)) return 0.0;
  if (sweep < -360.0 * 1000.0) sweep = std::fmod(sweep, 360.0);
  while (sweep < 0) sweep += 360.0;
  return sweep;
}

void TevFoldAngle(double* angle) {
  if (*angle > GEO_90_ABOVE && *angle <= GEO_270_ABOVE) {
    *angle += 180.0;
    TevNormalizeAngle(angle);
  }
}

namespace {

// The three angles normalised; wraps is true when the sweep from start to
// end passes 0 (or start and end coincide).
struct Sweep {
  double start, end, test;
  bool wraps;
};

Sweep NormalizedSweep(double start, double end, double test) {
  TevNormalizeAngle(&start);
  TevNormalizeAngle(&end);
  TevNormalizeAngle(&test);
  return {start, end, test, !(end - GeoTol(end) > start)};
}

// The part of a wrapping sweep from start up to the seam.
bool AfterWrappingStart(const Sweep& s) {
  return s.start + GeoTol(s.start) < s.test && s.test <= GEO_360_ABOVE;
}

}  // namespace

bool TevAngleInArc(double start, double end, double test) {
  Sweep s = NormalizedSweep(start, end, test);
  if (!s.wraps) return s.start < s.test - GeoTol(s.test) && s.test < s.end - GeoTol(s.end);
  return s.test < s.end - GeoTol(s.end) || AfterWrappingStart(s);
}

bool TevAngleInArcEx(double start, double end, double test) {
  Sweep s = NormalizedSweep(start, end, test);
  if (GeoTolEqual(s.test, s.start) || GeoTolEqual(s.test, s.end)) return true;
  if (!s.wraps) return s.start <= s.test + GeoTol(s.test) && s.test <= s.end + GeoTol(s.end);
  return (s.test < s.end - GeoTol(s.end) && s.test >= -GEO_EPS) || AfterWrappingStart(s);
}

double TevAngleDifference(double a, double b) {
  constexpr double kHuge = 1.7e200;
  double best = std::fabs(a - b);
  if (!(best < kHuge - GeoTol(kHuge))) best = kHuge;
  // A later candidate wins only when it is smaller by more than the
  // tolerance, so ties keep the plain difference.
  for (double candidate : {std::fabs(a + 360.0 - b), std::fabs(a - b - 360.0)}) {
    if (candidate < best - GeoTol(best)) best = candidate;
  }
  return best;
}

double TevMirrorAngle(double angle, int axis) {
  if (axis != TEV_MIRROR_ABOUT_X && axis != TEV_MIRROR_ABOUT_Y) return angle;
  double r = angle * GEO_DEG_TO_RAD;
  double c = std::cos(r);
  double s = std::sin(r);
  if (axis == TEV_MIRROR_ABOUT_X) s = -s;
  else c = -c;
  return TevLineAngle(0.0, 0.0, c, s);
}

void TevSortSegmentEnds(GeoSegment2* segment) {
  double angle = TevLineAngle(segment->p1.x, segment->p1.y, segment->p2.x, segment->p2.y);
  if (angle > GEO_90_ABOVE && angle <= GEO_270_ABOVE) std::swap(segment->p1, segment->p2);
}
