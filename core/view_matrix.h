#pragma once
// 4x4 transformation matrices of the 3D views. A point is a row vector
// (x, y, z, 1) multiplied from the left, so the translation sits in the last
// row: x' = x m[0][0] + y m[1][0] + z m[2][0] + m[3][0]. Multiplying X onto
// M makes M become M X: X acts after what M already holds. Matrices are
// built by multiplying elementary matrices onto an accumulator; angles in
// degrees use the program's rounded factor GEO_DEG_TO_RAD.
#include "core/geometry3d.h"

struct ViewMatrix {
  double m[4][4];  // row by row
};

// Axis kinds of ViewRotationMatrix and ViewRotatePoint.
enum : int {
  VIEW_AXIS_X = 0,
  VIEW_AXIS_Y = 1,
  VIEW_AXIS_Z = 2,
  VIEW_AXIS_POINTS = 3,  // the axis through two given points
};

// Result codes.
enum : int {
  VIEW_ERR_SINGULAR = 1,    // a matrix without inverse
  VIEW_ERR_ZERO_DEPTH = 1,  // a perspective point at the eye's depth
  VIEW_ERR_ZERO_AXIS = 57,  // a rotation axis of zero length
};

// The object coordinate frame of a direction (the DXF arbitrary axis): its
// origin, unit axes, and the matrices into the frame and back.
struct ViewFrame {
  GeoPoint3 origin;
  GeoVector3 xAxis, yAxis, zAxis;
  ViewMatrix toFrame, fromFrame;
};

void ViewIdentity(ViewMatrix* m);
void ViewTranslate(double tx, double ty, double tz, ViewMatrix* m);
// Scaling about centre; a factor at most eps (zero or negative) counts as 1.
// Returns 0.
int ViewScaleAbout(double sx, double sy, double sz, const GeoPoint3& centre, ViewMatrix* m);
// Rotation by angle degrees about x, y, z (positive turns y towards z, z
// towards x, x towards y) or, for VIEW_AXIS_POINTS, about the axis from
// axis->p1 to axis->p2. 0; 57 (m unchanged) for a missing or zero axis; an
// unknown kind changes nothing.
int ViewRotationMatrix(int kind, double angle, const GeoSegment3* axis, ViewMatrix* m);
// Negates coordinate 0 x, 1 y or 2 z; other values change nothing.
void ViewMirror(int axis, ViewMatrix* m);
void ViewMultiplyMatrix(const ViewMatrix& x, ViewMatrix* m);  // m = m x
void ViewMultiplyMatrixTo(const ViewMatrix& a, const ViewMatrix& b, ViewMatrix* out);  // a b
void ViewTransformPoint(const ViewMatrix& m, const GeoPoint3& p, GeoPoint3* out);
// 0 and the inverse; 1 when the determinant is within eps, out then holding
// the undivided adjugate.
int ViewInvertMatrix(const ViewMatrix& m, ViewMatrix* out);
// Kinds 0-2: p rotated about x, y or z by angle radians (copied when the
// angle is within eps). VIEW_AXIS_POINTS: about the given axis by angle
// degrees; 57 (out unwritten) for a missing or zero axis.
int ViewRotatePoint(int kind, double angle, const GeoSegment3* axis, const GeoPoint3& p,
                    GeoPoint3* out);
// q = (p - eye) transformed by m; out = (q.x / q.z, q.y / q.z, q.z). 1, out
// unwritten, when q.z is within eps.
int ViewProjectPerspective(const GeoPoint3& p, const GeoPoint3& eye, const ViewMatrix& m,
                           GeoPoint3* out);
// The eye point of a spherical eye (GeoSphericalToCartesian), exactly on
// its axis for the views along the axes. 0 or that routine's code.
int ViewOrbitEye(const GeoSpherical& eye, GeoPoint3* out);
// Multiplies onto m the view transformation of an eye on a sphere about the
// origin, looking at it: view x along the horizon, view y up the screen,
// view z the depth. Views along the axes are built exactly. 0, or the code
// of GeoSphericalToCartesian (m unchanged).
int ViewOrbitMatrix(const GeoSpherical& eye, ViewMatrix* m);
// Matrices into and out of the frame at origin whose z axis is normal:
// translation by -origin, rotations by minus the normal's azimuth (about z)
// and polar angle (about y); fromFrame undoes them in reverse order. A zero
// normal gives a pure translation.
void ViewSphericalFrame(const GeoPoint3& origin, const GeoVector3& normal, ViewMatrix* toFrame,
                        ViewMatrix* fromFrame);
// The DXF object frame of the extrusion direction n about origin. 0, or 4
// (out unwritten) for a zero direction.
int GeoArbitraryAxis(const GeoVector3& n, const GeoPoint3& origin, ViewFrame* out);
