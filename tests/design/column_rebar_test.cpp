// Column steel and bars against hand calculation: the envelope's moments
// with the skew 30 % rule, the continuity × 1.5 and the shear-share
// division; corner and intermediate bars by the count rule; the high
// axial force and maximum ratio flags.
#include "design/column_rebar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/load_combinations.h"
#include "design/column_design.h"
#include "design/design_flags.h"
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
    TevDesignColumnLongitudinalBars(*column, project_);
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
    TevDesignColumnLongitudinalBars(*column, project_);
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
  };
  // E1 gives 10 t·m about the first axis, E3 gives 5; no G, Q or N. A
  // skewed column takes max |±ME ± 0.3 ME'|: 10 + 0.3 × 5 = 11.5.
  const Case cases[] = {
      {"square to the axes", 0, false, false, 1, 10},
      {"turned by 30 degrees", 30, false, false, 1, 11.5},
      {"on a beam", 0, true, false, 1, 15},
      {"capacity design, factors 2", 0, false, true, 2, 5},
      {"capacity design, factor 0 taken as 1", 0, false, true, 0, 10},
      {"factors without the capacity flag", 0, false, false, 2, 10},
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
    TevDesignColumn(*column, &record, c.capacity, project_);
    EXPECT_NEAR(std::fabs(record.moment1), c.moment, 1e-6) << c.what;
    EXPECT_EQ(record.moment2, 0) << c.what;
    EXPECT_GT(record.value, 0) << c.what;
    EXPECT_GE(record.combination, 2) << c.what;
  }
}

}  // namespace column_rebar_test
