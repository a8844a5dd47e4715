#include "core/geo_intersect.h"
#include "core/geometry3d.h"

// The plan crossing used by the 3D line intersection in a plane's own frame.
int GeoCrossSegmentsLocal(const GeoSegment2& a, const GeoSegment2& b, GeoPoint2* out) {
  return GeoCrossSegments(a, b, out);
}
