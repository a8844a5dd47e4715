// Foundation beams and the soil under footings: hand values of the
// cantilever footing projections, the footing bars, the side bars, the
// span and support bars of a chain, the stirrup legs, and the soil
// pressure, punching and shear checks.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/load_combinations.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/foundation_beam_design.h"
#include "design/foundation_beam_rebar.h"
#include "design/materials.h"
#include "model/member_chains.h"
#include "design/section_design.h"
#include "design/soil_pressure_checks.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/singular_foundation_entity.h"
#include "tests/design/expect_relative.h"
#include "tests/analysis/foundation_grid_fixture.h"

namespace foundation_design_test {

class FoundationDesign : public FoundationGridFixture {
 protected:
  // Every station of every row settles w under case c.
  static void Settle(TEV_FOUNDATION_ENTITY& f, int c, double w, int stations = 5) {
    if (f.resultArrays.Count() != stations) f.resultArrays.Resize(stations);
    for (int row = 0; row < TEV_RESULT_ARRAY_ROWS; ++row)
      for (int i = 0; i < stations; ++i) f.resultArrays.Array(row, c)[i] = w;
  }
};

TEST_F(FoundationDesign, FootingBarsTakeTheLargestDiameterWhoseSpacingFits) {
  // Settling nothing, the footing steel is the minimum 100 (100 h - 5) 0.002.
  struct Case {
    const char* what;
    double h1;
    int diameter, spacing;
  } cases[] = {
      // 5.0: 8 mm at 10.05 cm, 10 at 15.70, 12 at 22.62, 14 at 30.78.
      {"A = 5.0", 0.30, 12, 22},
      // 3.0: 8 mm at 16.75, 10 at 26.18: 8 mm.
      {"A = 3.0", 0.20, 8, 16},
  };
  double y = 0;
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY* f = Strip(0, 6, y += 10);
    f->upperH1 = f->underH1 = c.h1;
    Settle(*f, TevLoadCase::kG, 0);
    TevDesignFoundationBeam(TevSS(), *f);
    TevExpectRelative(f->rebar.slabSteelLimited, 100 * (100 * c.h1 - 5) * 0.002, c.what);
    EXPECT_EQ(f->rebar.slabSteel, 0) << c.what;
    EXPECT_EQ(f->rebar.slabDiameter, c.diameter) << c.what;
    EXPECT_EQ(f->rebar.slabSpacing, c.spacing) << c.what;
  }
  // Only 8 mm allowed and so little steel that it lies over 25 cm apart:
  // the smallest allowed diameter at the largest spacing.
  TevSetDiameters(FoundationBeams(), TevFoundationBeamDesign::kBars7, {8});
  FoundationBeams().SetDouble(TevFoundationBeamDesign::kRatio56, 0.0005);
  TEV_FOUNDATION_ENTITY* f = Strip(10, 16);
  Settle(*f, TevLoadCase::kG, 0);
  TevDesignFoundationBeam(TevSS(), *f);
  EXPECT_EQ(f->rebar.slabDiameter, 8);
  EXPECT_EQ(f->rebar.slabSpacing, 25);
}

