/*
 * Builds and combines 4x4 matrices for row vectors: the translation sits in the bottom row, and a
 * product applies its left factor first. Functions that modify a matrix multiply their step onto
 * its right, so steps take effect in the order of the calls and the caller must start from a
 * filled matrix, such as one from ViewIdentity. On this rest the rotation about any line, the
 * camera that orbits the origin, and the frame belonging to a normal; the perspective divide is a
 * separate step on a transformed point.
 */
#include "core/view_matrix.h"

#include <cmath>

namespace {

// 1/64 less its tolerance: the DXF arbitrary-axis threshold.
constexpr double kArbitraryAxisLimit = 0.0156248984375;

ViewMatrix Identity() {
  ViewMatrix m{};
  for (int i = 0; i < 4; ++i) m.m[i][i] = 1.0;
  return m;
}

ViewMatrix Translation(double tx, double ty, double tz) {
  ViewMatrix m = Identity();
  m.m[3][0] = tx;
  m.m[3][1] = ty;
  m.m[3][2] = tz;
  return m;
}

// Rotation about one axis given by its cosine and sine, in the layout of
// ViewRotationMatrix.
ViewMatrix AxisRotation(int kind, double c, double s) {
  ViewMatrix m = Identity();
  int i = kind == VIEW_AXIS_X ? 1 : 0;  // the two rows and columns it turns
  int j = kind == VIEW_AXIS_Z ? 1 : 2;
  if (kind == VIEW_AXIS_Y) {  // turns z towards x: the sine sits below the diagonal
    m.m[0][0] = c;
    m.m[2][0] = s;
    m.m[0][2] = -s;
    m.m[2][2] = c;
    return m;
  }
  // A quarter turn about z has c 0 and s 1, so row 0 becomes (0, 1, 0) and the point (1, 0, 0)
  // goes to (0, 1, 0).
  m.m[i][i] = c;
  m.m[i][j] = s;
  m.m[j][i] = -s;
  m.m[j][j] = c;
  return m;
}

ViewMatrix Mirror(int axis) {
  ViewMatrix m = Identity();
  m.m[axis][axis] = -1.0;
  return m;
}

ViewMatrix Product(const ViewMatrix& a, const ViewMatrix& b) {
  // The result is gathered in a matrix of its own, so callers can assign it over one of the
  // factors.
  ViewMatrix out{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += a.m[r][k] * b.m[k][c];
      out.m[r][c] = sum;
    }
  }
  return out;
}

// Rotation about the axis through p1 and p2: the axis is turned onto z, the
// rotation done about z, and the axis turned back.
int RotationAboutPoints(double angle, const GeoSegment3& axis, ViewMatrix* m) {
  GeoVector3 d{axis.p2.x - axis.p1.x, axis.p2.y - axis.p1.y, axis.p2.z - axis.p1.z};
  double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (length <= GEO_EPS) return VIEW_ERR_ZERO_AXIS;
  double a = d.x / length, b = d.y / length, c = d.z / length;
  double radians = angle * GEO_DEG_TO_RAD;
  // The length of the unit axis's shadow on the yz plane; it is also the cosine of the turn that
  // brings the axis from the xz plane onto z.
  double dyz = std::sqrt(b * b + c * c);
  // The turns below keep the origin fixed, so p1 is moved there first and moved back at the end.
  ViewMatrix x = Translation(-axis.p1.x, -axis.p1.y, -axis.p1.z);
  // An axis along x has a dyz of about zero, which cannot be divided by, so it takes the other
  // branch.
  if (dyz > GEO_EPS) {
    // The first turn takes the unit axis (a, b, c) to (a, 0, dyz), and the second takes that to
    // (0, 0, 1).
    ViewMatrix to_xz = AxisRotation(VIEW_AXIS_X, c / dyz, b / dyz);
    ViewMatrix to_z = AxisRotation(VIEW_AXIS_Y, dyz, -a);
    x = Product(x, to_xz);
    x = Product(x, to_z);
    x = Product(x, AxisRotation(VIEW_AXIS_Z, std::cos(radians), std::sin(radians)));
    // The two turns are undone in reverse order, each with its sine negated.
    x = Product(x, AxisRotation(VIEW_AXIS_Y, dyz, a));
    x = Product(x, AxisRotation(VIEW_AXIS_X, c / dyz, -b / dyz));
  } else {
    x = Product(x, AxisRotation(VIEW_AXIS_X, std::cos(radians), std::sin(radians)));
  }
  x = Product(x, Translation(axis.p1.x, axis.p1.y, axis.p1.z));
  *m = Product(*m, x);
  return 0;
}

