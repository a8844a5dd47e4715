#pragma once
// The pinhole camera every render kind looks through, set up from the 3D
// settings: camera space has x to the right, y forward and z up; a
// camera-space direction v becomes the world direction v·M (M's rows are
// the world directions of the camera's axes), with M = Rx(pitch) ·
// Ry(roll) · Rz(heading), each a right-handed turn about the world axis.
// The image plane lies at the focal distance 0.4 in front of the eye.
#include "core/geometry3d.h"

class TevByteView;

constexpr double TEV_RENDER_FOCAL = 0.4;

struct TevRenderCamera {
  int width = 640, height = 480;
  int centreX = 320, centreY = 240;
  double pixelSize = 0.000625;  // metres per pixel on the image plane
  GeoPoint3 position{0, 0, 0};
  double roll = 0, pitch = 0, heading = 0;  // degrees
  double view[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  double inverse[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  GeoVector3 central{0, 1, 0};  // the eye ray through the image centre
  GeoVector3 up{0, 0, 1};
  GeoPlane imagePlane{0, 1, 0, -TEV_RENDER_FOCAL};  // camera-relative

  // The camera of the 3D settings record: image size (a side of zero or
  // less becomes 10), position, angles and the matrices.
  void Setup(const TevByteView& settings3D);
  // The same from its values directly.
  void Setup(int imageWidth, int imageHeight, const GeoPoint3& eye, double rollDegrees,
             double pitchDegrees, double headingDegrees);
  // The unit world direction of the eye ray through pixel (x, y).
  GeoVector3 PrimaryRay(double x, double y) const;
  GeoVector3 ToWorld(const GeoVector3& v) const;
  GeoVector3 ToCamera(const GeoVector3& v) const;

  // The segment A-B clipped to the space in front of the image plane,
  // projected and clipped to the picture: integer pixel ends, false when
  // nothing of it shows.
  bool ProjectSegment(const GeoPoint3& a, const GeoPoint3& b, int* x1, int* y1, int* x2,
                      int* y2) const;
};
