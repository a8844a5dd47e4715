// Column steel and bars against hand calculation: the envelope's moments
// with the skew 30 % rule, the continuity × 1.5 and the shear-share
// division; corner and intermediate bars by the count rule; the high
// axial force and maximum ratio flags.
#include "design/column_rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/load_combinations.h"
#include "design/column_design.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace column_rebar_test {

TevByteView ColumnSettings() { return TevStructSubView(TevSS(), TevStructSub::kColumn); }

class ColumnRebar : public StoryFixture {
 protected:
  ColumnRebar() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    project_.RenumberStories();
    project_.UpdateElevations();
  }
  ~ColumnRebar() override { TevSS() = settings_; }

  TevStructSettings settings_;
};

TEST_F(ColumnRebar, CornerAndIntermediateBars) {
  struct Case {
    const char* what;
    double side, as;
    std::initializer_list<int> corner;
    int d1, n1, d2, n2;
    bool limit;
  };
  // Bars on the outline moved in by the 2.5 cm cover; ni = ⌊(As − 4 a(dc))
  // / a(di) + 1⌋, even, the most bars winning and the later pair on a tie.
  const Case cases[] = {
      // (8 − 4 × 2.01) / 2.01 + 1 = 0.98: no intermediate bars.
      {"30 × 30, 8 cm², corners of 16 only", 0.30, 8, {16}, 16, 4, 16, 0, false},
      // Ø18: (20 − 10.18) / 2.545 + 1 = 4.86 → 4; Ø16: (20 − 8.04) / 2.01
      // + 1 = 6.95 → 6 bars more, which wins.
      {"40 × 40, 20 cm²", 0.40, 20, {16, 18}, 16, 4, 16, 6, false},
      // Raised to the 8 cm² least steel.
      {"25 × 25, 2 cm² (ρmin gives 5)", 0.25, 2, {16, 18}, 16, 4, 16, 0, false},
      // Above ρmax Ac = 48 cm²: flagged, not capped.
      {"40 × 40, 60 cm²", 0.40, 60, {16, 18}, 16, 4, 16, 26, true},
  };
  // ρmin 0.008: the 30 × 30 column's 7.2 cm² is raised to the 8 cm² least.
  ColumnSettings().SetDouble(TevColumnDesign::kMinLongRatio, 0.008);
  double x = 0;
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY* column = Column(x += 10, 10, c.side, c.side);
    TevSetDiameters(ColumnSettings(), TevColumnDesign::kLongBars1, c.corner);
    column->designExtreme.value = c.as;
    TevDesignColumnLongitudinalBars(TevSS(), *column, project_);
    EXPECT_EQ(column->rebar.diameter1, c.d1) << c.what;
    EXPECT_EQ(column->rebar.count1, c.n1) << c.what;
    EXPECT_EQ(column->rebar.diameter2, c.d2) << c.what;
    EXPECT_EQ(column->rebar.count2, c.n2) << c.what;
    EXPECT_EQ((column->stateFlags & TEV_STATE_STEEL_LIMIT) != 0, c.limit) << c.what;
  }
}

TEST_F(ColumnRebar, HalfOfFckAcFlagsTheAxialForce) {
  // C20 × 40 × 40: 0.5 × 200 × 1600 = 160 t.
  TEV_COLUMN_ENTITY* column = Column(0, 0, 0.4, 0.4);
  column->designExtreme.value = 16;
  for (double axial : {100.0, 160.0, 200.0}) {
    column->results.SetResult(1, TevLoadCase::kG, -(axial / 1.4));
    TevDesignColumnLongitudinalBars(TevSS(), *column, project_);
    EXPECT_EQ((column->stateFlags & TEV_STATE_HIGH_AXIAL) != 0, axial >= 160) << axial;
  }
}

TEST_F(ColumnRebar, EnvelopeMomentsBySkewContinuityAndShearShare) {
  struct Case {
    const char* what;
    double angle;
    bool onBeam, capacity;
    double factor;  // the story's shear-share factors
    double moment;  // |M1| of the governing case
    bool refused;   // flagged: the design could not be made as asked
  };
  // E1 gives 10 t·m about the first axis, E3 gives 5; no G, Q or N. A
  // skewed column takes max |±ME ± 0.3 ME'|: 10 + 0.3 × 5 = 11.5. A story
  // whose shear no strong member carries (factor 0) is designed with the
  // least share the earthquake code accepts, 0.70: 10 / 0.7 = 14.2857.
  const Case cases[] = {
      {"square to the axes", 0, false, false, 1, 10, false},
      {"turned by 30 degrees", 30, false, false, 1, 11.5, false},
      {"on a beam", 0, true, false, 1, 15, false},
      {"capacity design, factors 2", 0, false, true, 2, 5, false},
      {"capacity design, factors 0.5", 0, false, true, 0.5, 20, false},
      {"capacity design, factor 0 taken as 0.70", 0, false, true, 0, 10 / 0.7, true},
      {"factors 0 without the capacity flag", 0, false, false, 0, 10, false},
      {"factors without the capacity flag", 0, false, false, 2, 10, false},
  };
  project_.analysisMethod = 0;
  for (int i = 0; i < 3; ++i) Story(i).parameters[TevStoryParameter::kQuakeForceX] = 1;
  double x = 0;
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY* column = Column(x += 10, 0, 0.4, 0.4);
    column->planAngle = c.angle;
    column->BuildOutline();
    column->results.SetResult(3, TevLoadCase::kE1, 10);
    column->results.SetResult(3, TevLoadCase::kE1 + 2, 5);
    if (c.onBeam) column->stateFlags |= TEV_STATE_ON_BEAM;
    for (double& f : Story(1).factors) f = c.factor;
    TEV_COLUMN_DESIGN_EXTREME record;
    TevDesignColumn(TevSS(), *column, &record, c.capacity, project_);
    EXPECT_NEAR(std::fabs(record.moment1), c.moment, 1e-6) << c.what;
    EXPECT_EQ(record.moment2, 0) << c.what;
    EXPECT_GT(record.value, 0) << c.what;
    EXPECT_GE(record.combination, 2) << c.what;
    EXPECT_EQ((column->stateFlags & TEV_COLUMN_DESIGN_REFUSED) != 0, c.refused) << c.what;
    if (!c.refused) continue;
    TevDesignColumn(TevSS(), *column, &record, false, project_);
    EXPECT_FALSE(column->stateFlags & TEV_COLUMN_DESIGN_REFUSED) << c.what << ": the next design clears it";
  }
}

