// Beam and tie-beam bars against hand calculation: a simply supported
// 30 × 60 beam of span 6 m under w = 3 t/m factored (C25 / S420, the
// earthquake design off; the results table holds single precision): M = wL²/8 = 13.5 t·m, V = wL/2 = 9 t; the tie
// beam's axial force share and least bars by seismic zone and soil class;
// the stirrup choice and its fallback.
#include "design/beam_rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/load_combinations.h"
#include "design/beam_envelope.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/design/expect_relative.h"
#include "tests/structure/story_fixture.h"

namespace beam_rebar_test {

TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

class BeamRebar : public StoryFixture {
 protected:
  BeamRebar() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    Materials().SetInt(TevMaterials::kConcreteBeams, 25);
    Materials().SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_BARS, 420);
    Materials().SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_STIRRUPS, 420);
    project_.designSettings = {0, 0};
    project_.RenumberStories();
    project_.UpdateElevations();
  }
  ~BeamRebar() override { TevSS() = settings_; }

  // The hand beam between two 30 × 30 columns, its span moment and shears
  // as the frame run leaves them (dead load only: 1.4 G = the factored).
  TEV_BEAM_ENTITY* HandBeam() {
    Column(0, 0, 0.3, 0.3);
    Column(6, 0, 0.3, 0.3);
    TEV_BEAM_ENTITY* beam = Beam(0, 0, 6, 0);
    beam->thickness = 0.30, beam->delta = 0.15, beam->height = 0.60;
    beam->bentBarMax = beam->bentBarMin = 0;
    beam->RebuildOutline();
    Regenerate();
    beam->spanMoment = 3 * 36 / 8.0;
    beam->results.SetResult(2, TevLoadCase::kG, 9 / 1.4);
    beam->results.SetResult(8, TevLoadCase::kG, -9 / 1.4);
    return beam;
  }

  TevStructSettings settings_;
};

TEST_F(BeamRebar, HandBeamSteelBarsAndStirrups) {
  TEV_BEAM_ENTITY* beam = HandBeam();
  TevDesignBeamEnvelope(TevSS(), project_, *beam, beam->designExtremes);
  // Stress block: fcd = 250 / 1.5, fyd = 4200 / 1.15, d = 57 cm, b = 30 cm.
  const double fcd = 250 / 1.5, fyd = 4200 / 1.15, d = 57, b = 30;
  const double qa = fyd * fyd / (2 * 0.85 * fcd * b);
  const double block = (fyd * d - std::sqrt(fyd * d * fyd * d - 4 * qa * 13.5e5)) / (2 * qa);
  EXPECT_NEAR(block, 6.837, 0.001);
  const double as = beam->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value;
  EXPECT_NEAR(as, 6.854, 0.001) << "the design's closed form";
  EXPECT_NEAR(as, block, 0.005 * block);

  beam->rebar.Clear();
  TevDesignBeamBarsA(TevSS(), *beam);
  TevDesignBeamBarsB(TevSS(), *beam);
  TevDesignBeamBarRunsA(TevSS(), *beam, project_);
  TevDesignBeamBarRunsB(TevSS(), *beam, project_);
  TevDesignBeamRebarRecord(TevSS(), *beam);
  TevBeamShearReport report;
  TevDesignBeamShear(TevSS(), *beam, project_, &report);
  TevDesignBeamShear(TevSS(), *beam, project_);

  const TevBeamRebar& r = beam->rebar;
  // 3Ø18 = 7.63 cm² has the least excess over 6.854 among the counts that
  // fit 24 cm at 2.5 cm clear (7Ø12 7.92, 5Ø14 7.70, 4Ø16 8.04).
  EXPECT_EQ(r.spanBottomDiameter, 18);
  EXPECT_EQ(r.spanBottomCount, 3);
  EXPECT_EQ(r.bentBottom.count, 0) << "no bent-up share";
  EXPECT_EQ(r.bentBottom.layers, 1);
  // Top span: the 2.26 cm² least steel, 2Ø12.
  EXPECT_EQ(r.spanTop.diameter, 12);
  EXPECT_EQ(r.spanTop.count, 2);
  // Over each column: ρ1 b d = 0.003 × 30 × 57 = 5.13 less the 2.26 of
  // the top bars: 2.87 more, 2Ø14 (3.08) the least excess.
  for (const TevBarGroup* g : {&r.extraTop0, &r.extraTop1}) {
    EXPECT_EQ(g->diameter, 14);
    EXPECT_EQ(g->count, 2);
  }
  EXPECT_EQ(r.extraBottom0.count, 0);
  EXPECT_EQ(r.extraBottom1.count, 0);
  TevExpectRelative(beam->designExtremes[TEV_EXTREME_TOP_END0].limited, 5.13, "support least steel");

  TevExpectRelative(report.designShear, 9, "wL/2", 1e-6);
  EXPECT_NEAR(report.vCr, 13.34, 0.005) << "0.65 fctd b d, fctd = 18 / 1.5";
  // Minimum stirrups: 0.3 fctd / fywd b = 0.02957 cm²/cm; no 8 to 12 mm
  // pair of legs comes down to 10 cm, so 8 mm at the largest 10 cm, then
  // 8 × 12 mm = 9.6 cm, kept as twice the whole cm.
  EXPECT_NEAR(report.aswPerS, 100 * 0.3 * 12 / fyd * 30, 1e-6);
  EXPECT_EQ(r.stirrupDiameter, 8);
  EXPECT_EQ(r.stirrupSpacing, 20);
  EXPECT_EQ(beam->stateFlags & TEV_STATE_SHEAR_LIMIT, 0);
}

