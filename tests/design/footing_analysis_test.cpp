// Single footings as plates on elastic soil: the element against its
// closed-form terms and rigid-body motions, the mesh and load sharing of a
// 2 x 2 m footing, a nearly rigid footing against P / (ks A) and the
// linear pressure of P and M, the footing as CalculiX S8R shells on
// springs, the face moments, steel and bars by hand, the bad inputs, and
// the results after the project is saved and reopened.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/matrix.h"
#include "analysis/singular_foundation_analyzer.h"
#include "design/design_helpers.h"
#include "design/footing_design.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "stages/analysis_driver.h"
#include "stages/foundation_stage.h"
#include "structure/singular_foundation_entity.h"
#include "tests/design/expect_relative.h"
#include "tests/design/footing_shell_deck.h"
#include "tests/analysis/foundation_grid_fixture.h"
#include "tests/support/calculix.h"
#include "tests/support/temp_folder.h"

namespace footing_analysis_test {

constexpr int kQ = 5;  // the live load case's column

class FootingAnalysis : public FoundationGridFixture {
 protected:
  static TevByteView Footings() { return TevStructSubView(TevSS(), TevStructSub::kFooting); }

  // A footing of width x height (m) and depth h centred under a column of
  // side c at (x, 0).
  TEV_SINGULAR_FOUNDATION_ENTITY* Footing(double width, double height, double h, double c = 0.5, double x = 0) {
    return PlaceFooting(Column(x, 0, c, c), width, height, h);
  }
  // The footing moved against its column: the distances from the column
  // box's left and top faces to the footing's left and top edges.
  static void Shift(TEV_SINGULAR_FOUNDATION_ENTITY& f, double deltaX, double deltaY) {
    f.deltaX = deltaX, f.deltaY = deltaY;
    f.RelinkNodes();
    f.ComputeInnerFrame();
  }
  static double Modulus() { return (10270 * std::sqrt(TevFootingConcreteFck(TevSS())) + 140000) * 10; }
  static bool Analyse(TEV_SINGULAR_FOUNDATION_ENTITY& f) {
    TEV_SINGULAR_FOUNDATION_ANALYZER analyzer(TevSS(), &f, TevFootingConcreteFck(TevSS()));
    return analyzer.Design(nullptr);
  }
};

// -- the element

TEST(FootingElement, PlateTermsAndRigidMotionsOfRectangles) {
  struct Case {
    double a, b, nu;
  } cases[] = {{0.125, 0.2, 0.2}, {0.2, 0.2, 0.2}, {0.3, 0.1, 0.3}};
  for (const Case& c : cases) {
    const double e = 3e6, t = 0.4;
    double k[12][12];
    TEV_SINGULAR_FOUNDATION_ANALYZER::PlateStiffness(c.a, c.b, e, t, c.nu, k);
    const double p = c.a / c.b;
    const double diagonal =
        e * t * t * t / (180 * (1 - c.nu * c.nu)) * (60 * p * p + 60 / (p * p) + 42 - 12 * c.nu) / (c.a * c.b);
    for (int n = 0; n < 4; ++n) TevExpectRelative(k[3 * n][3 * n], diagonal, "w-w term", 1e-9);
    // Rigid motions of the plate strain nothing: a lift, a tilt along x
    // (w = x, ∂w/∂x = 1) and along y (w = y, −∂w/∂y = −1).
    const double xs[4] = {0, c.a, c.a, 0}, ys[4] = {0, 0, c.b, c.b};
    for (int mode = 0; mode < 3; ++mode) {
      double u[12];
      for (int n = 0; n < 4; ++n) {
        u[3 * n] = mode == 0 ? 1 : mode == 1 ? xs[n] : ys[n];
        u[3 * n + 1] = mode == 1 ? 1 : 0;
        u[3 * n + 2] = mode == 2 ? -1 : 0;
      }
      for (int i = 0; i < 12; ++i) {
        double f = 0;
        for (int j = 0; j < 12; ++j) f += k[i][j] * u[j];
        EXPECT_NEAR(f, 0, 1e-7 * diagonal) << "mode " << mode << " row " << i;
      }
    }
    for (int i = 0; i < 12; ++i)
      for (int j = 0; j < 12; ++j) EXPECT_NEAR(k[i][j], k[j][i], 1e-12 * diagonal);
  }
  // A unit pressure loads the element's four corners with a quarter of its
  // area each.
  double f[12];
  TEV_SINGULAR_FOUNDATION_ANALYZER::UnitLoadVector(0.125, 0.2, f);
  EXPECT_NEAR(f[0] + f[3] + f[6] + f[9], 0.025, 1e-15);
}

// -- mesh and loads

TEST_F(FootingAnalysis, TwoByTwoFootingSharesTheAxialForceOverFifteenNodes) {
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 0.5);
  TEV_COLUMN_ENTITY* column = f->Column();
  column->SetResult(1, kQ, -150);
  TEV_SINGULAR_FOUNDATION_ANALYZER a(TevSS(), f, TevFootingConcreteFck(TevSS()));
  ASSERT_TRUE(a.SetUpGeometry());
  a.SetUpMesh();
  ASSERT_TRUE(a.BuildLoads());
  EXPECT_DOUBLE_EQ(a.dx, 0.125);
  EXPECT_DOUBLE_EQ(a.dy, 0.2);
  EXPECT_EQ(a.equationCount, 561);
  EXPECT_EQ(a.halfBand, 57);
  EXPECT_EQ(a.innerNodeCount, 15);
  // x = -0.25 .. 0.25 by 0.125 and y = -0.2, 0, 0.2 each take 150 / 15.
  for (int j = 0; j <= 10; ++j)
    for (int i = 0; i <= 16; ++i) {
      const GeoPoint2 p = a.NodePoint(i, j);
      const bool inside = std::fabs(p.x) <= 0.25 + 1e-9 && std::fabs(p.y) <= 0.2 + 1e-9;
      EXPECT_NEAR(*a.loads->At(a.NodeEquations(i, j), kQ + 1), inside ? 10.0 : 0.0, 1e-12) << i << ", " << j;
    }
}

