#pragma once
// Where the grid lines lie: at the integer multiples of the spacing, so
// the world origin is always a grid point.
#include <cmath>

#include "core/geo_tolerance.h"

// The first multiple of the spacing at or just above c.
inline double TevFirstGridLine(double c, double spacing) {
  double r = std::fmod(std::fabs(c), spacing);
  if (c < 0) return c + r;
  return r > GEO_EPS ? c - r + spacing : c - r;
}
