/*
 * Rotates a column's two stored foot moments into the foundation's plan axes and negates its axial
 * force, so compression comes out positive.
 */
#include "analysis/column_foot_forces.h"

#include <cmath>

#include "structure/column_entity.h"

TevColumnFootForces TevColumnFoot(const TEV_COLUMN_ENTITY& column, int loadCase, double degrees) {
  const double a = degrees * 0.01745329251994329577;
  const double c = std::cos(a), s = std::sin(a);
  const double m1 = column.GetResult(3, loadCase), m3 = column.GetResult(5, loadCase);
  TevColumnFootForces f;
  f.down = -column.GetResult(1, loadCase);
  // At 90 degrees c is about 0 and s is 1, so aboutX becomes -m3 and aboutY becomes m1.
  f.aboutX = m1 * c - m3 * s;
  f.aboutY = m3 * c + m1 * s;
  return f;
}