TEST_F(FoundationDesign, UniformSettlementGivesTheCantileverMoment) {
  // L = 0.6 on both sides, w under G only: pA = 1.4 w 2000 in
  // combination 1 and M = 0.6² pA / 2 = 0.18 pA; the lower side governs a
  // tie.
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  f->upperThickness = f->underThickness = 0.6;
  f->upperH1 = f->underH1 = 0.4;
  const double w = 0.012;
  Settle(*f, TevLoadCase::kG, w);
  TevDesignFoundationBeam(TevSS(), *f);
  const double pa = 1.4 * w * 2000;
  TevExpectRelative(f->rebar.slabMoment, 0.18 * pa, "M");
  EXPECT_EQ(f->rebar.slabCombination, 1);
  EXPECT_EQ(f->rebar.slabSide, 4);
  double as = 0, asPrime = 0;
  TevRcRequiredSteel(100 * 0.18 * pa, 5, 100, 35, 0, 0, TevFoundationSteelFyk(TevSS()),
                     TevFoundationConcreteFck(TevSS()), &as, &asPrime);
  TevExpectRelative(f->rebar.slabSteel, as, "As of the cantilever");
  // The minimum (100 x 35 x 0.002 = 7.0) is below it.
  ASSERT_GT(as, 7.0);
  TevExpectRelative(f->rebar.slabSteelLimited, as, "above the minimum");

  // A linear pressure from the stem face (p) to the edge (2p): the larger
  // pressure counts at the free edge, M = L² (p/2 + p/3).
  for (int i = 0; i < 5; ++i) {
    f->resultArrays.Array(0, TevLoadCase::kG)[i] = 2 * w;
    f->resultArrays.Array(1, TevLoadCase::kG)[i] = w;
  }
  f->upperThickness = 0;
  TevDesignFoundationBeam(TevSS(), *f);
  TevExpectRelative(f->rebar.slabMoment, 0.36 * (pa / 2 + pa / 3), "trapezoid");
  EXPECT_EQ(f->rebar.slabSide, 4);
}

TEST_F(FoundationDesign, EarthquakeCombinationsNumberByGroupAndCase) {
  // Only E3 settles: group 1 (G + Q + E3) is combination 2 + 4 x 2 = 10.
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  Settle(*f, TevLoadCase::kG, 0);
  Settle(*f, 2, 0.003);
  TevDesignFoundationBeam(TevSS(), *f);
  EXPECT_EQ(f->rebar.slabCombination, 10);
  // E3 heaving against the dead load: group 2 (G + Q - E3) is 11.
  Settle(*f, TevLoadCase::kG, 0.002);
  Settle(*f, 2, -0.003);
  TevDesignFoundationBeam(TevSS(), *f);
  EXPECT_EQ(f->rebar.slabCombination, 11);
}

TEST_F(FoundationDesign, FootingFieldsOfLockedAndPlainMembers) {
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  f->rebar.slabSteel = 1, f->rebar.slabSteelLimited = 2, f->rebar.slabMoment = 3;
  f->rebar.slabCombination = 4, f->rebar.slabSide = 3, f->rebar.slabDiameter = 10, f->rebar.slabSpacing = 20;
  const TevFoundationRebar before = f->rebar;
  f->upperThickness = f->underThickness = 0;
  f->SetStateFlags(TEV_STATE_REBAR_LOCKED, true);
  TevDesignFoundationBeam(TevSS(), *f);
  EXPECT_EQ(f->rebar.slabSpacing, before.slabSpacing);
  EXPECT_EQ(f->rebar.slabMoment, before.slabMoment);
  f->SetStateFlags(TEV_STATE_REBAR_LOCKED, false);
  TevDesignFoundationBeam(TevSS(), *f);
  EXPECT_EQ(f->rebar.slabSteel, 0);
  EXPECT_EQ(f->rebar.slabSteelLimited, 0);
  EXPECT_EQ(f->rebar.slabCombination, 0);
  EXPECT_EQ(f->rebar.slabDiameter, 0);
  EXPECT_EQ(f->rebar.slabSpacing, 0);
}

TEST_F(FoundationDesign, SpanMomentIsRaisedToTheSoilPressureBound) {
  // Least piece moments -2 (G) and -1 (Q): span moment 1.4 x 2 + 1.6 x 1.
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  f->SetResult(6, TevLoadCase::kG, -2);
  f->SetResult(6, TevLoadCase::kQ, -1);
  struct Case {
    const char* what;
    double bound, span;
  } cases[] = {
      {"own moment above the bound", 1.0, 4.4},
      {"raised to the bound", 9.0, 9.0},
      {"a cantilever: no bound", -1.7e200, 4.4},
  };
  for (const Case& c : cases) {
    TevDesignFoundationEnvelope(TevSS(), project_, *f, f->designExtremes, c.bound);
    TevExpectRelative(f->designExtremes[TEV_EXTREME_TOP_SPAN].force, c.span, c.what);
    // Soil bends the span upwards: the top takes the tension steel.
    TEV_DESIGN_EXTREME top, bottom;
    TevDesignFoundationSection(TevSS(), *f, c.span, &top, &bottom, 0);
    TevExpectRelative(f->designExtremes[TEV_EXTREME_TOP_SPAN].value, top.value, c.what);
    EXPECT_GT(top.value, bottom.value) << c.what;
  }
}