TEST_F(FootingAnalysis, SettingsChooseWhatLoadsThePlate) {
  // Case 1 (E1) carries P = 50 and, from a square column at plan angle 0,
  // the moment about y (row 5, -3) on ∂w/∂x and the one about x (row 3, 5)
  // on −∂w/∂y; case 5 the weight of 0.5 m of concrete and 1.0 m of fill
  // above it (ELEVATION -1.0): (2.5 x 0.5 + 2.1 x 1.0) x 4 m² = 13.4 t.
  struct Case {
    const char* what;
    int moments, earthquake;
    double p1, m1, m2;
  } cases[] = {
      {"both on", 1, 1, 50, -3, 5},
      {"no earthquake: moments only", 1, 0, 0, -3, 5},
      {"no moments: axial force only", 0, 1, 50, 0, 0},
  };
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 0.5);
  f->elevation = -1.0;
  TEV_COLUMN_ENTITY* column = f->Column();
  column->SetResult(1, 0, -50), column->SetResult(3, 0, 5), column->SetResult(5, 0, -3);
  for (const Case& c : cases) {
    Footings().SetByte(TevFootingDesign::kFlag24, c.moments);
    Footings().SetByte(TevFootingDesign::kFlag25, c.earthquake);
    TEV_SINGULAR_FOUNDATION_ANALYZER a(TevSS(), f, TevFootingConcreteFck(TevSS()));
    ASSERT_TRUE(a.SetUpGeometry());
    a.SetUpMesh();
    ASSERT_TRUE(a.BuildLoads());
    a.ElementMatrix();
    ASSERT_TRUE(a.Assemble());
    double vertical[2] = {0, 0}, r1 = 0, r2 = 0;
    for (int n = 0; n < 561 / 3; ++n) {
      vertical[0] += *a.loads->At(3 * n + 1, 1);
      vertical[1] += *a.loads->At(3 * n + 1, 5);
      r1 += *a.loads->At(3 * n + 2, 1);
      r2 += *a.loads->At(3 * n + 3, 1);
    }
    EXPECT_NEAR(vertical[0], c.p1, 1e-9) << c.what;
    EXPECT_NEAR(r1, c.m1, 1e-9) << c.what;
    EXPECT_NEAR(r2, c.m2, 1e-9) << c.what;
    EXPECT_NEAR(vertical[1], 13.4, 1e-9) << c.what;
  }
}

// -- closed forms

