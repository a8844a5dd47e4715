#pragma once
// Comparisons of 3D records and matrices for the 3D geometry tests.
#include <gtest/gtest.h>

#include "core/geometry3d.h"
#include "core/view_matrix.h"

inline void ExpectPoint3Near(const GeoPoint3& p, double x, double y, double z,
                             double error = 1e-9) {
  EXPECT_NEAR(p.x, x, error);
  EXPECT_NEAR(p.y, y, error);
  EXPECT_NEAR(p.z, z, error);
}

// The point transformed by m.
inline GeoPoint3 Transformed(const ViewMatrix& m, const GeoPoint3& p) {
  GeoPoint3 out;
  ViewTransformPoint(m, p, &out);
  return out;
}