TEST_F(FoundationDesign, SupportBarsMatchTheNeighbourOverTheirCommonSupport) {
  // Two foundations of two names meeting at a column at x = 6: each is
  // its own chain, the other its in-line neighbour there.
  TEV_FOUNDATION_ENTITY* a = Strip(0, 6);
  TEV_FOUNDATION_ENTITY* b = Strip(6, 12);
  a->entityId = "TA";
  b->entityId = "TB";
  Column(6, 0, 0.4, 0.4);
  Regenerate();
  ASSERT_EQ(TevAdjacentFoundationAtEnd(a), b);
  ASSERT_EQ(TevAdjacentFoundationAtStart(b), a);
  for (TEV_FOUNDATION_ENTITY* f : {a, b}) {
    f->rebar.Clear();
    TevDesignExtremesClearAll(f->designExtremes);
  }
  // a needs 12 cm² at the top over the column, b 4: b's neighbour share
  // (a's straight top bars, none here) leaves b short by 4 and a by 12.
  a->designExtremes[TEV_EXTREME_TOP_END1].value = 12;
  b->designExtremes[TEV_EXTREME_TOP_END0].value = 4;
  TevDesignFoundationBeamBarRunsA(TevSS(), *a);
  TevDesignFoundationBeamBarRunsA(TevSS(), *b);
  const TevBarGroup& ga = a->rebar.beam.extraTop1;
  const TevBarGroup& gb = b->rebar.beam.extraTop0;
  EXPECT_GE(ga.count * TevBarArea(ga.diameter), 12);
  // The larger group stands on both sides of the common support.
  EXPECT_EQ(gb.diameter, ga.diameter);
  EXPECT_EQ(gb.count, ga.count);
  // Support 0 of a needs nothing: its group stays cleared.
  EXPECT_EQ(a->rebar.beam.extraTop0.count, 0);
}

TEST_F(FoundationDesign, SideBarsOfADeepStem) {
  struct Case {
    double height, steel;
    int diameter, rows;
  } cases[] = {
      {0.95, 5.0, 14, 2},   // rows from 0.6 and 0.9; 4.52 < 5.0 <= 6.16
      {0.50, 5.0, 0, 0},    // below 0.6
      {0.60, 1.0, 10, 1},   // one row, m <= 1.57
      {1.60, 20.0, 18, 4},  // four rows, above 16.08
  };
  double y = 0;
  for (const Case& c : cases) {
    TEV_FOUNDATION_ENTITY* f = Strip(0, 6, y += 10);
    f->height = c.height;
    f->rebar.beam.bentBottom.count = 2;
    f->rebar.beam.bentBottom.diameter = 20;
    // m = 2 nb area(db) x ratio.
    FoundationBeams().SetDouble(TevFoundationBeamDesign::kDesign32, c.steel / (4 * TevBarArea(20)));
    int diameter = -1, rows = -1;
    TevFoundationSideBars(TevSS(), *f, &diameter, &rows);
    EXPECT_EQ(diameter, c.diameter) << c.height;
    EXPECT_EQ(rows, c.rows) << c.height;
  }
}

