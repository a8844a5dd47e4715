#include "core/geo_direction.h"

#include <cmath>

double GeoHalfAngleTan(double v) {
  if (GeoIsZero(v)) return 0.0;
  // (sqrt(v² + 1) - 1) / v, written without the cancellation for small v
  // and without overflow for large v.
  return v / (std::hypot(v, 1.0) + 1.0);
}

namespace {

int VectorQuadrant(double x, double y) {
  bool right = x >= -GEO_EPS;
  bool up = y >= -GEO_EPS;
  if (up) return right ? 1 : 2;
  return right ? 4 : 3;
}

// Quadrant of an angle already brought into its range, against the upper
// bounds of the first three quadrants (each widened by its tolerance).
int AngleQuadrant(double angle, double first, double second, double third) {
  if (angle <= first) return 1;
  if (angle <= second) return 2;
  if (angle <= third) return 3;
  return 4;
}

}  // namespace

int GeoQuadrant(int mode, const double* value) {
  switch (mode) {
    case GEO_QUADRANT_VECTOR:
      return VectorQuadrant(value[0], value[1]);
    case GEO_QUADRANT_PSEUDO: {
      double p = GeoWrapAngle(value[0], 4.0, -GEO_EPS, GEO_FOUR_BELOW);
      return AngleQuadrant(p, GEO_ONE_ABOVE, 2.0 + GeoTol(2.0), 3.0 + GeoTol(3.0));
    }
    case GEO_QUADRANT_DEGREES: {
      double a = GeoWrapAngle(value[0], 360.0, -GEO_EPS, GEO_360_BELOW);
      return AngleQuadrant(a, GEO_90_ABOVE, GEO_180_ABOVE, GEO_270_ABOVE);
    }
    case GEO_QUADRANT_RADIANS: {
      double a = GeoWrapAngle(value[0], GEO_TWO_PI, -GEO_EPS, GEO_TWO_PI_BELOW);
      return AngleQuadrant(a, GEO_HALF_PI_ABOVE, GEO_PI_ABOVE, GEO_THREE_HALF_PI_ABOVE);
    }
    default:
      return 0;
  }
}

double GeoDirection(int unit, const GeoPoint2& from, const GeoPoint2& to) {
  double dx = to.x - from.x;
  double dy = to.y - from.y;
  if (GeoIsZero(dx) && GeoIsZero(dy)) return 0.0;
  double pseudo = 0.0;
  switch (VectorQuadrant(dx, dy)) {
    case 1: pseudo = dx > GEO_EPS ? GeoHalfAngleTan(dy / dx) : 1.0; break;
    case 2: pseudo = dy > GEO_EPS ? 1.0 + GeoHalfAngleTan(-dx / dy) : 2.0; break;
    case 3: pseudo = dx < -GEO_EPS ? 2.0 + GeoHalfAngleTan(dy / dx) : 3.0; break;
    default: pseudo = dy < -GEO_EPS ? 3.0 + GeoHalfAngleTan(-dx / dy) : 0.0; break;
  }
  if (unit == GEO_DIRECTION_DEGREES) return GeoPseudoToAngle(0, pseudo);
  if (unit == GEO_DIRECTION_RADIANS) return GeoPseudoToAngle(1, pseudo);
  return pseudo;
}

namespace {

// The exact right angle a pseudo-angle stands for, when it is one.
bool RightAngle(double p, bool radians, double* angle) {
  if (std::fabs(p - 1.0) <= 2e-7) *angle = radians ? GEO_HALF_PI : 90.0;
  else if (std::fabs(p - 2.0) <= 3e-7) *angle = radians ? GEO_PI : 180.0;
  else if (std::fabs(p - 3.0) <= 4e-7) *angle = radians ? GEO_THREE_HALF_PI : 270.0;
  else return false;
  return true;
}

}  // namespace

double GeoPseudoToAngle(int flag, double pseudo) {
  bool radians = flag == 1;
  double p = pseudo;
  double angle = 0.0;
  if (p <= GEO_EPS) return 0.0;
  if (RightAngle(p, radians, &angle)) return angle;
  if (p >= GEO_FOUR_BELOW) p = GeoWrapAngle(p, 4.0, -4.0, GEO_FOUR_BELOW);
  // The fractional part keeps the sign, so a value just under 4 that became
  // slightly negative lands on 0 below.
  double whole = 0.0;
  double fraction = std::modf(p, &whole);
  if (fraction <= GEO_EPS) return RightAngle(p, radians, &angle) ? angle : 0.0;
  // The quadrant's start follows the whole part. (Comparing p against the
  // widened bounds instead, as 0.9999998 for radians, would add a quarter
  // turn to the one value that lies on such a bound but escaped the
  // right-angle test above.)
  int quadrant = whole >= 1.0 && whole <= 3.0 ? static_cast<int>(whole) : 0;
  angle = 2.0 * std::atan(fraction);
  if (radians) {
    constexpr double kStart[4] = {0.0, GEO_HALF_PI, GEO_PI, GEO_THREE_HALF_PI};
    return angle + kStart[quadrant];
  }
  return angle * GEO_RAD_TO_DEG + quadrant * 90.0;
}

double GeoAngleSweep(double a, double b) {
  return GeoTolAtMost(a, b) ? b - a : b + 360.0 - a;
}
