/*
 * Works out a band's four corners in one place, TevThickLineCorners, and repackages them as points
 * or as a flat coordinate list. The quad test turns four corners back into points for the general
 * polygon test.
 */
#include "core/thick_line.h"

#include <cmath>

#include "core/angles.h"
#include "core/point_in_polygon.h"

void TevThickLineCorners(double x1, double y1, double x2, double y2, double w, double w2,
                         double* xs, double* ys) {
  double length = std::sqrt(GeoLengthSquared2(x2 - x1, y2 - y1));
  double angle = TevLineAngle(x1, y1, x2, y2) * GEO_DEG_TO_RAD;
  double c = std::cos(angle);
  double s = std::sin(angle);
  // Left normal (-s, c).
  xs[0] = x1 - w2 * s;
  ys[0] = y1 + w2 * c;
  // The right side lies the rest of the width, w - w2, against the normal. From (0, 0) to (10, 0)
  // with w 0.3 and w2 0.1, the corners are (0, 0.1), (0, -0.2), (10, -0.2) and (10, 0.1).
  xs[1] = x1 + (w - w2) * s;
  ys[1] = y1 - (w - w2) * c;
  xs[2] = xs[1] + length * c;
  ys[2] = ys[1] + length * s;
  xs[3] = xs[0] + length * c;
  ys[3] = ys[0] + length * s;
}

std::array<GeoPoint2, 4> TevThickLineBand(const GeoPoint2& from, const GeoPoint2& to, double w, double w2) {
  double xs[4], ys[4];
  TevThickLineCorners(from.x, from.y, to.x, to.y, w, w2, xs, ys);
  return {GeoPoint2{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
}

void TevThickLineOutline(double x1, double y1, double x2, double y2, double w, double w2,
                         double* out) {
  double xs[4], ys[4];
  TevThickLineCorners(x1, y1, x2, y2, w, w2, xs, ys);
  for (int i = 0; i < 4; ++i) {
    out[2 * i] = xs[i];
    out[2 * i + 1] = ys[i];
  }
}

bool TevPointInQuad(double x, double y, const double* xs, const double* ys) {
  const GeoPoint2 quad[4] = {{xs[0], ys[0]}, {xs[1], ys[1]}, {xs[2], ys[2]}, {xs[3], ys[3]}};
  return TevPointInPolygon({x, y}, quad, 4);
}