TEST_F(FootingAnalysis, NearlyRigidFootingSettlesAndTiltsAsABlock) {
  // 2 x 2 m, 1.0 m deep, ks = 2000, P = 100 in Q: P / (ks A) = 0.0125 and
  // 25 t/m² under every point; with a moment M = 20 about either axis the
  // edges take P / A ± 6 M / (B L²) = 40 and 10 t/m². The square column
  // stores its moment about x in row 3 and about y in row 5: +20 about x
  // presses the -y edge, +20 about y the +x edge.
  struct Case {
    const char* what;
    int row;       // the column's result row the moment is in (0: none)
    double sign;   // the moment as stored
    double tolerance;
  } cases[] = {{"P alone", 0, 0, 0.03}, {"M about x", 3, 20, 0.05}, {"M about y", 5, 20, 0.05}};
  const double ks = 2000;
  double x = 0;
  for (const Case& c : cases) {
    TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 1.0, 0.5, x += 10);
    TEV_COLUMN_ENTITY* column = f->Column();
    column->SetResult(1, kQ, -100);
    if (c.row) column->SetResult(c.row, kQ, c.sign);
    ASSERT_TRUE(Analyse(*f)) << c.what;
    // Rows around the plate: 0..3 on the -x edge (0 at +y, 3 at -y), 6..9
    // on the +x edge (6 at -y, 9 at +y).
    for (int row = 0; row < 12; ++row) {
      const double s = f->GetResult(row, kQ);
      double expected = 25;
      if (c.row == 5 && row <= 3) expected = 10;
      if (c.row == 5 && row >= 6 && row <= 9) expected = 40;
      if (c.row == 3 && (row == 0 || row >= 9)) expected = 10;
      if (c.row == 3 && (row >= 3 && row <= 6)) expected = 40;
      if (c.row == 5 && (row == 4 || row == 5 || row == 10 || row == 11)) continue;  // at the column faces
      if (c.row == 3 && (row == 1 || row == 2 || row == 7 || row == 8)) continue;
      EXPECT_NEAR(s * ks, expected, c.tolerance * expected) << c.what << " row " << row;
      if (!c.row) {
        EXPECT_NEAR(s, 0.0125, 0.03 * 0.0125) << c.what << " row " << row;
      }
    }
  }
}

TEST_F(FootingAnalysis, SettlementFieldAgainstCalculixShellsOnSprings) {
  // 0.3 and 0.4 m deep: the settlement falls off from the column, so the
  // plate's own stiffness against the soil's counts (a plate taken ten
  // times too soft misses by far more than the tolerance).
  struct Case {
    double width, length, t;
  } cases[] = {{2, 2, 0.3}, {3, 2, 0.4}};
  double x = 0;
  for (const Case& c : cases) {
    TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(c.width, c.length, c.t, 0.5, x += 10);
    f->Column()->SetResult(1, kQ, -100);
    TEV_SINGULAR_FOUNDATION_ANALYZER a(TevSS(), f, TevFootingConcreteFck(TevSS()));
    ASSERT_TRUE(a.ShowDisplacements());
    const TevCalculixRun run =
        TevRunCalculix(TevFootingShellDeck(c.width, c.length, c.t, Modulus(), 2000, 0.5, 0.5, {{100, 0, 0}}, 16, 10));
    ASSERT_TRUE(run.ran) << run.message;
    const auto u = TevCalculixTable(run.dat, "displacements");
    double largest = 0;
    for (const auto& [node, row] : u) largest = std::max(largest, -row[2]);
    ASSERT_GT(largest, 0);
    double smallest = largest;
    for (int j = 0; j <= 10; ++j)
      for (int i = 0; i <= 16; ++i) {
        const double expected = -u.at(TevFootingShellNode(i, j, 16))[2];
        smallest = std::min(smallest, expected);
        EXPECT_NEAR(a.Settlement(i, j, kQ + 1), expected, 0.03 * largest) << c.width << " node " << i << ", " << j;
      }
    // The plate bends: its corners settle clearly less than its middle.
    EXPECT_LT(smallest, 0.95 * largest) << c.width;
  }
}

// -- faults mended and bad input

TEST_F(FootingAnalysis, ColumnBetweenNodesGivesItsForceToTheNearestNode) {
  // A 5 cm column with 0.9 m to the footing's left and top edges: no node
  // of the 0.125 x 0.2 grid lies within it. The whole force still reaches
  // the soil: a rigid footing settles P / (ks A) on average.
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 1.0, 0.05);
  Shift(*f, 0.9, 0.9);
  f->Column()->SetResult(1, kQ, -100);
  TEV_SINGULAR_FOUNDATION_ANALYZER a(TevSS(), f, TevFootingConcreteFck(TevSS()));
  ASSERT_TRUE(a.Analyze());
  EXPECT_EQ(a.innerNodeCount, 0);
  EXPECT_TRUE(a.axialAtNearest);
  double sum = 0;
  for (int j = 0; j <= 10; ++j)
    for (int i = 0; i <= 16; ++i) {
      const double s = a.Settlement(i, j, kQ + 1);
      ASSERT_TRUE(std::isfinite(s));
      sum += s;
    }
  EXPECT_NEAR(sum / (17 * 11), 0.0125, 0.03 * 0.0125);
}

