// Moment capacities against hand calculations: the stress-block
// equilibrium of rectangles and T-sections, and the column search checked
// by a separate strain-compatibility calculation (εcu 0.003, the 0.85 c
// block, Es = 2000 tf/cm²).
#include "design/moment_capacity.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>
#include <limits>
#include <vector>

#include "analysis/load_combinations.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "tests/structure/story_fixture.h"

namespace moment_capacity_test {

constexpr double kPi = 3.1415926536;
constexpr double kFcd20 = 200 / 1.5, kFcd25 = 250 / 1.5, kFyd420 = 4200 / 1.15;

std::vector<GeoPoint2> Rectangle(double b, double h) { return {{0, 0}, {b, 0}, {b, h}, {0, h}}; }

TEST(ColumnCapacity, SquareColumnUnderNoAxialForce) {
  // 40 x 40, 4 corner bars and one bar in the middle of each side, all
  // φ20 (π cm²), axis 4 cm + 10 mm in: rows at 0.35 (3 bars), 0.20 (2) and
  // 0.05 m (3). C25, S420. The first depth of 1 mm steps that balances is
  // 78 mm: 14.48 t·m; the exact balance (c = 77.47 mm) gives 14.41 t·m.
  const std::vector<TevSectionBar> bars = {{0.35, 3 * kPi}, {0.20, 2 * kPi}, {0.05, 3 * kPi}};
  const double capacity = TevSectionMomentCapacity(Rectangle(0.4, 0.4), bars, 0, kFcd25, kFyd420);
  EXPECT_NEAR(capacity, 1448, 0.5) << "tf·cm";
  EXPECT_NEAR(capacity, 1441, 0.01 * 1441) << "within 1 % of the continuous balance";

  // Beyond the squash load (0.85 fcd Ac + fyd As = 226.7 + 91.8 t) no
  // depth balances: no capacity.
  EXPECT_EQ(TevSectionMomentCapacity(Rectangle(0.4, 0.4), bars, 400, kFcd25, kFyd420), 0);
  EXPECT_EQ(TevSectionMomentCapacity({}, bars, 0, kFcd25, kFyd420), 0);
}

TEST(ColumnCapacity, TheSearchEndsForAnySection) {
  // The depths are walked a millimetre at a time up to the section's top:
  // a top of no number, or far beyond any section, is never reached. A
  // column 40 cm wide, whatever its height, under no axial force.
  const std::vector<TevSectionBar> bars = {{0.05, 3 * kPi}};
  const double nan = std::nan("");
  const std::vector<GeoPoint2> sections[] = {
      {{0, nan}, {0.4, nan}, {0.4, nan}, {0, nan}},  // turned about a node of no number
      Rectangle(0.4, 1e300),
      Rectangle(0.4, std::numeric_limits<double>::infinity()),
      Rectangle(0.4, 2e4),  // 20 km
  };
  for (const std::vector<GeoPoint2>& section : sections)
    EXPECT_EQ(TevSectionMomentCapacity(section, bars, 0, kFcd25, kFyd420), 0);
}

TEST(ColumnCapacity, CompressionZoneOfRectangleAndTriangle) {
  GeoPoint2 centroid;
  // 0.85 x 0.1 = 0.085 m deep block of a 0.4 m wide rectangle.
  EXPECT_NEAR(TevCompressionZoneArea(Rectangle(0.4, 0.4), 0.1, 0.4, &centroid), 0.034, 1e-12);
  EXPECT_NEAR(centroid.y, 0.4 - 0.0425, 1e-12);
  EXPECT_NEAR(centroid.x, 0.2, 1e-12);
  // A triangle standing on its base, apex at 0.4: the part above 0.2 is a
  // triangle of base 0.2 and height 0.2, its centroid a third up.
  const std::vector<GeoPoint2> triangle = {{0, 0}, {0.4, 0}, {0.2, 0.4}};
  EXPECT_NEAR(TevCompressionZoneArea(triangle, 0.2 / 0.85, 0.4, &centroid), 0.02, 1e-12);
  EXPECT_NEAR(centroid.y, 0.2 + 0.2 / 3, 1e-12);
  EXPECT_EQ(TevCompressionZoneArea(triangle, 0, 0.4, nullptr), 0);
}

TEST(BeamCapacity, RectangleWithTensionSteel) {
  // 30 x 50, d = 47, 3φ16 = 6.0319 cm², C20 / S420: a = As fyd / (0.85 fcd b)
  // = 6.479 cm, Mr = As fyd (d − a/2) = 9.640 t·m.
  TevBeamSectionInput in;
  in.bw = 30, in.h = 50, in.dPrime = 3, in.bf = 30, in.hf = 0;
  in.as = 3 * 0.64 * kPi;
  in.fcd = kFcd20, in.fyd = kFyd420, in.k1 = 0.85;
  const double a = in.as * kFyd420 / (0.85 * kFcd20 * 30);
  const TevBeamSectionResult r = TevBeamSectionCapacity(in);
  TevExpectRelative(r.capacity, in.as * kFyd420 * (47 - a / 2) * 1e-5, "Mr");
  EXPECT_NEAR(r.capacity, 9.640, 0.001);
  EXPECT_FALSE(r.ratioFailed);
  for (bool e : r.errors) EXPECT_FALSE(e);

  // A flange given with a thickness of 0 is the same rectangle.
  in.bf = 100;
  EXPECT_EQ(TevBeamSectionCapacity(in).capacity, r.capacity);
}

TEST(BeamCapacity, FlangeCarriesTheBlockOfASaggingMoment) {
  // bf 100, hf 12: a = As fyd / (0.85 fcd bf) = 1.944 cm lies in the flange.
  TevBeamSectionInput in;
  in.bw = 30, in.h = 50, in.dPrime = 3, in.bf = 100, in.hf = 12;
  in.as = 3 * 0.64 * kPi;
  in.fcd = kFcd20, in.fyd = kFyd420, in.k1 = 0.85;
  const double a = in.as * kFyd420 / (0.85 * kFcd20 * 100);
  TevExpectRelative(TevBeamSectionCapacity(in).capacity, in.as * kFyd420 * (47 - a / 2) * 1e-5, "T-beam Mr");
}

TEST(BeamCapacity, RatioLimits) {
  // ρb = 0.85 k1 fcd / fyd x 6000 / (6000 + fyd) = 0.016396 for C20 / S420
  // (bw d = 1410 cm²: 23.12 cm²); 0.235 fcd / fyd = 0.008580 (12.10 cm²);
  // 0.85 ρb (19.65 cm²).
  struct Case {
    double as;
    bool rhoB, minimum, reduced, any;
  } cases[] = {
      {6.0, false, false, false, false},
      {13.0, false, true, false, true},
      {20.5, false, true, true, true},
      {24.0, true, true, true, true},
  };
  for (const Case& c : cases) {
    TevBeamSectionInput in;
    in.bw = 30, in.h = 50, in.dPrime = 3, in.bf = 30;
    in.as = c.as;
    in.fcd = kFcd20, in.fyd = kFyd420, in.k1 = 0.85;
    const TevBeamSectionResult r = TevBeamSectionCapacity(in);
    SCOPED_TRACE(c.as);
    EXPECT_EQ(r.errors[1], c.rhoB);
    EXPECT_EQ(r.errors[2], c.minimum);
    EXPECT_EQ(r.errors[3], c.reduced);
    EXPECT_EQ(r.ratioFailed, c.any);
    EXPECT_FALSE(r.errors[0]);
  }
}

TEST(BeamCapacity, CompressionSteelBelowYield) {
  // 30 x 50 with 3φ16 below and 3φ16 above: ρ − ρ' = 0 is less than
  // ρb d'/d (6000 + fyd) / (6000 − fyd) = 0.00451, so the top bars do not
  // yield. With a from 0.85 fcd b a² + (6000 As' − fyd As) a − 6000 d' k1 As'
  // = 0 and fs = 6000 (1 − d' k1 / a) the forces balance.
  TevBeamSectionInput in;
  in.bw = 30, in.h = 50, in.dPrime = 3, in.bf = 30;
  in.as = in.asPrime = 3 * 0.64 * kPi;
  in.fcd = kFcd20, in.fyd = kFyd420, in.k1 = 0.85;
  const TevBeamSectionResult r = TevBeamSectionCapacity(in);
  EXPECT_TRUE(r.errors[0]);
  const double alpha = 0.85 * kFcd20 * 30, beta = 6000 * in.asPrime - kFyd420 * in.as;
  const double a = (-beta + std::sqrt(beta * beta + 4 * alpha * 6000 * 3 * 0.85 * in.asPrime)) / (2 * alpha);
  const double fs = 6000 * (1 - 3 * 0.85 / a);
  EXPECT_NEAR(0.85 * kFcd20 * 30 * a + in.asPrime * fs, in.as * kFyd420, 1e-6 * in.as * kFyd420);
  TevExpectRelative(r.capacity, 1e-5 * (0.85 * kFcd20 * 30 * a * (47 - a / 2) + in.asPrime * fs * 44), "Mr");
  EXPECT_GT(r.capacity, 9.640) << "more than without the top bars";
}

class ColumnMember : public StoryFixture {
 protected:
  ColumnMember() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
    materials.SetInt(TevMaterials::kConcreteColumns, 25);
    materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_COLUMN_BARS, 420);
    TevStructSubView(TevSS(), TevStructSub::kColumn).SetDouble(TevColumnDesign::kDesign0, 4);
    project_.RenumberStories();
    project_.UpdateElevations();
  }
  ~ColumnMember() override { TevSS() = settings_; }
  TevStructSettings settings_;
};

TEST_F(ColumnMember, CapacityFromTheReinforcementRecord) {
  // The 40 x 40 column above as a member: 4φ20 at the corners, 4φ20 in the
  // side middles (one per side), cover 4 cm, C25 / S420, no axial force.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  column->rebar.diameter1 = 20, column->rebar.count1 = 4;
  column->rebar.diameter2 = 20, column->rebar.count2 = 4;
  EXPECT_NEAR(TevColumnMomentCapacity(TevSS(), project_, *column, false, true), 1448, 0.5);
  EXPECT_NEAR(TevColumnMomentCapacity(TevSS(), project_, *column, true, true), 1448, 0.5) << "square: the same turned";

  // 1.4 x 500 t of dead load is beyond the squash load: no capacity.
  column->results.SetResult(1, TevLoadCase::kG, -500), column->results.SetResult(7, TevLoadCase::kG, -500);
  EXPECT_EQ(TevColumnMomentCapacity(TevSS(), project_, *column, false, true), 0);
}

}  // namespace moment_capacity_test