TEST_F(FoundationDesign, BottomSpanBarsAreCountedOverTheWidth) {
  // A 0.5 m stem with 5 cm cover: at least floor(0.4 x 100 / 25 + 1) = 2
  // bars, even with no required area.
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  Regenerate();
  TevDesignExtremesClearAll(f->designExtremes);
  f->rebar.Clear();
  TevDesignFoundationBeamBarsB(TevSS(), *f);
  EXPECT_GE(f->rebar.beam.spanTop.count, 2);
  // The minimum 2.26 cm² of the rule in one row of the allowed set.
  EXPECT_GE(f->rebar.beam.spanTop.count * TevBarArea(f->rebar.beam.spanTop.diameter), 2.26);
  EXPECT_EQ(f->rebar.beam.bentBottom.layers, 1);
  // A wider stem raises the count: 1.0 m gives floor(0.9 x 4 + 1) = 4.
  TEV_FOUNDATION_ENTITY* wide = Strip(10, 16);
  wide->thickness = 1.0;
  Regenerate();
  wide->rebar.Clear();
  TevDesignFoundationBeamBarsB(TevSS(), *wide);
  EXPECT_EQ(wide->rebar.beam.spanTop.count, 4);
}

TEST_F(FoundationDesign, ChainExtremesGatherOnTheFirstMember) {
  TEV_FOUNDATION_ENTITY* a = Strip(0, 4);
  TEV_FOUNDATION_ENTITY* b = Strip(4, 8);
  TEV_FOUNDATION_ENTITY* c = Strip(8, 12);
  Regenerate();
  const double spans[3] = {3, 7, 5};
  TEV_FOUNDATION_ENTITY* members[3] = {a, b, c};
  for (int i = 0; i < 3; ++i) {
    TevDesignExtremesClearAll(members[i]->designExtremes);
    members[i]->designExtremes[TEV_EXTREME_TOP_SPAN].value = spans[i];
    members[i]->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value = 10 - spans[i];
    members[i]->designExtremes[TEV_EXTREME_TOP_END1].value = 20 + i;
    members[i]->designExtremes[TEV_EXTREME_BOTTOM_END1].value = 30 + i;
  }
  for (TEV_FOUNDATION_ENTITY* m : members) TevCollectFoundationChainExtremes(*m);
  EXPECT_EQ(a->designExtremes[TEV_EXTREME_TOP_SPAN].value, 7);
  EXPECT_EQ(a->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, 7);
  EXPECT_EQ(a->designExtremes[TEV_EXTREME_TOP_END1].value, 22);
  EXPECT_EQ(a->designExtremes[TEV_EXTREME_BOTTOM_END1].value, 32);
  // The others keep theirs.
  EXPECT_EQ(b->designExtremes[TEV_EXTREME_TOP_SPAN].value, 7);
  EXPECT_EQ(c->designExtremes[TEV_EXTREME_TOP_SPAN].value, 5);
  EXPECT_EQ(c->designExtremes[TEV_EXTREME_TOP_END1].value, 22);
  // Not the first of its chain: no span bars of its own.
  b->rebar.Clear();
  b->designExtremes[TEV_EXTREME_TOP_SPAN].value = 9;
  TevDesignFoundationBeamBarsA(TevSS(), *b);
  TevDesignFoundationBeamBarsB(TevSS(), *b);
  EXPECT_EQ(b->rebar.beam.spanBottomCount, 0);
  EXPECT_EQ(b->rebar.beam.spanTop.count, 0);
}

TEST_F(FoundationDesign, WideStemsStartTheStirrupsWithFourLegs) {
  // Four legs of 8 mm at the largest spacing carry 4 x 0.503 / 20 cm² per
  // cm, two legs half of it: a shear between the two needs four legs on a
  // 0.45 stem.
  TevLateralPresence none;
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  f->thickness = 0.45;
  Regenerate();
  f->rebar.Clear();
  TevFoundationShearReport report;
  TevDesignFoundationBeamShear(TevSS(), *f, project_, &report);
  const double fctd = TevFoundationConcreteFctd(TevSS());
  TevExpectRelative(report.vCr, 0.65 * fctd * 45 * 35, "Vcr");
  TevExpectRelative(report.vC, 0.8 * report.vCr, "Vc");
  TevExpectRelative(report.vMax, 0.25 * TevFoundationConcreteFcd(TevSS()) * 0.001 * 45 * 35, "Vmax");
  TevDesignFoundationBeamShear(TevSS(), *f, project_);
  EXPECT_EQ(f->rebar.beam.stirrupDiameter, 8);
  // The least Asw/s 0.3 fctd b / fywd gives its spacing with four legs.
  const double asw = 0.3 * 0.001 * fctd * 45 / (0.001 * TevFoundationStirrupSteelFyd(TevSS()));
  const double spacing4 = 4 * TevBarArea(8) / asw, spacing2 = spacing4 / 2;
  ASSERT_GT(spacing2, 1);
  EXPECT_NEAR(f->rebar.beam.stirrupSpacing, std::min(std::round(spacing4), 20.0), 1) << spacing2;
  (void)none;
}