// The line the bars stand on: the outline moved in by the column cover,
// 2.5 cm by default. 0.40 × 0.40: 4 × 0.35 = 1.40 m, turned or not; 0.30 ×
// 0.60: 2 × (0.25 + 0.55) = 1.60 m; with a 4 cm cover 4 × 0.32 = 1.28 m.
TEST_F(ColumnRebar, InsetOutlinePerimeter) {
  struct Case {
    double xLength, yLength, angle, cover, perimeter;
  } cases[] = {{0.40, 0.40, 0, 2.5, 1.40}, {0.40, 0.40, 45, 2.5, 1.40}, {0.30, 0.60, 0, 2.5, 1.60},
               {0.30, 0.60, 30, 2.5, 1.60}, {0.40, 0.40, 0, 4.0, 1.28}};
  double x = 0;
  for (const Case& c : cases) {
    ColumnSettings().SetDouble(TevColumnDesign::kDesign0, c.cover);
    TEV_COLUMN_ENTITY* column = Column(x += 10, 0, c.xLength, c.yLength);
    column->planAngle = c.angle;
    column->BuildOutline();
    EXPECT_NEAR(TevInsetOutlinePerimeter(TevSS(), *column), c.perimeter, 1e-9)
        << c.xLength << " × " << c.yLength << " at " << c.angle << ", cover " << c.cover;
  }
}

// One case's steel by the curve fit, C20 / S420 (fck 0.2, fyk 4.2 tf/cm²),
// cover 2.5 cm, worked by hand from the fit's table (fyk ≥ 4, n < 0.2):
// - a 30 × 50 rectangle drawn as a polygon keeps its sides: Ix = 0.003125,
//   Iy = 0.001125 m⁴ give (144 Iy³ / Ix)^(1/8) = 0.30 and (144 Ix³ /
//   Iy)^(1/8) = 0.50. M1 = 10 t·m, N = 50 t: n = 0.16667, μ = m1 =
//   0.066667, ω = 2.86 μ + 2.92 n² − 1.48 n = 0.025111, K = 1.25874, γ =
//   0.9, F = 0.92593: As = F K ω b h fck / fyk = 2.09050 cm².
// - a T of a 0.6 × 0.2 flange on a 0.2 × 0.4 web: A = 0.2 m², Ix =
//   0.0057867, Iy = 0.0038667 about its centroid, the equivalent rectangle
//   44.131 × 53.987 cm; M1 = 10, M2 = 3 t·m, N = 50 t: As = 1.06401 cm².
// - a 40 × 40 square under M1 = 4, M2 = 10 t·m, N = 60 t gives 7.54678 as
//   it stands and 10.20471 with the moments exchanged; the larger is kept.
TEST_F(ColumnRebar, PolygonAndSquareSections) {
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kConcreteColumns, 20);
  materials.SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_COLUMN_BARS, 420);
  ColumnSettings().SetDouble(TevColumnDesign::kDesign0, 2.5);
  struct Case {
    const char* what;
    std::vector<GeoPoint2> polygon;  // empty: a rectangular 40 × 40 column
    double m1, m2, n, steel;
  } cases[] = {
      {"rectangle as a polygon", {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}}, 10, 0, 50, 2.0905012},
      {"T polygon",
       {{0.2, 0}, {0.4, 0}, {0.4, 0.4}, {0.6, 0.4}, {0.6, 0.6}, {0, 0.6}, {0, 0.4}, {0.2, 0.4}},
       10, 3, 50, 1.0640072},
      {"square, the moments exchanged", {}, 4, 10, 60, 10.2047117},
  };
  double x = 0;
  for (const Case& c : cases) {
    TEV_COLUMN_ENTITY* column = Column(x += 10, 0, 0.4, 0.4);
    if (!c.polygon.empty()) {
      column->columnType = TEV_COLUMN_POLYGON;
      column->polygon = c.polygon;
      column->BuildOutline();
    }
    TEV_COLUMN_DESIGN_EXTREME record;
    record.moment1 = c.m1, record.moment2 = c.m2, record.axialForce = c.n;
    TevDesignColumnSection(TevSS(), *column, 2, &record, 9, 0, 40, 40);
    EXPECT_NEAR(record.value, c.steel, 1e-6 * c.steel) << c.what;
    EXPECT_EQ(record.combination, 9) << c.what;
    EXPECT_EQ(record.end, 2) << c.what;
  }
}

}  // namespace column_rebar_test
