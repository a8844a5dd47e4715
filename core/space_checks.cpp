/*
 * Measures vectors, compares planes and segments within tolerance, and builds a line from two
 * points.
 */
#include "core/space_checks.h"

#include <cmath>

double GeoLength3(const GeoVector3& vector) {
  return std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
}

bool GeoPlanesCoincide(const GeoPlane& p, const GeoPlane& q) {
  if (GeoTolEqual(p.a, q.a) && GeoTolEqual(p.b, q.b) && GeoTolEqual(p.c, q.c) &&
      GeoTolEqual(p.d, q.d)) {
    return true;
  }
  // The same plane with all signs turned: (1, 0, 0, -5) matches (-1, 0, 0, 5). A scaled form such
  // as (2, 0, 0, -10) matches neither test.
  return GeoTolEqual(p.a, -q.a) && GeoTolEqual(p.b, -q.b) && GeoTolEqual(p.c, -q.c) &&
         GeoTolEqual(p.d, -q.d);
}

bool TevSegmentsEqual3(const GeoSegment3& s, const GeoSegment3& t) {
  if (GeoPointsEqual3(s.p1, t.p1) && GeoPointsEqual3(s.p2, t.p2)) return true;
  return GeoPointsEqual3(s.p1, t.p2) && GeoPointsEqual3(s.p2, t.p1);
}

void TevMakeLine3(const GeoPoint3& a, const GeoPoint3& b, GeoLine3* out) {
  *out = {a, {b.x - a.x, b.y - a.y, b.z - a.z}};
}