class SoilChecks : public FoundationDesign {
 protected:
  TEV_SINGULAR_FOUNDATION_ENTITY* Footing(double width, double height, double x = 0) {
    TEV_COLUMN_ENTITY* column = Column(x, 0, 0.4, 0.4);
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
    footing->width = width, footing->height = height;
    footing->heightAtColumn = 0.5;
    EXPECT_TRUE(footing->PlaceUnder(column));
    footing->AssignHandle();
    Drawing().AddEntity(footing);
    footing->OnAdded();
    footing->Regenerate();
    return footing;
  }
  static void Rows(TEV_SINGULAR_FOUNDATION_ENTITY& f, int c, double w) {
    for (int row = 0; row < TEV_MEMBER_RESULT_ROWS; ++row) f.SetResult(row, c, w);
  }
};

TEST_F(SoilChecks, FootingPressureUnderTheTakenCombinations) {
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2);
  TevLateralPresence quake;
  quake.earthquake = true;
  // G + Q: (0.004 + 0.002) x 2000 = 12 t/m² below 20; E1 would add 20.
  Rows(*f, TevLoadCase::kG, 0.004);
  Rows(*f, TevLoadCase::kQ, 0.002);
  Rows(*f, 0, 0.01);
  double low = 0, high = 0;
  TevCheckFootingSoilPressure(TevSS(), *f, quake, &low, &high);
  EXPECT_FALSE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  TevExpectRelative(high, 12, "G + Q only", 1e-6);
  TevExpectRelative(low, 12, "G + Q only", 1e-6);
  // With the lateral switch the E1 combinations count.
  Materials().SetByte(TevMaterials::kAnalysisFlags288 + 1, 1);
  TevCheckFootingSoilPressure(TevSS(), *f, quake, &low, &high);
  EXPECT_TRUE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  EXPECT_GT(high, 20);
  Materials().SetByte(TevMaterials::kAnalysisFlags288 + 1, 0);
  // One row in tension flags the footing when tension is not allowed.
  f->SetResult(5, TevLoadCase::kG, -0.003);
  TevCheckFootingSoilPressure(TevSS(), *f, quake, &low, &high);
  EXPECT_FALSE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  TevExpectRelative(low, -2, "(-0.003 + 0.002) x 2000", 1e-6);
  Materials().SetByte(TevMaterials::kAnalysisFlags288 + 2, 1);
  TevCheckFootingSoilPressure(TevSS(), *f, quake, nullptr, nullptr);
  EXPECT_TRUE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
}

TEST_F(SoilChecks, FoundationPressureByItsMeanOrUnderARaft) {
  TevLateralPresence none;
  TEV_FOUNDATION_ENTITY* f = Strip(0, 6);
  Settle(*f, TevLoadCase::kG, 0.008);
  Settle(*f, TevLoadCase::kQ, 0.002);
  // One edge station at 0.016 + 0.002: 36 t/m² there, the axis mean 20.
  f->resultArrays.Array(0, TevLoadCase::kG)[2] = 0.016;
  double low = 0, high = 0, mean = 0;
  TevCheckFoundationSoilPressure(TevSS(), *f, none, &low, &high, &mean);
  TevExpectRelative(high, 36, "largest");
  TevExpectRelative(low, 20, "smallest");
  TevExpectRelative(mean, 20, "axis mean");
  // By the mean (the default) 20 is not above 20.
  EXPECT_FALSE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  Materials().SetByte(TevMaterials::kAnalysisFlags288 + 3, 0);
  TevCheckFoundationSoilPressure(TevSS(), *f, none, nullptr, nullptr, nullptr);
  EXPECT_TRUE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  // Under a raft slab: not checked, zeros.
  TevPlaceRectSlab(Drawing(), 0, -3, 6, 3, {f});
  ASSERT_GT(f->children.size(), 0u);
  TevCheckFoundationSoilPressure(TevSS(), *f, none, &low, &high, &mean);
  EXPECT_FALSE(f->stateFlags & TEV_STATE_SOIL_PRESSURE);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0);
  EXPECT_EQ(mean, 0);
}

