// The frame stage ends with the earthquake-code checks: on two stories of
// three columns and two beams under an X earthquake every column gets its
// capacity shears, stirrups, confinement and joint spacings; the story
// factors and flags and the members' flags and records come back the same
// after the project is saved and reopened. A one-story building and a
// story of panels only run through.
#include "design/earthquake_checks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/design_stages.h"
#include "tests/design/frame_stage_fixture.h"
#include "tests/support/temp_folder.h"

namespace earthquake_checks_test {

class EarthquakeChecks : public TevFrameStageFixture {
 protected:
  EarthquakeChecks() {
    for (int s = 0; s < 2; ++s) {
      for (double x : {0.0, 5.0, 10.0}) columns_.push_back(Column(x, 0, 0.4, 0.4, s));
      for (double x : {0.0, 5.0}) FrameBeam(x, 0, x + 5, 0, s);
      Regenerate(s);
      Story(s).parameters[TevStoryParameter::kQuakeForceX] = 20;
    }
  }
  std::vector<TevStoryDrawing> TwoStories() { return {{&Story(0), &Drawing(0)}, {&Story(1), &Drawing(1)}}; }

  std::vector<TEV_COLUMN_ENTITY*> columns_;
};

TEST_F(EarthquakeChecks, EveryColumnGetsItsShearDesign) {
  RunFrameStage(TwoStories());
  for (TEV_COLUMN_ENTITY* c : columns_) {
    EXPECT_GT(c->designExtreme.secondShear, 0) << c->entityId.str();
    EXPECT_GT(c->rebar.stirrupDiameter, 0) << c->entityId.str();
    EXPECT_GE(c->rebar.confinementSpacing, 5) << c->entityId.str();
    EXPECT_LE(c->rebar.confinementSpacing, 10) << c->entityId.str();
    EXPECT_GT(c->rebar.jointSpacing, 0) << c->entityId.str();
    EXPECT_LE(c->rebar.jointSpacing, 10) << c->entityId.str();  // corner and edge joints: not confined
  }
  for (int s = 0; s < 2; ++s)
    for (double f : Story(s).factors) {
      EXPECT_GE(f, 0);
      EXPECT_LE(f, 1);
    }
}

TEST_F(EarthquakeChecks, FlagsAndRecordsSurviveSaveAndReopen) {
  RunFrameStage(TwoStories());
  TevTempFolder folder;
  ASSERT_TRUE(project_.Save((folder.Path() / "DEPREM.PRJ").string(), true, answers_));
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load((folder.Path() / "DEPREM.PRJ").string(), answers_));
  int flagged = 0;
  for (int s = 0; s < 2; ++s) {
    const TevStory& read = *loaded.GetStory(s);
    EXPECT_EQ(std::memcmp(read.flagBytes, Story(s).flagBytes, sizeof read.flagBytes), 0) << s;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(read.factors[i], Story(s).factors[i]) << s;
    ASSERT_TRUE(loaded.GetStory(s)->LoadDrawing());
    for (TEV_ENTITY* e : TevEntities(Drawing(s).Entities())) {
      const TEV_ENTITY* r = loaded.GetStory(s)->Drawing()->GetEntityById(e->handle);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(r->stateFlags, e->stateFlags) << e->entityId.str();
      flagged += e->stateFlags != 0;
      if (auto* c = dynamic_cast<const TEV_COLUMN_ENTITY*>(e)) {
        auto* rc = dynamic_cast<const TEV_COLUMN_ENTITY*>(r);
        EXPECT_EQ(rc->designExtreme.capacityShear, c->designExtreme.capacityShear);
        EXPECT_EQ(rc->designExtreme.secondShear, c->designExtreme.secondShear);
        EXPECT_EQ(std::memcmp(&rc->rebar, &c->rebar, sizeof c->rebar), 0) << e->entityId.str();
      }
    }
  }
  EXPECT_GT(flagged, 0) << "the fixture should flag something";
}

TEST_F(EarthquakeChecks, OneStoryAndPanelsOnlyRunThrough) {
  RunFrameStage({{&Story(1), &Drawing(1)}});
  EXPECT_EQ(Story(1).flagBytes[TevStoryFlag::kDriftRatio], 0);
  // A story of panels only: nothing to divide the share by.
  TEV_BEAM_ENTITY* panel = Beam(0, 5, 4, 5, 2, TEV_BEAM_SUBTYPE_PANEL);
  panel->thickness = 0.25, panel->delta = 0.125, panel->height = 3;
  panel->RebuildOutline();
  Regenerate(2);
  const std::vector<TevStoryDrawing> stories{{&Story(2), &Drawing(2)}};
  TevRunEarthquakeChecks({project_, stories, TevSS()}, nullptr);
  for (double f : Story(2).factors) EXPECT_EQ(f, 1.0);
}

}  // namespace earthquake_checks_test
