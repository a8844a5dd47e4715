#pragma once
// The tolerance rules every geometric comparison of the program follows, and
// the rounded angle constants the geometry routines share. The constants are
// the program's own rounded values (not the library's pi), so results match
// to the last digit across every routine that uses them.
//
// - A difference, determinant, squared length or coordinate is zero when its
//   magnitude is at most GEO_EPS.
// - a equals b when |a - b| <= GeoTol(b): absolute plus relative to the
//   second, reference value. The orderings below use the same widening.
// - Two points are equal when each coordinate differs by at most GEO_EPS.
// - A segment parameter is on the segment in [-GEO_EPS, GEO_ONE_ABOVE] and
//   strictly inside in (GEO_EPS, GEO_ONE_BELOW).
#include <algorithm>
#include <cmath>

constexpr double GEO_EPS = 1e-7;

// Angle constants as the program rounds them.
constexpr double GEO_PI = 3.1415926536;
constexpr double GEO_HALF_PI = 1.5707963268;
constexpr double GEO_THREE_HALF_PI = 4.7123889804;
constexpr double GEO_TWO_PI = 6.2831853072;
constexpr double GEO_DEG_TO_RAD = 0.01745329252;
constexpr double GEO_RAD_TO_DEG = 57.2957795131;
constexpr double GEO_INV_TWO_PI = 0.1591549431;  // full turns per radian

// Constant bounds stored already widened by their tolerance.
constexpr double GEO_ONE_BELOW = 0.9999998;    // 1 - tol(1)
constexpr double GEO_ONE_ABOVE = 1.0000002;    // 1 + tol(1)
constexpr double GEO_TWO_BELOW = 1.9999997;    // 2 - tol(2)
constexpr double GEO_THREE_BELOW = 2.9999996;  // 3 - tol(3)
constexpr double GEO_FOUR_BELOW = 3.9999995;   // 4 - tol(4)
constexpr double GEO_90_ABOVE = 90.0000091;
constexpr double GEO_180_ABOVE = 180.0000181;
constexpr double GEO_270_ABOVE = 270.0000271;
constexpr double GEO_360_BELOW = 359.9999639;
constexpr double GEO_360_ABOVE = 360.0000361;
constexpr double GEO_HALF_PI_ABOVE = 1.5707965839;
constexpr double GEO_PI_ABOVE = 3.1415930678;
constexpr double GEO_THREE_HALF_PI_ABOVE = 4.7123895516;
constexpr double GEO_TWO_PI_BELOW = 6.2831845789;

// tol(b) = eps + eps |b|.
inline double GeoTol(double b) { return GEO_EPS + GEO_EPS * std::fabs(b); }

// |v| <= eps.
inline bool GeoIsZero(double v) { return std::fabs(v) <= GEO_EPS; }

// |value| <= tolerance.
inline bool GeoWithinTolerance(double value, double tolerance) {
  return std::fabs(value) <= tolerance;
}

// |a - b| <= e + e |b|.
inline bool GeoNearlyEqual(double a, double b, double e) {
  return std::fabs(a - b) <= e + e * std::fabs(b);
}

// Orderings of a against the reference value b.
inline bool GeoTolEqual(double a, double b) { return std::fabs(a - b) <= GeoTol(b); }
inline bool GeoTolBelow(double a, double b) { return a < b - GeoTol(b); }
inline bool GeoTolAbove(double a, double b) { return a > b + GeoTol(b); }
inline bool GeoTolAtMost(double a, double b) { return a <= b + GeoTol(b); }
inline bool GeoTolAtLeast(double a, double b) { return a >= b - GeoTol(b); }

// The smaller / larger of a and b; on a tie both give b.
inline double GeoTolMin(double a, double b) { return GeoTolBelow(a, b) ? a : b; }
inline double GeoTolMax(double a, double b) { return GeoTolAtMost(a, b) ? b : a; }

// v between a and b in either order, each bound widened by its own tolerance.
inline bool GeoTolBetween(double v, double a, double b) {
  double low = std::min(a, b);
  double high = std::max(a, b);
  return v >= low - GeoTol(low) && v <= high + GeoTol(high);
}

// Segment parameters (0 at the first end, 1 at the second).
inline bool GeoParamOnSegment(double t) { return t >= -GEO_EPS && t <= GEO_ONE_ABOVE; }
inline bool GeoParamInside(double t) { return t > GEO_EPS && t < GEO_ONE_BELOW; }

// Brings an angle into a range by whole periods: first up while below low,
// then down while at or above high (so a value just under a full turn may end
// slightly below low, as the routines expect). Values very far out are
// reduced with fmod first so the stepping always ends.
inline double GeoWrapAngle(double v, double period, double low, double high) {
  if (std::fabs(v) > 1000 * period) v = std::fmod(v, period);
  while (v < low) v += period;
  while (v >= high) v -= period;
  return v;
}
