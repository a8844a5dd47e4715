// The flange plate across a continuous foundation, driven by the axis
// displacements of the grid: the equation layout, the rectangle against
// the square plate element and the rigid motions it must not resist, and
// whole strips moved as rigid bodies, whose every node then follows the
// closed form (w = w0 + s x - τ y), case 5 with the settlement under the
// foundation's weight and fill on top.
#include "analysis/foundation_plate_analyzer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "analysis/slab_analyzer.h"
#include "model/program_settings.h"
#include "tests/analysis/foundation_grid_fixture.h"

namespace foundation_plate_test {

class FoundationPlate : public FoundationGridFixture {
 protected:
  // The fixture's strip (stem 0.5, projections 0.25) cut into n pieces of
  // length a, at the plan angle given, every station of every case at
  // (w, θ about X, θ about Y).
  TevGridMember& Member(TEV_FOUNDATION_ENTITY* f, int n, double a, double w, double thetaX, double thetaY,
                        double alongSlope = 0) {
    member_ = std::make_unique<TevGridMember>();
    member_->n = n;
    member_->entity = f;
    member_->caseCount = TEV_GRID_CASES;
    member_->nodeCount = n + 1;
    member_->pieceLength = a;
    member_->lowerOverhang = f->underThickness;
    member_->halfStem[0] = member_->halfStem[1] = f->thickness / 2;
    member_->upperOverhang = f->upperThickness;
    member_->lowerMeanHeight = (f->underH1 + f->underH2) / 2;
    member_->stemMeanHeight[0] = member_->stemMeanHeight[1] = (f->underH2 + f->upperH2) / 2;
    member_->upperMeanHeight = (f->upperH1 + f->upperH2) / 2;
    member_->displacements = std::make_unique<TEV_MATRIX>(3 * (n + 1), TEV_GRID_CASES);
    for (int c = 1; c <= TEV_GRID_CASES; ++c)
      for (int k = 0; k <= n; ++k) {
        *member_->displacements->At(3 * k + 1, c) = w + alongSlope * k * a;
        *member_->displacements->At(3 * k + 2, c) = thetaX;
        *member_->displacements->At(3 * k + 3, c) = thetaY;
      }
    return *member_;
  }

