/*
 * Works out a face's plane from its outline and picks the coordinate to drop when the face is
 * flattened to 2D.
 */
#include "output/render_face_geometry.h"

#include <cmath>

#include "output/render_scene.h"

bool TevRenderFacePlane(const TevRenderFace& face, GeoPlane* plane) {
  if (face.vertices.size() < 3) return false;
  const GeoPoint3& p0 = face.vertices[0];
  const GeoPoint3& p1 = face.vertices[1];
  for (size_t i = 2; i < face.vertices.size(); ++i) {
    const GeoPoint3& p = face.vertices[i];
    GeoVector3 u{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z}, v{p.x - p0.x, p.y - p0.y, p.z - p0.z};
    GeoVector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // The cross product's length is twice the triangle's area, so nearly zero means the three
    // points are on one line. If the first two coincide, every later vertex fails here.
    if (length <= 1e-12) continue;
    n = {n.x / length, n.y / length, n.z / length};
    *plane = {n.x, n.y, n.z, -(n.x * p0.x + n.y * p0.y + n.z * p0.z)};
    return true;
  }
  return false;
}

uint8_t TevRenderDominantAxis(const GeoPlane& p) {
  // The margin keeps rounding noise from switching axes: (0.577, 0.577, 0.577) stays at 0, while
  // (0, 0.6, 0.8) gives 2.
  auto above = [](double x, double y) { return std::fabs(x) > std::fabs(y) + 1e-7 + 1e-7 * std::fabs(y); };
  uint8_t axis = 0;
  if (above(p.b, p.a)) {
    axis = 1;
    if (above(p.c, p.b)) axis = 2;
  }
  if (above(p.c, p.a)) {
    axis = 2;
    if (above(p.b, p.c)) axis = 1;
  }
  return axis;
}
