/*
 * Checks the 4 x 4 matrices behind the views: rotation, translation, scaling, mirroring, products,
 * inverses, perspective, orbit views and frames built from a direction. Most tests build a matrix,
 * send known points through Transformed and compare the results with values worked out by hand.
 * Products apply the left matrix first, so steps multiplied on act on a point in the order of the
 * calls. Failures come back as codes, and several tests also check what a refused call leaves in
 * its output.
 */
#include "core/view_matrix.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/geo3_expect.h"

namespace {

constexpr double kMatrixPi = 3.141592653589793;

// The usual starting point, because a step such as ViewTranslate is multiplied onto what the
// matrix already holds.
ViewMatrix Identity() {
  ViewMatrix m;
  ViewIdentity(&m);
  return m;
}

// An error of 0 demands equal elements, which is how the tests show that a refused call wrote
// nothing.
void ExpectMatrixNear(const ViewMatrix& a, const ViewMatrix& b, double error) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], error) << r << "," << c;
  }
}

struct RotationCase {
  int kind;
  double angle;
  GeoPoint3 from, to;
};

// The turns are right-handed: about z, x goes to y; about x, y goes to z; about y, z goes to x.
// ViewRotationMatrix takes its angle in degrees.
TEST(ViewRotationTest, PositiveAnglesTurnTheAxesInOrder) {
  const RotationCase cases[] = {
      {VIEW_AXIS_Z, 90, {1, 0, 0}, {0, 1, 0}},
      {VIEW_AXIS_X, 90, {0, 1, 0}, {0, 0, 1}},
      {VIEW_AXIS_Y, 90, {0, 0, 1}, {1, 0, 0}},
      {VIEW_AXIS_Z, -90, {0, 1, 0}, {1, 0, 0}},
      {VIEW_AXIS_Z, 180, {2, 3, 4}, {-2, -3, 4}},
  };
  for (const RotationCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " angle " << c.angle);
    ViewMatrix m = Identity();
    EXPECT_EQ(ViewRotationMatrix(c.kind, c.angle, nullptr, &m), 0);
    ExpectPoint3Near(Transformed(m, c.from), c.to.x, c.to.y, c.to.z, 1e-9);

    // The point rotation in radians agrees with the matrix.
    GeoPoint3 p;
    ASSERT_EQ(ViewRotatePoint(c.kind, c.angle * kMatrixPi / 180, nullptr, c.from, &p), 0);
    ExpectPoint3Near(p, c.to.x, c.to.y, c.to.z, 1e-9);
  }
}