// The 3x3 determinant of m without row r and column c.
double Minor(const ViewMatrix& m, int r, int c) {
  double s[3][3];
  for (int i = 0, si = 0; i < 4; ++i) {
    if (i == r) continue;
    for (int j = 0, sj = 0; j < 4; ++j) {
      if (j == c) continue;
      // The target indices advance only for kept rows and columns, which closes the gap left by r
      // and c.
      s[si][sj++] = m.m[i][j];
    }
    ++si;
  }
  return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) -
         s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
         s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
}

bool NearAngle(double value, double angle) { return std::fabs(value - angle) <= GeoTol(angle); }

// The view kinds of an eye on its sphere: 0 above, 1 below, 2 to 5 on the
// horizon at azimuth 90, 0, 270 and 180 degrees, 6 anywhere else.
int OrbitKind(double azimuth, double polar) {
  // A pole counts as an axis view only with an azimuth near 0. Any other azimuth turns the picture
  // about the vertical, so it goes to the general kind 6.
  if (NearAngle(azimuth, 0) && NearAngle(polar, 0)) return 0;
  if (NearAngle(azimuth, 0) && NearAngle(polar, GEO_EXACT_PI)) return 1;
  if (!NearAngle(polar, GEO_EXACT_HALF_PI)) return 6;
  if (NearAngle(azimuth, 0)) return 3;
  if (NearAngle(azimuth, GEO_EXACT_HALF_PI)) return 2;
  if (NearAngle(azimuth, GEO_EXACT_PI)) return 5;
  if (NearAngle(azimuth, GEO_EXACT_THREE_HALF_PI)) return 4;
  return 6;
}

// The eye of an axis view exactly on its axis.
bool AxisEye(const GeoSpherical& eye, GeoPoint3* out) {
  switch (OrbitKind(eye.azimuth, eye.polar)) {
    case 0: *out = {0, 0, eye.r}; return true;
    case 1: *out = {0, 0, -eye.r}; return true;
    case 2: *out = {0, eye.r, 0}; return true;
    case 3: *out = {eye.r, 0, 0}; return true;
    case 4: *out = {0, -eye.r, 0}; return true;
    case 5: *out = {-eye.r, 0, 0}; return true;
    // Leaves *out alone, so the caller keeps the position it had already computed.
    default: return false;
  }
}

ViewMatrix OrbitView(const GeoSpherical& eye, const GeoPoint3& position) {
  ViewMatrix view = Translation(-position.x, -position.y, -position.z);
  ViewMatrix quarter_x = AxisRotation(VIEW_AXIS_X, 0.0, 1.0);  // exactly 90 degrees
  switch (OrbitKind(eye.azimuth, eye.polar)) {
    // Seen from above, x and y stay as they are and the depth becomes r - z. The general matrix
    // would give y and -x instead, a picture turned by a quarter.
    case 0: return Product(view, Mirror(2));
    case 1: return Product(Product(view, Mirror(0)), Mirror(1));
    case 2: return Product(Product(view, quarter_x), Mirror(0));
    case 4: return Product(Product(view, quarter_x), Mirror(2));
    default: break;
  }
  // Kinds 3, 5 and 6 come here. The bottom row already holds the turned translation, as the world
  // origin lies at depth r straight ahead, so view is not used. With azimuth 0, polar 90 degrees
  // and r 10, the point (0, 1, 2) becomes (1, 2, 10).
  double sa = std::sin(eye.azimuth), ca = std::cos(eye.azimuth);
  double sp = std::sin(eye.polar), cp = std::cos(eye.polar);
  ViewMatrix general{{{-sa, -cp * ca, -sp * ca, 0},
                      {ca, -cp * sa, -sp * sa, 0},
                      {0, sp, -cp, 0},
                      {0, 0, eye.r, 1}}};
  return general;
}

}  // namespace

void ViewIdentity(ViewMatrix* m) { *m = Identity(); }

void ViewTranslate(double tx, double ty, double tz, ViewMatrix* m) {
  *m = Product(*m, Translation(tx, ty, tz));
}

