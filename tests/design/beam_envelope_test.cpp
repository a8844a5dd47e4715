// A beam's design extremes over the combinations: the moments combined by
// hand (1.4 G + 1.6 Q with no lateral load) and the steel checked against
// the stress-block equilibrium M = As fyd (d − a/2).
#include "design/beam_envelope.h"

#include <gtest/gtest.h>

#include "tests/design/expect_relative.h"

#include <cmath>

#include "analysis/load_combinations.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "tests/structure/story_fixture.h"

namespace beam_envelope_test {

// As of a 30 cm wide rectangle, d = 47, C20 / S420, from the stress block.
double StressBlockSteel(double momentTfM) {
  // Units are kg and cm, so the moment in t·m is multiplied by 1e5. Putting a = As fyd / (0.85 fcd
  // b) into the equilibrium gives qa As² + qb As + M = 0.
  const double fcd = 200 / 1.5, fyd = 4200 / 1.15, b = 30, d = 47;
  const double qa = fyd * fyd / (2 * 0.85 * fcd * b), qb = -fyd * d;
  // The smaller root is the real steel area: 8 t·m gives 4.94 cm², while the other root, about
  // 82.6 cm², would need a stress block deeper than the section. Above about 37.5 t·m the root's
  // argument turns negative and the result is NaN.
  return (-qb - std::sqrt(qb * qb - 4 * qa * momentTfM * 1e5)) / (2 * qa);
}

// TevSS() is shared by the whole program, so the settings are copied before the constructor
// rebuilds them and put back by the destructor; otherwise C20 / S420 edits would leak into later
// tests.
class BeamEnvelope : public StoryFixture {
 protected:
  BeamEnvelope() : settings_(TevSS()) {
    TevBuildStructSettings(TevSS());
    TevStructSubView(TevSS(), TevStructSub::kMaterials)
        .SetInt(TevMaterials::kSteelClasses + 4 * TEV_STEEL_BEAM_BARS, 420);
    project_.RenumberStories();
    project_.UpdateElevations();
    beam_ = Beam(0, 0, 5, 0);
    // The 50 cm height goes with d = 47 in StressBlockSteel, so change both together.
    beam_->thickness = 0.30, beam_->height = 0.50;
  }
  ~BeamEnvelope() override { TevSS() = settings_; }

  TevStructSettings settings_;
  TEV_BEAM_ENTITY* beam_ = nullptr;
};

TEST_F(BeamEnvelope, SpanAndEndsOfTheUsedCombination) {
  // Span 8 t·m; end 0: G −5, Q −2 → 1.4 x −5 + 1.6 x −2 = −10.2 (hogging);
  // end 1 row 9: +4, +1 → 7.2, reversed −7.2.
  beam_->spanMoment = 8;
  beam_->results.SetResult(3, TevLoadCase::kG, -5), beam_->results.SetResult(3, TevLoadCase::kQ, -2);
  beam_->results.SetResult(9, TevLoadCase::kG, 4), beam_->results.SetResult(9, TevLoadCase::kQ, 1);
  TevDesignExtremes& r = beam_->designExtremes;
  TevDesignBeamEnvelope(TevSS(), project_, *beam_, r);

  // The 0.5 % tolerance leaves room for the design's steel formula to differ slightly from the
  // exact quadratic.
  EXPECT_NEAR(r[TEV_EXTREME_BOTTOM_SPAN].value, StressBlockSteel(8), 0.005 * StressBlockSteel(8));
  EXPECT_EQ(r[TEV_EXTREME_BOTTOM_SPAN].index, 0);
  // The span moment is taken as already factored: 8 stays 8, whereas the end moments get 1.4 and
  // 1.6.
  EXPECT_EQ(r[TEV_EXTREME_BOTTOM_SPAN].force, 8);
  EXPECT_EQ(r[TEV_EXTREME_TOP_SPAN].value, 0);

  EXPECT_NEAR(r[TEV_EXTREME_TOP_END0].value, StressBlockSteel(10.2), 0.005 * StressBlockSteel(10.2));
  EXPECT_EQ(r[TEV_EXTREME_TOP_END0].index, 1);
  TevExpectRelative(r[TEV_EXTREME_TOP_END0].force, -10.2, "end 0 moment");
  EXPECT_EQ(r[TEV_EXTREME_BOTTOM_END0].value, 0);

  EXPECT_NEAR(r[TEV_EXTREME_TOP_END1].value, StressBlockSteel(7.2), 0.005 * StressBlockSteel(7.2));
  TevExpectRelative(r[TEV_EXTREME_TOP_END1].force, -7.2, "end 1 moment, sign reversed");
  EXPECT_EQ(beam_->stateFlags & TEV_STATE_STEEL_LIMIT, 0);
}

TEST_F(BeamEnvelope, BeamUnderAColumnTakesHalfAsMuchAgain) {
  beam_->spanMoment = 6;
  beam_->stateFlags |= TEV_STATE_ON_BEAM;
  TevDesignBeamEnvelope(TevSS(), project_, *beam_, beam_->designExtremes);
  // 1.5 × 6 = 9, and the steel below must follow the raised moment.
  EXPECT_EQ(beam_->designExtremes[TEV_EXTREME_BOTTOM_SPAN].force, 9);
  EXPECT_NEAR(beam_->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, StressBlockSteel(9),
              0.005 * StressBlockSteel(9));
}

TEST_F(BeamEnvelope, UnknownConcreteClassRefusesTheDesign) {
  TevStructSubView(TevSS(), TevStructSub::kMaterials).SetInt(TevMaterials::kConcreteBeams, 17);
  beam_->spanMoment = 8;
  TevDesignBeamEnvelope(TevSS(), project_, *beam_, beam_->designExtremes);
  // With a known class, 8 t·m would give bottom steel, so the zero here comes from the refusal.
  EXPECT_EQ(beam_->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, 0);
  EXPECT_NE(beam_->stateFlags & TEV_STATE_STEEL_LIMIT, 0) << "flagged, never a division by zero";
}

}  // namespace beam_envelope_test