TEST(ViewRotationTest, AboutAnAxisThroughTwoPoints) {
  struct Case {
    const char* name;
    GeoSegment3 axis;
    double angle;
    GeoPoint3 from, to;
  } const cases[] = {
      {"vertical through (1, 1)", {{1, 1, 0}, {1, 1, 5}}, 90, {2, 1, 7}, {1, 2, 7}},
      {"diagonal permutes the axes", {{0, 0, 0}, {1, 1, 1}}, 120, {1, 0, 0}, {0, 1, 0}},
      {"a point on the axis stays", {{0, 0, 0}, {1, 2, 3}}, 33, {2, 4, 6}, {2, 4, 6}},
      {"along x", {{0, 0, 0}, {3, 0, 0}}, 90, {5, 1, 0}, {5, 0, 1}},
      {"along y", {{0, 0, 0}, {0, 2, 0}}, 90, {0, 0, 1}, {1, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ViewMatrix m = Identity();
    ASSERT_EQ(ViewRotationMatrix(VIEW_AXIS_POINTS, c.angle, &c.axis, &m), 0);
    ExpectPoint3Near(Transformed(m, c.from), c.to.x, c.to.y, c.to.z, 1e-8);
    GeoPoint3 p;
    // For an axis through two points the angle is in degrees here as well, unlike the coordinate
    // axes above, where ViewRotatePoint takes radians.
    ASSERT_EQ(ViewRotatePoint(VIEW_AXIS_POINTS, c.angle, &c.axis, c.from, &p), 0);
    ExpectPoint3Near(p, c.to.x, c.to.y, c.to.z, 1e-8);
  }
}

TEST(ViewRotationTest, ZeroAxisIsRefusedAndChangesNothing) {
  ViewMatrix m = Identity();
  // The matrix is moved off the identity first, so a refusal that reset it would be noticed too.
  ViewTranslate(1, 2, 3, &m);
  ViewMatrix before = m;
  // The two ends differ by only 5e-8, so an axis that is nearly, not exactly, of no length must be
  // refused. A null axis gives the same code.
  GeoSegment3 axis{{1, 1, 1}, {1, 1, 1 + 5e-8}};
  EXPECT_EQ(ViewRotationMatrix(VIEW_AXIS_POINTS, 30, &axis, &m), VIEW_ERR_ZERO_AXIS);
  EXPECT_EQ(ViewRotationMatrix(VIEW_AXIS_POINTS, 30, nullptr, &m), VIEW_ERR_ZERO_AXIS);
  ExpectMatrixNear(m, before, 0);

  // The output differs from the input point, so a refused call that merely copied its input would
  // show.
  GeoPoint3 p{9, 9, 9};
  EXPECT_EQ(ViewRotatePoint(VIEW_AXIS_POINTS, 30, &axis, {1, 2, 3}, &p), VIEW_ERR_ZERO_AXIS);
  ExpectPoint3Near(p, 9, 9, 9, 0);
}

TEST(ViewRotationTest, TinyAnglesCopyThePoint) {
  GeoPoint3 p;
  // Calculating the turn would move x by about 2 * 5e-8 = 1e-7. The comparison allows no error, so
  // the point has to be copied.
  ASSERT_EQ(ViewRotatePoint(VIEW_AXIS_Z, 5e-8, nullptr, {1, 2, 3}, &p), 0);
  ExpectPoint3Near(p, 1, 2, 3, 0);
}

TEST(ViewMatrixTest, ATranslationMultipliedOnComesAfterTheRotation) {
  ViewMatrix m = Identity();
  ViewRotationMatrix(VIEW_AXIS_Z, 90, nullptr, &m);
  ViewTranslate(1, 2, 3, &m);
  // The turn takes (1, 0, 0) to (0, 1, 0), and the move then gives (1, 3, 3). The other order
  // would turn the moved point.
  ExpectPoint3Near(Transformed(m, {1, 0, 0}), 1, 3, 3, 1e-9);
}

TEST(ViewMatrixTest, ScaleAboutACentreIgnoresNonPositiveFactors) {
  ViewMatrix m = Identity();
  // Only x has a positive factor: 1 + 2 * (3 - 1) = 5. The factors 0 and -1 leave y and z alone
  // and are not reported as errors.
  EXPECT_EQ(ViewScaleAbout(2, 0, -1, {1, 1, 1}, &m), 0);
  ExpectPoint3Near(Transformed(m, {3, 5, 7}), 5, 5, 7, 0);
  ExpectPoint3Near(Transformed(m, {1, 1, 1}), 1, 1, 1, 0);
}

TEST(ViewMatrixTest, MirrorNegatesOneCoordinate) {
  for (int axis = 0; axis < 3; ++axis) {
    ViewMatrix m = Identity();
    ViewMirror(axis, &m);
    GeoPoint3 p = Transformed(m, {1, 2, 3});
    EXPECT_EQ(p.x, axis == 0 ? -1 : 1);
    EXPECT_EQ(p.y, axis == 1 ? -2 : 2);
    EXPECT_EQ(p.z, axis == 2 ? -3 : 3);
  }
  // An axis outside 0 to 2 leaves the matrix unchanged.
  ViewMatrix m = Identity();
  ViewMirror(3, &m);
  ExpectMatrixNear(m, Identity(), 0);
}

TEST(ViewMatrixTest, ProductsApplyTheLeftMatrixFirst) {
  ViewMatrix rotate = Identity(), move = Identity();
  ViewRotationMatrix(VIEW_AXIS_Z, 90, nullptr, &rotate);
  ViewTranslate(10, 0, 0, &move);

  ViewMatrix out;
  // Turning first gives (0, 1, 0) and then (10, 1, 0). Moving first gives (11, 0, 0), which turns
  // into (0, 11, 0).
  ViewMultiplyMatrixTo(rotate, move, &out);
  ExpectPoint3Near(Transformed(out, {1, 0, 0}), 10, 1, 0, 1e-9);
  ViewMultiplyMatrixTo(move, rotate, &out);
  ExpectPoint3Near(Transformed(out, {1, 0, 0}), 0, 11, 0, 1e-9);

  ViewMatrix m = rotate;
  ViewMultiplyMatrix(move, &m);  // m = rotate move
  ExpectPoint3Near(Transformed(m, {1, 0, 0}), 10, 1, 0, 1e-9);

  // The product must be complete before it is stored, or later elements would be computed from
  // overwritten ones.
  ViewMultiplyMatrixTo(rotate, move, &rotate);  // the output may be an input
  ExpectPoint3Near(Transformed(rotate, {1, 0, 0}), 10, 1, 0, 1e-9);
}

TEST(ViewMatrixTest, InverseUndoesTheTransformation) {
  ViewMatrix m = Identity();
  ViewRotationMatrix(VIEW_AXIS_X, 30, nullptr, &m);
  // The rotation and the move have determinant 1, so the whole has 2 * 3 * 4 = 24 and is far from
  // singular.
  ViewScaleAbout(2, 3, 4, {1, -1, 2}, &m);
  ViewTranslate(5, -6, 7, &m);
  ViewMatrix inverse, product;
  ASSERT_EQ(ViewInvertMatrix(m, &inverse), 0);
  ViewMultiplyMatrixTo(m, inverse, &product);
  ExpectMatrixNear(product, Identity(), 1e-12);
  ExpectPoint3Near(Transformed(inverse, Transformed(m, {1, 2, 3})), 1, 2, 3, 1e-12);
}

TEST(ViewMatrixTest, SingularMatrixGivesTheUndividedAdjugate) {
  ViewMatrix m = Identity();
  m.m[1][0] = m.m[1][1] = m.m[1][2] = m.m[1][3] = 0;  // a zero row
  ViewMatrix out;
  // Unlike a refused rotation, this failure does write its output. The inverse is the adjugate
  // divided by the determinant, and with a determinant of 0 the division is left out.
  EXPECT_EQ(ViewInvertMatrix(m, &out), VIEW_ERR_SINGULAR);
  // The adjugate of diag(1, 0, 1, 1) is diag(0, 1, 0, 0).
  ViewMatrix adjugate{};
  adjugate.m[1][1] = 1;
  ExpectMatrixNear(out, adjugate, 0);
}

TEST(ViewPerspectiveTest, DividesByTheDepthAndRefusesZeroDepth) {
  ViewMatrix m = Identity();
  GeoPoint3 p;
  // The depth is the distance past the eye, 12 - 10 = 2. It divides x and y to give 2 and 3, and
  // is itself returned as z.
  ASSERT_EQ(ViewProjectPerspective({4, 6, 12}, {0, 0, 10}, m, &p), 0);
  ExpectPoint3Near(p, 2, 3, 2, 0);

  p = {9, 9, 9};
  // A point level with the eye has depth 0, and the output must then stay untouched.
  EXPECT_EQ(ViewProjectPerspective({4, 6, 10}, {0, 0, 10}, m, &p), VIEW_ERR_ZERO_DEPTH);
  ExpectPoint3Near(p, 9, 9, 9, 0);
}

// The eye is given as its distance from the origin, the angle in plan from +x, and the angle down
// from +z, both in radians.
struct OrbitCase {
  const char* name;
  GeoSpherical eye;
  GeoPoint3 from, to;
};

TEST(ViewOrbitTest, AxisViewsAreBuiltExactly) {
  const OrbitCase cases[] = {
      {"from above", {10, 0, 0}, {1, 2, 3}, {1, 2, 7}},
      {"from below", {10, 0, kMatrixPi}, {1, 2, 3}, {-1, -2, 13}},
      {"from +y", {10, kMatrixPi / 2, kMatrixPi / 2}, {1, 2, 3}, {-1, -3, -8}},
      {"from -y", {10, 3 * kMatrixPi / 2, kMatrixPi / 2}, {1, 2, 3}, {1, -3, -12}},
  };
  for (const OrbitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewMatrix m = Identity();
    ASSERT_EQ(ViewOrbitMatrix(c.eye, &m), 0);
    GeoPoint3 p = Transformed(m, c.from);
    // Compared exactly, so the tiny remainders that sine and cosine leave at multiples of a right
    // angle must not reach the result. Seen from 10 above, a point at height 3 has depth 7.
    EXPECT_EQ(p.x, c.to.x);
    EXPECT_EQ(p.y, c.to.y);
    EXPECT_EQ(p.z, c.to.z);
  }
}

TEST(ViewOrbitTest, GeneralViewsLookFromTheEyeAtTheOrigin) {
  // From +x the screen shows world y to the right and z upwards, and the depth of (1, 2, 3) is 10
  // - 1 = 9. From -x the horizontal direction flips and the depth is 10 + 1 = 11.
  const OrbitCase cases[] = {
      {"from +x", {10, 0, kMatrixPi / 2}, {1, 2, 3}, {2, 3, 9}},
      {"from -x", {10, kMatrixPi, kMatrixPi / 2}, {1, 2, 3}, {-2, 3, 11}},
  };
  for (const OrbitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ViewMatrix m = Identity();
    ASSERT_EQ(ViewOrbitMatrix(c.eye, &m), 0);
    ExpectPoint3Near(Transformed(m, c.from), c.to.x, c.to.y, c.to.z, 1e-12);
  }

  // An oblique eye: the eye itself is at depth 0, the origin straight ahead.
  GeoSpherical eye{7, 0.7, 1.1};
  ViewMatrix m = Identity();
  ASSERT_EQ(ViewOrbitMatrix(eye, &m), 0);
  GeoVector3 position;
  ASSERT_EQ(GeoSphericalToCartesian(eye, &position), GEO_OK);
  ExpectPoint3Near(Transformed(m, position), 0, 0, 0, 1e-12);
  ExpectPoint3Near(Transformed(m, {0, 0, 0}), 0, 0, 7, 1e-12);
  // The world z axis points up the screen, never across it.
  GeoPoint3 up = Transformed(m, {0, 0, 1});
  EXPECT_NEAR(up.x, 0, 1e-12);
  EXPECT_GT(up.y, 0);
}

TEST(ViewOrbitTest, AnInvalidEyeLeavesTheMatrix) {
  ViewMatrix m = Identity();
  // The first eye has a negative plan angle; the second has a polar angle of 4, which is more than
  // pi. Both must be refused before the matrix is changed.
  EXPECT_EQ(ViewOrbitMatrix({10, -1, 1}, &m), GEO_ERR_NEGATIVE_ANGLE);
  EXPECT_EQ(ViewOrbitMatrix({10, 1, 4}, &m), GEO_ERR_POLAR_RANGE);
  ExpectMatrixNear(m, Identity(), 0);
}

struct ArbitraryAxisCase {
  GeoVector3 n;
  GeoVector3 x, y;
};

TEST(ViewArbitraryAxisTest, FrameAxesFollowTheDxfRule) {
  // The x axis of a frame comes from world y crossed with the direction while its x and y parts
  // are both under 1/64 = 0.015625, and otherwise from world z. As unit vectors the two sloping
  // cases have x of about 0.015598 and 0.015998, one on either side, so the frame's x axis jumps
  // from near world x to world y.
  const double nx = 0.0156 / std::sqrt(1 + 0.0156 * 0.0156);  // just below 1/64 once unit
  const double mx = 0.016 / std::sqrt(1 + 0.016 * 0.016);
  const ArbitraryAxisCase cases[] = {
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -2}, {-1, 0, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{0.0156, 0, 1}, {std::sqrt(1 - nx * nx), 0, -nx}, {0, 1, 0}},  // uses world y
      {{0.016, 0, 1}, {0, 1, 0}, {-std::sqrt(1 - mx * mx), 0, mx}},     // uses world z
  };
  for (const ArbitraryAxisCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.n.x << "," << c.n.y << "," << c.n.z);
    ViewFrame frame;
    ASSERT_EQ(GeoArbitraryAxis(c.n, {0, 0, 0}, &frame), 0);
    ExpectPoint3Near(frame.xAxis, c.x.x, c.x.y, c.x.z, 1e-9);
    ExpectPoint3Near(frame.yAxis, c.y.x, c.y.y, c.y.z, 1e-9);
  }
}

TEST(ViewArbitraryAxisTest, FrameMatricesAndZeroDirection) {
  ViewFrame frame;
  // The direction has length 5 and becomes (0, 0.6, 0.8). One unit along it from the origin (1, 2,
  // 3) is (1, 2.6, 3.8), which must be (0, 0, 1) in the frame, and fromFrame must lead back.
  ASSERT_EQ(GeoArbitraryAxis({0, 3, 4}, {1, 2, 3}, &frame), 0);
  ExpectPoint3Near(frame.zAxis, 0, 0.6, 0.8);
  ExpectPoint3Near(Transformed(frame.toFrame, {1, 2, 3}), 0, 0, 0, 1e-9);
  ExpectPoint3Near(Transformed(frame.toFrame, {1, 2.6, 3.8}), 0, 0, 1, 1e-9);
  ExpectPoint3Near(Transformed(frame.fromFrame, {0, 0, 1}), 1, 2.6, 3.8, 1e-9);

  EXPECT_EQ(GeoArbitraryAxis({0, 0, 0}, {1, 2, 3}, &frame), GEO_ERR_ZERO_DIRECTION);
}

}  // namespace
