/*
 * Turns an eye point and three angles into the matrices, image plane and pixel scale that the
 * camera's other methods read. Setup writes these fields and has to run again after a change of
 * view. PrimaryRay goes from a pixel to a world direction, ProjectSegment from world points back
 * to pixels; both use the same centre and pixelSize, so a line drawn over a ray-cast picture falls
 * on the same places.
 */
#include "output/render_camera.h"

#include <cmath>

#include "core/segment_clip.h"
#include "model/byte_block.h"
#include "model/general_settings.h"

namespace {

constexpr double kRenderCameraDegree = 0.017453292519943295;

// The product is built in r first, so out may be the same array as a or b; Setup passes view as
// both.
void MultiplyRenderMatrices(const double a[3][3], const double b[3][3], double out[3][3]) {
  double r[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) out[i][j] = r[i][j];
}

double DotRender3(const GeoVector3& a, const GeoVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

}  // namespace

void TevRenderCamera::Setup(const TevByteView& s) {
  using F = TevSettings3D;
  Setup(s.Int(F::ImageWidth), s.Int(F::ImageHeight),
        {s.Double(F::Viewpoint), s.Double(F::Viewpoint + 8), s.Double(F::Viewpoint + 16)},
        s.Double(F::Target), s.Double(F::Target + 8), s.Double(F::Target + 16));
}

void TevRenderCamera::Setup(int imageWidth, int imageHeight, const GeoPoint3& eye, double rollDegrees,
                            double pitchDegrees, double headingDegrees) {
  // A zero side would divide by zero below as a negative one would: both
  // become 10.
  width = imageWidth <= 0 ? 10 : imageWidth;
  height = imageHeight <= 0 ? 10 : imageHeight;
  centreX = width / 2, centreY = height / 2;
  position = eye;
  roll = rollDegrees, pitch = pitchDegrees, heading = headingDegrees;
  // Takes the larger of the two scales, so that a window of at least 0.4 by 0.3 fits the picture.
  // At 640 x 480 both give 0.000625; at 400 x 400 the width decides, 0.001 against 0.00075.
  pixelSize = 0.3 / height;
  if (0.3 / height + 1e-7 + 1e-7 * (0.3 / height) < 0.4 / width) pixelSize = 0.4 / width;

  // Row-vector turns: v · R.
  double cp = std::cos(pitch * kRenderCameraDegree), sp = std::sin(pitch * kRenderCameraDegree);
  double cr = std::cos(roll * kRenderCameraDegree), sr = std::sin(roll * kRenderCameraDegree);
  double ch = std::cos(heading * kRenderCameraDegree), sh = std::sin(heading * kRenderCameraDegree);
  const double rx[3][3] = {{1, 0, 0}, {0, cp, sp}, {0, -sp, cp}};
  const double ry[3][3] = {{cr, 0, -sr}, {0, 1, 0}, {sr, 0, cr}};
  const double rz[3][3] = {{ch, sh, 0}, {-sh, ch, 0}, {0, 0, 1}};
  MultiplyRenderMatrices(rx, ry, view);
  MultiplyRenderMatrices(view, rz, view);
  // The turns are pure rotations, so the transpose is the inverse.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) inverse[i][j] = view[j][i];

  // ToWorld reads view, and PrimaryRay also the centre and pixelSize, so these lines must stay
  // after those are set.
  GeoVector3 forward = ToWorld({0, 1, 0});
  imagePlane = {forward.x, forward.y, forward.z, -TEV_RENDER_FOCAL};
  up = ToWorld({0, 0, 1});
  central = PrimaryRay(width / 2, height / 2);
}

GeoVector3 TevRenderCamera::ToWorld(const GeoVector3& v) const {
  return {v.x * view[0][0] + v.y * view[1][0] + v.z * view[2][0],
          v.x * view[0][1] + v.y * view[1][1] + v.z * view[2][1],
          v.x * view[0][2] + v.y * view[1][2] + v.z * view[2][2]};
}

GeoVector3 TevRenderCamera::ToCamera(const GeoVector3& v) const {
  return {v.x * inverse[0][0] + v.y * inverse[1][0] + v.z * inverse[2][0],
          v.x * inverse[0][1] + v.y * inverse[1][1] + v.z * inverse[2][1],
          v.x * inverse[0][2] + v.y * inverse[1][2] + v.z * inverse[2][2]};
}

GeoVector3 TevRenderCamera::PrimaryRay(double x, double y) const {
  // With the default camera, pixel (640, 240) gives (0.2, 0.4, 0) before scaling to unit length,
  // about (0.447, 0.894, 0) after.
  GeoVector3 d = ToWorld({(x - centreX) * pixelSize, TEV_RENDER_FOCAL, (centreY - y) * pixelSize});
  double length = std::sqrt(DotRender3(d, d));
  return {d.x / length, d.y / length, d.z / length};
}

bool TevRenderCamera::ProjectSegment(const GeoPoint3& A, const GeoPoint3& B, int* x1, int* y1, int* x2,
                                     int* y2) const {
  // Both ends become relative to the eye, as imagePlane is.
  GeoPoint3 a{A.x - position.x, A.y - position.y, A.z - position.z};
  GeoPoint3 b{B.x - position.x, B.y - position.y, B.z - position.z};
  double da = DotRender3(a, central), db = DotRender3(b, central);
  if (da < 0 && db < 0) return false;
  if (da < 0 || db < 0) {
    // The part behind the eye is cut off at the image plane.
    GeoPoint3 cut;
    if (!GeoSegment3PlaneIntersection({a, b}, imagePlane, &cut)) return false;
    if (db < -1e-7) b = cut;
    else a = cut;
  }
  GeoVector3 normal{imagePlane.a, imagePlane.b, imagePlane.c};
  double ends[2][2];
  const GeoPoint3* points[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    GeoPoint3 p = *points[i];
    double c = DotRender3(p, normal);
    if (std::fabs(c) >= 1e-5) {
      // Slides the point along its eye ray onto the image plane. In the default view a point 10
      // ahead and 2 to the right has k = 0.04, camera x = 0.08 and so pixel x = 128 + 320 = 448.
      double k = -imagePlane.d / c;
      p = {p.x * k, p.y * k, p.z * k};
    } else {
      // A point level with the eye has no finite projection; it is put at the picture's centre
      // instead of dividing by nearly zero.
      p = {0, 0, 0};
    }
    GeoVector3 camera = ToCamera(p);
    ends[i][0] = camera.x / pixelSize + centreX;
    ends[i][1] = centreY - camera.z / pixelSize;
  }
  // Clipping is done in doubles before the casts, because an end with a small c can lie far beyond
  // the range of int.
  GeoSegment2 segment{{ends[0][0], ends[0][1]}, {ends[1][0], ends[1][1]}};
  if (!TevClipSegmentToBox({0, 0, static_cast<double>(width), static_cast<double>(height)}, &segment))
    return false;
  *x1 = static_cast<int>(segment.p1.x), *y1 = static_cast<int>(segment.p1.y);
  *x2 = static_cast<int>(segment.p2.x), *y2 = static_cast<int>(segment.p2.y);
  return true;
}