  std::unique_ptr<TevGridMember> member_;
};

TEST_F(FoundationPlate, OuterAndInnerLinesComeBeforeTheAxis) {
  // n = 6: seven stations of three equations per line.
  struct Case {
    int line;
    int32_t start;
  } cases[] = {{0, 1}, {1, 22}, {3, 43}, {4, 64}, {2, 85}};
  for (const Case& c : cases) EXPECT_EQ(TEV_FOUNDATION_PLATE_ANALYZER::LineStart(c.line, 6), c.start) << c.line;
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  TEV_FOUNDATION_PLATE_ANALYZER plate(TevSS(), Member(f, 6, 1.0, 0, 0, 0));
  EXPECT_EQ(plate.equationCount, 105);
  EXPECT_EQ(plate.halfBand, 9 * 7 + 6);
  plate.BuildElements();
  ASSERT_EQ(plate.elements.size(), 24u);
  // Band 2, piece 0: lower stem face to the axis, (A, 0) (A, 1) (B, 1) (B, 0).
  const TevStripPlateElement& e = plate.elements[6];
  EXPECT_EQ(e.corners[0], 22);
  EXPECT_EQ(e.corners[1], 25);
  EXPECT_EQ(e.corners[2], 88);
  EXPECT_EQ(e.corners[3], 85);
  EXPECT_DOUBLE_EQ(e.b, 0.25);
  EXPECT_DOUBLE_EQ(e.t, 0.3);
  // The widest element spans the half band exactly: line 1 to the axis.
  int32_t widest = 0;
  for (const TevStripPlateElement& el : plate.elements) {
    int32_t low = el.corners[0], high = el.corners[0];
    for (int32_t c : el.corners) low = std::min(low, c), high = std::max(high, c);
    widest = std::max(widest, high + 2 - low);
  }
  EXPECT_EQ(widest + 1, plate.halfBand);
}

TEST_F(FoundationPlate, RectangleIsTheSquareElementWhenItsSidesAgreeAndResistsNoRigidMotion) {
  const double nu = 0.2;
  for (double a : {0.5, 1.0, 2.0})
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j)
        EXPECT_NEAR(TEV_FOUNDATION_PLATE_ANALYZER::Bending(i, j, a, a, nu),
                    TEV_SLAB_ANALYZER::Stiffness(i, j, a, 180 * (1 - nu * nu), nu), 1e-9 / (a * a))
            << a << " " << i << " " << j;
  // Corners (0, 0), (a, 0), (a, b), (0, b); freedoms w, ∂w/∂x, −∂w/∂y.
  struct Sides {
    double a, b;
  } sides[] = {{1.0, 0.25}, {0.8, 0.01}, {0.3, 1.7}};
  for (const Sides& s : sides) {
    const double x[4] = {0, s.a, s.a, 0}, y[4] = {0, 0, s.b, s.b};
    double modes[3][13] = {};
    for (int c = 0; c < 4; ++c) {
      modes[0][1 + 3 * c] = 1;                                      // settlement
      modes[1][1 + 3 * c] = x[c], modes[1][2 + 3 * c] = 1;          // slope along
      modes[2][1 + 3 * c] = y[c], modes[2][3 + 3 * c] = -1;         // slope across
    }
    for (int m = 0; m < 3; ++m)
      for (int i = 1; i <= 12; ++i) {
        double force = 0, scale = 0;
        for (int j = 1; j <= 12; ++j) {
          const double k = TEV_FOUNDATION_PLATE_ANALYZER::Bending(i, j, s.a, s.b, nu);
          force += k * modes[m][j];
          scale = std::max(scale, std::fabs(k));
        }
        EXPECT_NEAR(force, 0, 1e-12 * scale) << s.a << " x " << s.b << " mode " << m << " row " << i;
      }
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j) {
        EXPECT_EQ(TEV_FOUNDATION_PLATE_ANALYZER::Bending(i, j, s.a, s.b, nu),
                  TEV_FOUNDATION_PLATE_ANALYZER::Bending(j, i, s.a, s.b, nu));
        EXPECT_EQ(TEV_FOUNDATION_PLATE_ANALYZER::Soil(i, j, s.a, s.b),
                  TEV_FOUNDATION_PLATE_ANALYZER::Soil(j, i, s.a, s.b));
      }
    // The soil under a settlement w carries k w a b (the matrix is per k a b / 2450).
    double total = 0;
    for (int i = 1; i <= 12; ++i)
      for (int j = 1; j <= 12; ++j) total += TEV_FOUNDATION_PLATE_ANALYZER::Soil(i, j, s.a, s.b) * modes[0][j] * modes[0][i];
    EXPECT_NEAR(total / 2450, 1.0, 0.005) << s.a << " x " << s.b;
  }
}