int ViewScaleAbout(double sx, double sy, double sz, const GeoPoint3& centre, ViewMatrix* m) {
  // A factor that is zero, negative or tiny counts as 1, so that axis keeps its size and the
  // matrix does not collapse.
  if (sx <= GEO_EPS) sx = 1.0;
  if (sy <= GEO_EPS) sy = 1.0;
  if (sz <= GEO_EPS) sz = 1.0;
  ViewMatrix x = Identity();
  x.m[0][0] = sx;
  x.m[1][1] = sy;
  x.m[2][2] = sz;
  // This shift keeps the centre in place: with sx 2 and centre.x 3, the centre goes to 3 * 2 - 3 =
  // 3.
  x.m[3][0] = (1 - sx) * centre.x;
  x.m[3][1] = (1 - sy) * centre.y;
  x.m[3][2] = (1 - sz) * centre.z;
  *m = Product(*m, x);
  return 0;
}

int ViewRotationMatrix(int kind, double angle, const GeoSegment3* axis, ViewMatrix* m) {
  if (kind == VIEW_AXIS_POINTS) {
    return axis ? RotationAboutPoints(angle, *axis, m) : VIEW_ERR_ZERO_AXIS;
  }
  // An unknown kind is no error: it leaves the matrix as it was and returns 0.
  if (kind != VIEW_AXIS_X && kind != VIEW_AXIS_Y && kind != VIEW_AXIS_Z) return 0;
  double radians = angle * GEO_DEG_TO_RAD;
  *m = Product(*m, AxisRotation(kind, std::cos(radians), std::sin(radians)));
  return 0;
}

void ViewMirror(int axis, ViewMatrix* m) {
  if (axis < 0 || axis > 2) return;
  *m = Product(*m, Mirror(axis));
}

void ViewMultiplyMatrix(const ViewMatrix& x, ViewMatrix* m) { *m = Product(*m, x); }

void ViewMultiplyMatrixTo(const ViewMatrix& a, const ViewMatrix& b, ViewMatrix* out) {
  *out = Product(a, b);
}

void ViewTransformPoint(const ViewMatrix& m, const GeoPoint3& p, GeoPoint3* out) {
  // The fourth column is not used: m is taken to be affine, so no division by a fourth coordinate
  // follows.
  const auto& a = m.m;
  *out = {p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + a[3][0],
          p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + a[3][1],
          p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + a[3][2]};
}

// Divides the adjugate by the determinant. The work is done in a local matrix, so out may point to
// m itself.
int ViewInvertMatrix(const ViewMatrix& m, ViewMatrix* out) {
  ViewMatrix adjugate{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double sign = (r + c) % 2 == 0 ? 1.0 : -1.0;
      adjugate.m[c][r] = sign * Minor(m, r, c);  // transposed cofactors
    }
  }
  double det = 0;
  // Expands along row 0, reusing the cofactors already computed.
  for (int c = 0; c < 4; ++c) det += m.m[0][c] * adjugate.m[c][0];
  // For a singular matrix the caller gets the undivided adjugate, which is not an inverse, so the
  // return value has to be checked.
  if (GeoIsZero(det)) {
    *out = adjugate;
    return VIEW_ERR_SINGULAR;
  }
  for (auto& row : adjugate.m) {
    for (double& value : row) value /= det;
  }
  *out = adjugate;
  return 0;
}

int ViewRotatePoint(int kind, double angle, const GeoSegment3* axis, const GeoPoint3& p,
                    GeoPoint3* out) {
  if (kind == VIEW_AXIS_POINTS) {
    ViewMatrix m = Identity();
    int result = ViewRotationMatrix(VIEW_AXIS_POINTS, angle, axis, &m);
    // When the axis has no length or is null, *out is not written.
    if (result == 0) ViewTransformPoint(m, p, out);
    return result;
  }
  // This range test and the default case below rely on the x, y and z kinds being consecutive
  // values with z last.
  if (GeoIsZero(angle) || kind < VIEW_AXIS_X || kind > VIEW_AXIS_Z) {
    *out = p;
    return 0;
  }
  // The angle is taken in radians here, while the branch for an axis through two points passes it
  // on as degrees.
  double c = std::cos(angle), s = std::sin(angle);
  switch (kind) {
    case VIEW_AXIS_X: *out = {p.x, c * p.y - s * p.z, s * p.y + c * p.z}; break;
    case VIEW_AXIS_Y: *out = {s * p.z + c * p.x, p.y, c * p.z - s * p.x}; break;
    default: *out = {c * p.x - s * p.y, c * p.y + s * p.x, p.z}; break;
  }
  return 0;
}