TEST_F(FootingAnalysis, ColumnBesideItsFootingIsNotAnalysed) {
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 0.5);
  Shift(*f, -1.0, 0.75);
  f->Column()->SetResult(1, kQ, -100);
  f->SetResult(0, kQ, 7);
  EXPECT_FALSE(Analyse(*f));
  EXPECT_EQ(f->GetResult(0, kQ), 7) << "nothing written";
}

// -- design

TEST_F(FootingAnalysis, FaceMomentsPerMetreFromTheSoilPressure) {
  // A uniform settlement w under G: p = 1.4 w ks in combination 1, and a
  // cantilever of overhang a carries p a² / 2 per metre.
  struct Case {
    const char* what;
    int placement, position;
    double overhangX;  // the overhang of the governing X face
    int faceX;
  } cases[] = {
      {"centred", TEV_FOOTING_CENTRED, 0, 0.75, 0},
      // The column at the left edge: no -X overhang, the +X face governs.
      {"column at the left edge", TEV_FOOTING_AT_EDGE, 0, 1.5, 1},
  };
  double x = 0;
  for (const Case& c : cases) {
    TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 0.5, 0.5, x += 10);
    f->SetPlacement(c.placement), f->SetPosition(c.position);
    f->ComputeEccentricity();
    f->ComputeInnerFrame();
    if (c.placement == TEV_FOOTING_AT_EDGE) {
      ASSERT_NEAR(f->GetOverhangXNeg(), 0, 1e-9);
    }
    const double w = 0.01;
    for (int row = 0; row < 12; ++row) f->SetResult(row, TevLoadCase::kG, w);
    const TevFootingDesignResult r = TevDesignSingleFooting(TevSS(), *f);
    const double p = 1.4 * w * 2000;
    // The overhangs come from the turned corners: equal to 1e-7.
    TevExpectRelative(r.second.moment, p * c.overhangX * c.overhangX / 2, c.what, 1e-7);
    EXPECT_EQ(r.second.face, c.faceX) << c.what;
    EXPECT_EQ(r.second.loadCase, 1) << c.what;
    double as = 0, asPrime = 0;
    TevRcRequiredSteel(100 * r.second.moment, 5, 100, 45, 0, 0, TevFootingSteelFyk(TevSS()),
                       TevFootingConcreteFck(TevSS()), &as, &asPrime);
    TevExpectRelative(r.second.steel, as, c.what, 1e-6);
    EXPECT_EQ(TevReadFootingBars(f->rebar).secondSteel, as) << c.what;
  }
}

TEST_F(FootingAnalysis, EarthquakeGroupsNumberTheirCombinations) {
  // Only E3 settles: G + Q + E3 is combination 4 x 2 + 1 + 1 = 10; heaving,
  // G + Q - E3 is 11.
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 2, 0.5);
  for (int row = 0; row < 12; ++row) f->SetResult(row, 2, 0.003);
  EXPECT_EQ(TevDesignSingleFooting(TevSS(), *f).first.loadCase, 10);
  for (int row = 0; row < 12; ++row) f->SetResult(row, 2, -0.003), f->SetResult(row, TevLoadCase::kG, 0.002);
  EXPECT_EQ(TevDesignSingleFooting(TevSS(), *f).first.loadCase, 11);
}