TEST_F(SoilChecks, PunchingPerimeterGrowsOnTheSidesTheFootingExtends) {
  TevLateralPresence none;
  const double d = 0.5 - 0.05;
  struct Case {
    const char* what;
    double width, height;
    int placement, position;
    double perimeter;
  } cases[] = {
      {"centred", 2, 2, TEV_FOOTING_CENTRED, 0, 2 * (0.4 + 0.4 + d + d)},
      {"no extension", 0.4, 0.4, TEV_FOOTING_CENTRED, 0, 2 * (0.4 + 0.4)},
      {"corner", 2, 2, TEV_FOOTING_AT_CORNER, 0, 2 * (0.4 + 0.4 + 0.5 * d + 0.5 * d)},
  };
  double x = 0;
  for (const Case& c : cases) {
    x += 10;
    TEV_COLUMN_ENTITY* column = Column(x, 0, 0.4, 0.4);
    auto* f = new TEV_SINGULAR_FOUNDATION_ENTITY(&Drawing());
    f->width = c.width, f->height = c.height, f->heightAtColumn = 0.5;
    f->SetPlacement(c.placement);
    f->SetPosition(c.position);
    ASSERT_TRUE(f->PlaceUnder(column));
    f->AssignHandle();
    Drawing().AddEntity(f);
    f->OnAdded();
    f->Regenerate();
    // 100 t of compression, as the frame run stores it (FrameLoads: the
    // column's weight gives +1.2 at both ends).
    column->SetResult(1, TevLoadCase::kG, -100);
    double record[6] = {};
    TevCheckFootingPunching(TevSS(), *f, none, record);
    TevExpectRelative(record[3], c.perimeter, c.what);
    TevExpectRelative(record[0], 10 * TevFootingConcreteFctd(TevSS()) * c.perimeter * d, c.what);
    // N = 1.4 x 100 with nothing under the footing.
    TevExpectRelative(record[4], 140, c.what);
    EXPECT_EQ((f->stateFlags & TEV_STATE_PUNCHING) != 0, 140 > record[0]) << c.what;
  }
}

TEST_F(SoilChecks, FootingShearReadsTheEarthPressureCasesToo) {
  // Only H3 (case 12) presses: combinations 38 and 39 take it. A table of
  // cases 0 to 11 alone would miss it.
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2);
  TevLateralPresence h3;
  h3.earthPressure[2] = true;
  Rows(*f, 12, 0.01);
  double record[4] = {};
  TevCheckFootingShear(TevSS(), *f, h3, record);
  const TevCombinationFactors c38 = TevGetCombinationFactors(TevSS(), 38), c39 = TevGetCombinationFactors(TevSS(), 39);
  ASSERT_EQ(c38.lateralCase, 12);
  const double factor = std::max(c38.lateral, c39.lateral);
  // 0.8 m overhangs on a 2 m footing: 0.01 x 2000 x factor x 0.8 x 2.
  TevExpectRelative(record[0], 0.01 * 2000 * factor * f->GetOverhangXPos() * 2, "Vx", 1e-6);
  TevExpectRelative(record[1], 0.01 * 2000 * factor * f->GetOverhangYPos() * 2, "Vy", 1e-6);
  TevExpectRelative(record[2], 0.65 * TevFootingConcreteFctd(TevSS()) * 45 * 2 * 0.1, "Vrx");
  EXPECT_GT(f->GetOverhangXPos(), 0.5);
}

}  // namespace foundation_design_test