TEST_F(FoundationPlate, RigidAxisMotionMovesEveryNodeWithIt) {
  // Offsets across (y to the upper side) of rows 0 to 4: lower edge,
  // lower stem face, upper stem face, upper edge, axis.
  const double across[5] = {-0.5, -0.25, 0.25, 0.5, 0};
  const double s0 = ((1.0 * 0.4 - 0.325) * 2.1 + 0.325 * 2.5) / 2000;  // B = 1.0, A = 0.325 m²
  struct Case {
    const char* name;
    double planAngle;
    double w, thetaX, thetaY, slope;  // at the axis
    double ks;
    double tolerance;                 // of the deflection
    double w0, tau, s;                // the closed form: w0 + s x - τ y
  } cases[] = {
      {"settlement without soil", 0, 0.01, 0, 0, 0, 0, 1e-12, 0.01, 0, 0},
      // On soil the plate bends a little back up: the 0.5 m from the axis
      // to the edge as a cantilever of D = E 0.3³ / 11.52 under k w
      // = 20000 x 0.01 sags q L⁴ / 8 D = 2.2e-5 at most.
      {"settlement on soil", 0, 0.01, 0, 0, 0, 2000, 5e-5, 0.01, 0, 0},
      {"twist about the axis at 0 degrees", 0, 0, 0.002, 0, 0, 0, 1e-12, 0, 0.002, 0},
      {"twist at 90 degrees: the third value", 90, 0, 0, 0.002, 0, 0, 1e-12, 0, 0.002, 0},
      {"slope along at 0 degrees: the third value", 0, 0, 0, 0.001, 0.001, 0, 1e-12, 0, 0, 0.001},
      {"slope along at 90 degrees: minus the second", 90, 0, -0.001, 0, 0.001, 0, 1e-12, 0, 0, 0.001},
      // q at most 20000 x 0.001 rising from the axis: q L⁴ / 30 D = 6e-7.
      {"twist on soil", 0, 0, 0.002, 0, 0, 2000, 5e-6, 0, 0.002, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Materials().SetDouble(TevMaterials::kAnalysis240, c.ks);
    TEV_FOUNDATION_ENTITY* f = Strip(0, 6, 20 * (&c - cases));
    f->planAngle = c.planAngle;
    TEV_FOUNDATION_PLATE_ANALYZER plate(TevSS(), Member(f, 6, 1.0, c.w, c.thetaX, c.thetaY, c.slope));
    plate.Run();
    ASSERT_EQ(f->resultArrays.Count(), 7);
    for (int lc = 0; lc < TEV_GRID_CASES; ++lc)
      for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= 6; ++k) {
          const double expected = c.w0 + c.s * k - c.tau * across[row] + (lc == 4 && c.ks > 0 ? s0 : 0);
          EXPECT_NEAR(f->resultArrays.Array(row, lc)[k], expected, c.tolerance)
              << "case " << lc + 1 << " row " << row << " station " << k;
        }
  }
}

TEST_F(FoundationPlate, WithoutProjectionsTheOuterLinesFollowTheStemFaces) {
  // Without soil the 1 cm bands carry on the stem's tilt exactly: w = 0.004
  // - 0.001 y; on soil, with almost no stiffness of their own, they stay
  // within a hair of the stem faces.
  for (double ks : {0.0, 2000.0}) {
    Materials().SetDouble(TevMaterials::kAnalysis240, ks);
    TEV_FOUNDATION_ENTITY* f = Strip(0, 6, ks);
    f->upperThickness = f->underThickness = 0;
    TEV_FOUNDATION_PLATE_ANALYZER plate(TevSS(), Member(f, 4, 1.5, 0.004, 0.001, 0));
    plate.Run();
    ASSERT_EQ(f->resultArrays.Count(), 5);
    plate.BuildElements();
    EXPECT_DOUBLE_EQ(plate.elements.front().b, 0.01);
    EXPECT_DOUBLE_EQ(plate.elements.front().t, 0.001);
    for (int k = 0; k <= 4; ++k) {
      const double* lower = f->resultArrays.Array(0, 0);
      const double* upper = f->resultArrays.Array(3, 0);
      if (ks == 0) {
        EXPECT_NEAR(lower[k], 0.004 + 0.001 * 0.26, 1e-12) << k;
        EXPECT_NEAR(upper[k], 0.004 - 0.001 * 0.26, 1e-12) << k;
      } else {
        EXPECT_NEAR(lower[k], f->resultArrays.Array(1, 0)[k], 0.02 * 0.004) << k;
        EXPECT_NEAR(upper[k], f->resultArrays.Array(2, 0)[k], 0.02 * 0.004) << k;
      }
    }
  }
}

TEST_F(FoundationPlate, AStripWithAPieceLessThanTheSettingGetsTheStationsTheGridFilled) {
  // Six pieces set, five made (a piece of no length is never made): the
  // grid filled six stations, and the plate stores six.
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  TevGridMember& member = Member(f, 5, 1.2, 0.01, 0, 0);
  member.n = 6;
  TEV_FOUNDATION_PLATE_ANALYZER(TevSS(), member).Run();
  ASSERT_EQ(f->resultArrays.Count(), 6);
  EXPECT_NEAR(f->resultArrays.Array(0, 0)[5], 0.01, 5e-5);
}

}  // namespace foundation_plate_test