TEST_F(FootingAnalysis, BarsFromTheSteelPerMetreAcrossEachSide) {
  // Minimum steel 100 (100 x 0.5 - 5) ρ; 2.0 m across the first bars and
  // 3.0 m across the second, cover 5 cm, spacing 10 to 25 cm.
  struct Case {
    const char* what;
    double ratio;
    std::vector<int> allowed;
    int d1, n1, d2, n2;
    bool flagged;
  } cases[] = {
      // 9.0 cm²/m: 16 mm, n = 9 / 2.0106 x 2 = 8.95 at 21.2 cm: 9 bars;
      // across 3 m: 13.43 bars at 21.6 cm: 14 bars.
      {"16 mm fits", 0.002, {16, 18}, 16, 9, 16, 14, false},
      // 0.45 cm²/m of 8 mm: 1.79 bars at 106 cm; none fits: 8 mm at
      // 25 cm, 2 / 0.25 = 8 and 3 / 0.25 = 12 bars.
      {"too little steel", 0.0001, {8}, 8, 8, 8, 12, false},
      {"no diameter allowed", 0.002, {}, 0, 0, 0, 0, true},
  };
  TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(2, 3, 0.5);
  for (const Case& c : cases) {
    Footings().SetDouble(TevFootingDesign::kRatio8, c.ratio);
    TevSetDiameters(Footings(), TevFootingDesign::kBars, {});
    for (int d : c.allowed) Footings().SetByte(TevFootingDesign::kBars + d, 1);
    f->rebar.Init();
    TevDesignFootingBars(TevSS(), *f);
    const TevFootingBars b = TevReadFootingBars(f->rebar);
    TevExpectRelative(b.firstSteel, 100 * 45 * c.ratio, c.what);
    EXPECT_EQ(b.firstDiameter, c.d1) << c.what;
    EXPECT_EQ(b.firstCount, c.n1) << c.what;
    EXPECT_EQ(b.secondDiameter, c.d2) << c.what;
    EXPECT_EQ(b.secondCount, c.n2) << c.what;
    EXPECT_EQ((f->stateFlags & TEV_FOOTING_NO_BAR_DIAMETER) != 0, c.flagged) << c.what;
  }
}

// -- the stage, threads and the saved project

TEST_F(FootingAnalysis, StageResultsAreTheSameOnAllCoresAndSurviveSaveAndReopen) {
  std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> footings;
  for (int k = 0; k < 6; ++k) {
    TEV_SINGULAR_FOUNDATION_ENTITY* f = Footing(1.8 + 0.2 * k, 2.0, 0.5 + 0.05 * k, 0.5, 10.0 * k);
    f->Column()->SetResult(1, TevLoadCase::kG, -(60 + 5 * k));
    f->Column()->SetResult(1, kQ, -20);
    f->Column()->SetResult(3, 0, 4 + k);
    footings.push_back(f);
  }
  Regenerate();
  TevLateralPresence presence;
  presence.earthquake = true;
  TevAnalyzeSingleFootings(TevSS(), footings, presence, 1);
  std::vector<TevMemberResultTable> tables;
  std::vector<TevFootingRebar> bars;
  for (auto* f : footings) tables.push_back(f->results), bars.push_back(f->rebar);
  for (auto* f : footings) f->results = TevMemberResultTable(), f->rebar.Init();
  TevAnalyzeSingleFootings(TevSS(), footings, presence, 0);
  for (size_t k = 0; k < footings.size(); ++k) {
    for (int row = 0; row < 12; ++row)
      for (int c = 0; c < 14; ++c) EXPECT_EQ(footings[k]->GetResult(row, c), tables[k].GetResult(row, c));
    EXPECT_EQ(std::memcmp(footings[k]->rebar.fields.data(), bars[k].fields.data(), bars[k].fields.size()), 0);
    EXPECT_GT(TevReadFootingBars(footings[k]->rebar).firstDiameter, 0);
  }

  TevFixedAnswers answers;
  TevTempFolder folder;
  ASSERT_TRUE(project_.Save((folder.Path() / "TEMEL.PRJ").string(), true, answers));
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load((folder.Path() / "TEMEL.PRJ").string(), answers));
  ASSERT_TRUE(loaded.GetStory(1)->LoadDrawing());
  TevDrawing* drawing = loaded.GetStory(1)->Drawing();
  ASSERT_NE(drawing, nullptr);
  for (auto* f : footings) {
    auto* read = dynamic_cast<TEV_SINGULAR_FOUNDATION_ENTITY*>(drawing->GetEntityById(f->handle));
    ASSERT_NE(read, nullptr);
    for (int row = 0; row < 12; ++row)
      for (int c = 0; c < 14; ++c) EXPECT_EQ(read->GetResult(row, c), f->GetResult(row, c));
    EXPECT_EQ(std::memcmp(read->rebar.fields.data(), f->rebar.fields.data(), f->rebar.fields.size()), 0);
    EXPECT_EQ(read->rebar.kind, f->rebar.kind);
  }
}

}  // namespace footing_analysis_test