TEST_F(BeamRebar, ShearReportChangesNothing) {
  TEV_BEAM_ENTITY* beam = HandBeam();
  beam->rebar.stirrupDiameter = 99;
  TevBeamShearReport report;
  TevDesignBeamShear(TevSS(), *beam, project_, &report);
  EXPECT_EQ(beam->rebar.stirrupDiameter, 99);
}

TEST_F(BeamRebar, CapacityShearDropsTheConcreteShare) {
  TEV_BEAM_ENTITY* beam = HandBeam();
  TevDesignBeamEnvelope(TevSS(), project_, *beam, beam->designExtremes);
  beam->rebar.Clear();
  TevDesignBeamBarsA(TevSS(), *beam);
  TevDesignBeamBarsB(TevSS(), *beam);
  TevDesignBeamBarRunsA(TevSS(), *beam, project_);
  project_.designSettings = {1, 1};
  TevBeamShearReport report;
  TevDesignBeamShear(TevSS(), *beam, project_, &report);
  // Mp = 1.4 Mr at the four ends; Me = (Mp top 0 + Mp bottom 1) / ln with
  // ln = 6 m; the gravity shear 1.4 × 9 / 1.4 = 9 at end 0.
  const double me = std::max(report.capacities[0] + report.capacities[3], report.capacities[1] + report.capacities[2]) / 6;
  EXPECT_GT(me, 0);
  TevExpectRelative(report.gravityShear[0], 9, "gravity shear at end 0", 1e-6);
  TevExpectRelative(report.capacityShear[0], std::max(std::fabs(9 + me), std::fabs(9 - me)), "Ve at end 0", 1e-6);
  EXPECT_GE(report.designShear, report.capacityShear[0]);
  if (report.capacityShear[0] - 9 > 0.5 * 9) {
    EXPECT_EQ(report.vC, 0);
  }
}

// The design reads the settings it is handed. The hand beam designed with a
// block of its own (C30 / S500, built here) takes that block's strengths,
// bar for bar as when the program's settings hold the block, and the
// program's settings (C25 / S420) are left as they were.
TEST_F(BeamRebar, ABlockOfItsOwnDesignsWithItsStrengthsAndLeavesTheProgramsSettings) {
  TevStructSettings own;
  TevBuildStructSettings(own);
  TevByteView materials = TevStructSubView(own, TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kConcreteBeams, 30);
  materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_BARS, 500);
  materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_STIRRUPS, 500);
  const TevStructSettings program = TevSS();

  TEV_BEAM_ENTITY* beam = HandBeam();
  const auto design = [&](const TevStructSettings& settings, TevBeamShearReport* report) {
    TevDesignBeamEnvelope(settings, project_, *beam, beam->designExtremes);
    beam->rebar.Clear();
    TevDesignBeamBarsA(settings, *beam);
    TevDesignBeamBarsB(settings, *beam);
    TevDesignBeamBarRunsA(settings, *beam, project_);
    TevDesignBeamBarRunsB(settings, *beam, project_);
    TevDesignBeamShear(settings, *beam, project_, report);
    TevDesignBeamShear(settings, *beam, project_);
  };
  TevBeamShearReport report;
  design(own, &report);
  EXPECT_TRUE(TevSS() == program) << "the run wrote into the program's settings";

  // C30: fck 300, fctk 19; γc 1.5, γs 1.15; b = 30 cm, d = 57 cm.
  const double fcd = 300 / 1.5, fctd = 19 / 1.5, fywd = 5000 / 1.15;
  EXPECT_NEAR(report.vCr, 0.65 * fctd * 30 * 57 * 0.001, 1e-9) << "0.65 fctd b d";
  EXPECT_NEAR(report.vMax, 0.25 * fcd * 30 * 57 * 0.001, 1e-9) << "0.25 fcd b d";
  EXPECT_NEAR(report.aswPerS, 100 * 0.3 * fctd / fywd * 30, 1e-9) << "the least stirrups, 0.3 fctd / fywd b";
  // S500 needs less than the 6.854 cm² of S420 for the same 13.5 t·m.
  const double spanSteel = beam->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value;
  EXPECT_LT(spanSteel, 6.854 * 4200 / 5000 * 1.02);
  const TevBeamRebar bars = beam->rebar;

  // The same design with the program's settings holding the block.
  TevSS() = own;
  TevBeamShearReport again;
  design(TevSS(), &again);
  EXPECT_EQ(beam->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, spanSteel);
  EXPECT_EQ(again.vCr, report.vCr);
  EXPECT_EQ(again.aswPerS, report.aswPerS);
  const TevBeamRebar& r = beam->rebar;
  EXPECT_EQ(r.spanBottomDiameter, bars.spanBottomDiameter);
  EXPECT_EQ(r.spanBottomCount, bars.spanBottomCount);
  EXPECT_EQ(r.spanTop.diameter, bars.spanTop.diameter);
  EXPECT_EQ(r.spanTop.count, bars.spanTop.count);
  EXPECT_EQ(r.extraTop0.diameter, bars.extraTop0.diameter);
  EXPECT_EQ(r.extraTop0.count, bars.extraTop0.count);
  EXPECT_EQ(r.stirrupDiameter, bars.stirrupDiameter);
  EXPECT_EQ(r.stirrupSpacing, bars.stirrupSpacing);
}