int ViewProjectPerspective(const GeoPoint3& p, const GeoPoint3& eye, const ViewMatrix& m,
                           GeoPoint3* out) {
  GeoPoint3 q;
  ViewTransformPoint(m, {p.x - eye.x, p.y - eye.y, p.z - eye.z}, &q);
  // A point at zero depth has no image. Otherwise x and y are divided by the depth, while z keeps
  // the depth itself.
  if (GeoIsZero(q.z)) return VIEW_ERR_ZERO_DEPTH;
  *out = {q.x / q.z, q.y / q.z, q.z};
  return 0;
}

int ViewOrbitEye(const GeoSpherical& eye, GeoPoint3* out) {
  GeoPoint3 position;
  int result = GeoSphericalToCartesian(eye, &position);
  if (result != GEO_OK) return result;
  // Sines and cosines leave small residues where a coordinate should be 0, so an eye on an axis is
  // set exactly onto it. The result is ignored because a general view keeps its computed position.
  if (position.x != 0 || position.y != 0 || position.z != 0) AxisEye(eye, &position);
  *out = position;
  return 0;
}

int ViewOrbitMatrix(const GeoSpherical& eye, ViewMatrix* m) {
  GeoPoint3 position;
  int result = ViewOrbitEye(eye, &position);
  if (result != GEO_OK) return result;
  *m = Product(*m, OrbitView(eye, position));
  return 0;
}

int GeoArbitraryAxis(const GeoVector3& n, const GeoPoint3& origin, ViewFrame* out) {
  GeoVector3 z;
  GeoNormalizeVector3(n, &z);
  if (z.x == 0 && z.y == 0 && z.z == 0) return GEO_ERR_ZERO_DIRECTION;
  // Near the world z axis, a cross product with z would be almost zero and give no steady
  // direction, so world y is used. The normal (0, 0, 1) then gives x (1, 0, 0) and y (0, 1, 0).
  bool near_z = std::fabs(z.x) < kArbitraryAxisLimit && std::fabs(z.y) < kArbitraryAxisLimit;
  GeoVector3 world_axis = near_z ? GeoVector3{0, 1, 0} : GeoVector3{0, 0, 1};
  GeoVector3 x, y;
  GeoCross3(world_axis, z, &x);
  GeoNormalizeVector3(x, &x);
  GeoCross3(z, x, &y);
  GeoNormalizeVector3(y, &y);

  ViewFrame frame{origin, x, y, z, {}, {}};
  // Both matrices are built from the angles of z, not from x and y.
  ViewSphericalFrame(origin, z, &frame.toFrame, &frame.fromFrame);
  *out = frame;
  return 0;
}

void ViewSphericalFrame(const GeoPoint3& origin, const GeoVector3& normal, ViewMatrix* toFrame,
                        ViewMatrix* fromFrame) {
  GeoSpherical angles;
  GeoCartesianToSpherical(normal, &angles);
  // The spherical angles are in radians, but ViewRotationMatrix expects degrees.
  double azimuth = angles.azimuth * GEO_RAD_TO_DEG;
  double polar = angles.polar * GEO_RAD_TO_DEG;
  *toFrame = Translation(-origin.x, -origin.y, -origin.z);
  // Turning back by the azimuth brings the normal into the xz plane, and turning back by the polar
  // angle brings it onto z. The normal (1, 0, 0) has azimuth 0 and polar 90, and ends at (0, 0,
  // 1).
  ViewRotationMatrix(VIEW_AXIS_Z, -azimuth, nullptr, toFrame);
  ViewRotationMatrix(VIEW_AXIS_Y, -polar, nullptr, toFrame);
  *fromFrame = Identity();
  // The inverse takes the same steps backwards with opposite signs, so the move to the origin
  // point comes last.
  ViewRotationMatrix(VIEW_AXIS_Y, polar, nullptr, fromFrame);
  ViewRotationMatrix(VIEW_AXIS_Z, azimuth, nullptr, fromFrame);
  ViewTranslate(origin.x, origin.y, origin.z, fromFrame);
}
