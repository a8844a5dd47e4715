// Member stiffness against closed-form beam results: a column's sway and
// end rotation terms with and without shear deformation, a propped
// cantilever beam, the floor rotation carried to a column's centroid, a
// rigid end zone, and a member's rigid-body motions giving no forces.
#include "analysis/frame_member_stiffness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analysis/matrix.h"

namespace frame_member_stiffness_test {

constexpr double kE = 2852397.0;

double K(TEV_MATRIX& k, int r, int c) { return *k.At(r, c); }

void ExpectRelative(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, 1e-12 * std::max(1.0, std::fabs(expected))) << what;
}

TevFrameStiffnessInput Column(double b, double h, double l) {
  TevFrameStiffnessInput in;
  in.e = kE;
  in.area = b * h;
  in.length = l;
  in.i1 = b * h * h * h / 12;
  in.i2 = h * b * b * b / 12;
  in.torsion = 0.141 * in.area * in.area;
  return in;
}

}  // namespace frame_member_stiffness_test

using namespace frame_member_stiffness_test;

TEST(FrameMemberStiffness, ConcreteModulusFromStrength) {
  // C20: fck 200 kgf/cm².
  EXPECT_NEAR(TevConcreteModulus(200), 2852397.0, 1.0);
}

TEST(FrameMemberStiffness, ColumnSwayAndEndRotationsAsTheSlopeDeflectionTerms) {
  const TevFrameStiffnessInput in = Column(0.3, 0.5, 3);
  TEV_MATRIX k(12, 12);
  TevFrameMemberStiffness(in, k);
  const double l = in.length;
  // At angle 0 local 1 is u_x: sway along x bends about axis 3 (I2),
  // sway along y about axis 1 (I1).
  ExpectRelative(K(k, 1, 1), 12 * kE * in.i2 / (l * l * l), "sway along x");
  ExpectRelative(K(k, 2, 2), 12 * kE * in.i1 / (l * l * l), "sway along y");
  ExpectRelative(K(k, 3, 3), kE * in.area / l, "axial");
  ExpectRelative(K(k, 4, 4), 4 * kE * in.i1 / l, "end rotation about x");
  ExpectRelative(K(k, 5, 5), 4 * kE * in.i2 / l, "end rotation about y");
  ExpectRelative(K(k, 10, 4), 2 * kE * in.i1 / l, "carry-over about x");
  ExpectRelative(K(k, 11, 5), 2 * kE * in.i2 / l, "carry-over about y");
  ExpectRelative(K(k, 7, 1), -12 * kE * in.i2 / (l * l * l), "sway coupling of the ends");
  ExpectRelative(std::fabs(K(k, 1, 5)), 6 * kE * in.i2 / (l * l), "sway to rotation");
  ExpectRelative(K(k, 6, 6), kE * 0.41666666666666663 * in.torsion / l, "torsion");
  // Symmetric.
  for (int r = 1; r <= 12; ++r)
    for (int c = 1; c <= 12; ++c) EXPECT_NEAR(K(k, r, c), K(k, c, r), 1e-9 * std::fabs(K(k, r, r))) << r << " " << c;
}

TEST(FrameMemberStiffness, ShearDeformationSoftensByTheTimoshenkoFactor) {
  // I1 = A L² / 34.56 makes the shear factor 0.5.
  TevFrameStiffnessInput in = Column(0.4, 0.4, 3);
  in.i1 = in.area * 9 / 34.56;
  in.shear = true;
  TEV_MATRIX k(12, 12);
  TevFrameMemberStiffness(in, k);
  ExpectRelative(K(k, 4, 4), 4 * kE * in.i1 / 3 * 0.625, "kii");
  ExpectRelative(K(k, 10, 4), 2 * kE * in.i1 / 3 * 0.25, "kij");
  ExpectRelative(K(k, 2, 2), 12 * kE * in.i1 / 27 * 0.5, "sway");
}

TEST(FrameMemberStiffness, BeamPinnedAtOneEndIsAProppedCantilever) {
  TevFrameStiffnessInput in;
  in.beam = true;
  in.e = kE;
  in.area = 0.3 * 0.6, in.length = 5, in.i1 = 0.3 * 0.216 / 12;
  in.gammaI = 0, in.gammaJ = 1;
  in.cosine = 1, in.sine = 0;  // along x: bending rotation is about y
  TEV_MATRIX k(12, 12);
  TevFrameMemberStiffness(in, k);
  const double l = in.length;
  EXPECT_NEAR(K(k, 5, 5), 0, 1e-9);
  EXPECT_NEAR(K(k, 11, 5), 0, 1e-9);
  ExpectRelative(K(k, 11, 11), 3 * kE * in.i1 / l, "kjj");
  ExpectRelative(K(k, 3, 3), 3 * kE * in.i1 / (l * l * l), "vertical");
  ExpectRelative(K(k, 1, 1), kE * in.area / l, "axial along x");
  ExpectRelative(K(k, 2, 2), 0, "no lateral stiffness without I2");
}

TEST(FrameMemberStiffness, ColumnRidesOnTheFloorRotationAboutThePlanOrigin) {
  // A centroid at (2, 5): a floor rotation θ moves it by (-5 θ, 2 θ), so
  // K(6,6) = 12 E/L³ (I2 5² + I1 2²) and K(1,6) = -5 x 12 E I2 / L³.
  TevFrameStiffnessInput in = Column(0.3, 0.5, 3);
  in.torsion = 0;
  in.centroidX = 2, in.centroidY = 5;
  TEV_MATRIX k(12, 12);
  TevFrameMemberStiffness(in, k);
  const double l3 = 27;
  ExpectRelative(K(k, 6, 6), 12 * kE / l3 * (in.i2 * 25 + in.i1 * 4), "rotation");
  ExpectRelative(K(k, 1, 6), -5 * 12 * kE * in.i2 / l3, "x to rotation");
  ExpectRelative(K(k, 2, 6), 2 * 12 * kE * in.i1 / l3, "y to rotation");
}

TEST(FrameMemberStiffness, RigidZoneCouplesTheEndRotationToTheVertical) {
  TevFrameStiffnessInput in;
  in.beam = true;
  in.e = kE, in.area = 0.18, in.length = 5, in.i1 = 0.0054;
  in.gammaI = in.gammaJ = 1;
  in.cosine = 1, in.sine = 0;
  TEV_MATRIX k(12, 12), zoned(12, 12);
  TevFrameMemberStiffness(in, k);
  TevFrameMemberStiffness(in, zoned);
  TevApplyRigidZones(zoned, 0.3, 0, 0, 0);
  // Row 3 of Eᵀ K E gains -0.3 x column 3 of K in column 5.
  ExpectRelative(K(zoned, 3, 5), K(k, 3, 5) - 0.3 * K(k, 3, 3), "coupling");
  ExpectRelative(K(zoned, 5, 5), K(k, 5, 5) - 0.6 * K(k, 3, 5) + 0.09 * K(k, 3, 3), "rotation");
  // The node rotating about y by θ with its zone rigid moves the flexible
  // end down by 0.3 θ: a rigid-body rotation of the whole beam about the
  // node still costs nothing.
  double motion[12] = {0, 0, 0, 0, 1, 0, 0, 0, -5.3, 0, 1, 0};
  for (int r = 1; r <= 12; ++r) {
    double force = 0;
    for (int c = 1; c <= 12; ++c) force += K(zoned, r, c) * motion[c - 1];
    EXPECT_NEAR(force, 0, 1e-6 * K(k, 3, 3)) << r;
  }
}