TEST(ChooseStirrups, FirstLegsAndDiameterWithinTheBounds) {
  TevDiameterSet set{};
  set[8] = set[10] = set[12] = 1;
  struct Case {
    const char* what;
    double asw;
    int legsIn;
    bool found;
    int legs, diameter, spacing;
  };
  // s = L π (φ/2)² / 100 / (Asw/s): 2Ø8 give 1.005 cm², 2Ø10 1.571.
  const Case cases[] = {
      {"2Ø8 at 10", 0.1006, 2, true, 2, 8, 10},
      {"2Ø8 at 5", 0.2010, 2, true, 2, 8, 5},
      {"more legs when no diameter fits", 0.6, 2, true, 3, 12, 6},
      {"four legs to start with", 0.2011, 4, true, 4, 8, 10},
      {"none fits", 0.001, 2, false, 2, 0, 0},
      {"nothing asked", 0, 2, false, 2, 0, 0},
  };
  for (const Case& c : cases) {
    int legs = c.legsIn, diameter = 0, spacing = 0;
    EXPECT_EQ(TevChooseStirrups(c.asw, set, 5, 10, &legs, &diameter, &spacing), c.found) << c.what;
    EXPECT_EQ(legs, c.legs) << c.what;
    EXPECT_EQ(diameter, c.diameter) << c.what;
    EXPECT_EQ(spacing, c.spacing) << c.what;
  }
}

TEST_F(BeamRebar, TieBeamShareOfTheColumnForceAndLeastBars) {
  struct Case {
    int zone, soil;
    double axial;  // tf, the column's largest
    double nd;
    int diameter, count;  // of each face
  };
  // A = 0.4995 × the least four bars (the axial formula needs none under
  // a tension of this size): 4Ø18 → 2Ø18 a face; 4Ø14 (6.16) → 3.08,
  // raised to ρ2 × half the section = 4.725, 2Ø18 again.
  const Case cases[] = {
      {1, 4, 100, 12, 18, 2},
      {1, 4, 0, 0, 18, 2},  // between footings: no column, no force
      {3, 1, 100, 4, 18, 2},
      {5, 1, 100, 0, 18, 2},  // no such zone: k = 0, the ratio minimum
  };
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  TEV_BEAM_ENTITY* tie = TevPlaceTieBeam(Drawing(), 0, 0, 5, 0);
  Regenerate();
  for (const Case& c : cases) {
    const std::string what = "zone " + std::to_string(c.zone) + " soil " + std::to_string(c.soil) + " N " +
                             std::to_string(c.axial);
    Materials().SetInt(TevMaterials::kSeismicZone, c.zone);
    Materials().SetInt(TevMaterials::kSoilClass, c.soil);
    column->results.SetResult(1, TevLoadCase::kG, -(c.axial / 1.4));
    TevTieBeamRequiredSteel(TevSS(), *tie, project_);
    TevExpectRelative(tie->designExtremes[0].force, c.nd, what + " Nd", 1e-6);
    TevChooseTieBeamBars(TevSS(), *tie);
    EXPECT_EQ(tie->rebar.spanBottomDiameter, c.diameter) << what;
    EXPECT_EQ(tie->rebar.spanBottomCount, c.count) << what;
    EXPECT_EQ(tie->rebar.spanTop.diameter, c.diameter) << what;
    EXPECT_EQ(tie->rebar.spanTop.count, c.count) << what;
    EXPECT_EQ(tie->rebar.stirrupDiameter, 8) << what;
    EXPECT_EQ(tie->rebar.stirrupSpacing, 20) << what;
  }
}

}  // namespace beam_rebar_test
