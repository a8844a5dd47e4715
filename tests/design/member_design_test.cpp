// The member design of the frame stage end to end on a one-story frame of
// three columns and two beams in line: every beam and column gets bars,
// the two beams end with equal top bars over their common column, a locked
// member keeps its bars byte for byte, a second run gives the same records,
// and the bars come back the same after the project is saved and reopened.
// The story drivers: a story without beams is left alone, and a repeated
// run gives the same records.
#include "design/member_design.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/load_combinations.h"
#include "design/design_flags.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "stages/design_stages.h"
#include "tests/design/frame_stage_fixture.h"
#include "tests/support/temp_folder.h"

namespace member_design_test {

bool SameBars(const TevBeamRebar& a, const TevBeamRebar& b) { return a.Fields() == b.Fields(); }
bool SameBars(const TevColumnRebar& a, const TevColumnRebar& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class MemberDesign : public TevFrameStageFixture {
 protected:
  MemberDesign() {
    columns_ = {Column(0, 0, 0.4, 0.4), Column(5, 0, 0.4, 0.4), Column(10, 0, 0.4, 0.4)};
    beams_ = {FrameBeam(0, 0, 5, 0), FrameBeam(5, 0, 10, 0)};
    Regenerate();
    Story(1).parameters[TevStoryParameter::kQuakeForceX] = 10;
  }

  void RunFrameStage() { TevFrameStageFixture::RunFrameStage({{&Story(1), &Drawing(1)}}); }

  std::vector<TEV_COLUMN_ENTITY*> columns_;
  std::vector<TEV_BEAM_ENTITY*> beams_;
};

TEST_F(MemberDesign, EveryBeamAndColumnGetsBars) {
  RunFrameStage();
  for (TEV_BEAM_ENTITY* beam : beams_) {
    EXPECT_GT(beam->rebar.spanBottomCount, 0) << beam->entityId.str();
    EXPECT_GT(beam->rebar.spanBottomDiameter, 0) << beam->entityId.str();
    EXPECT_GT(beam->rebar.spanTop.count, 0) << beam->entityId.str();
    EXPECT_GT(beam->rebar.stirrupDiameter, 0) << beam->entityId.str();
    EXPECT_GT(beam->rebar.stirrupSpacing, 0) << beam->entityId.str();
    EXPECT_GT(beam->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, 0) << beam->entityId.str();
  }
  for (TEV_COLUMN_ENTITY* column : columns_) {
    EXPECT_GE(column->designExtreme.value, 0) << column->entityId.str();
    EXPECT_EQ(column->rebar.count1, 4) << column->entityId.str();
    EXPECT_GE(column->rebar.diameter1, 16) << column->entityId.str();
  }
  // Their common column: both chains end with the larger top group.
  const TevBarGroup& left = beams_[0]->rebar.extraTop1;
  const TevBarGroup& right = beams_[1]->rebar.extraTop0;
  EXPECT_EQ(left.diameter, right.diameter);
  EXPECT_EQ(left.count, right.count);
  EXPECT_GT(left.count, 0) << "the hogging moment over the middle column needs more than the span bars";
}

TEST_F(MemberDesign, LockedMembersKeepTheirBarsAndRunsRepeat) {
  RunFrameStage();
  const TevBeamRebar firstBeam = beams_[1]->rebar;
  const TevColumnRebar firstColumn = columns_[2]->rebar;
  const TevDesignExtremes firstExtremes = beams_[1]->designExtremes;

  TevBeamRebar marked;
  marked.spanBottomDiameter = 99, marked.spanBottomCount = 7, marked.extraTop1 = {20, 9, 3};
  beams_[0]->rebar = marked;
  beams_[0]->stateFlags |= TEV_STATE_REBAR_LOCKED;
  TevColumnRebar columnMarked;
  columnMarked.diameter1 = 77, columnMarked.jointSpacing = 5;
  columns_[0]->rebar = columnMarked;
  columns_[0]->stateFlags |= TEV_STATE_REBAR_LOCKED;

  RunFrameStage();
  EXPECT_TRUE(SameBars(beams_[0]->rebar, marked)) << "a locked beam, even where its neighbour is larger";
  EXPECT_TRUE(SameBars(columns_[0]->rebar, columnMarked));
  EXPECT_TRUE(SameBars(columns_[2]->rebar, firstColumn));
  for (int i = 0; i < TEV_EXTREME_COUNT; ++i) {
    EXPECT_EQ(beams_[1]->designExtremes[static_cast<size_t>(i)].value, firstExtremes[static_cast<size_t>(i)].value);
    EXPECT_EQ(beams_[1]->designExtremes[static_cast<size_t>(i)].index, firstExtremes[static_cast<size_t>(i)].index);
  }
  // The unlocked beam takes the locked neighbour's larger group over their
  // column, and with that unlocked it is back to the first run.
  EXPECT_EQ(beams_[1]->rebar.extraTop0.diameter, 20);
  beams_[0]->stateFlags &= ~TEV_STATE_REBAR_LOCKED;
  RunFrameStage();
  EXPECT_TRUE(SameBars(beams_[1]->rebar, firstBeam));
}

TEST_F(MemberDesign, TieBeamsAreDesignedFromTheRunsColumnForces) {
  TEV_BEAM_ENTITY* tie = TevPlaceTieBeam(Drawing(), 0, 0, 0, 5);
  Regenerate();
  RunFrameStage();
  // The column it ties carries the beams' weight: the tie beam's design
  // force follows from it, and it holds bars.
  ASSERT_NE(columns_[0]->GetResult(1, TevLoadCase::kG), 0);
  EXPECT_GT(tie->designExtremes[0].force, 0);
  EXPECT_GT(tie->rebar.spanBottomCount, 0);
  EXPECT_GT(tie->rebar.spanTop.count, 0);
}

TEST_F(MemberDesign, BarsComeBackAfterSaveAndReopen) {
  RunFrameStage();
  TevTempFolder folder;
  ASSERT_TRUE(project_.Save((folder.Path() / "CERCEVE.PRJ").string(), true, answers_));
  TevProject loaded("");
  ASSERT_TRUE(loaded.Load((folder.Path() / "CERCEVE.PRJ").string(), answers_));
  ASSERT_TRUE(loaded.GetStory(1)->LoadDrawing());
  TevDrawing* drawing = loaded.GetStory(1)->Drawing();
  ASSERT_NE(drawing, nullptr);
  for (TEV_BEAM_ENTITY* beam : beams_) {
    auto* read = dynamic_cast<TEV_BEAM_ENTITY*>(drawing->GetEntityById(beam->handle));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SameBars(read->rebar, beam->rebar)) << beam->handle;
    for (int i = 0; i < TEV_EXTREME_COUNT; ++i) {
      const TEV_DESIGN_EXTREME& a = read->designExtremes[static_cast<size_t>(i)];
      const TEV_DESIGN_EXTREME& b = beam->designExtremes[static_cast<size_t>(i)];
      EXPECT_EQ(a.value, b.value);
      EXPECT_EQ(a.limited, b.limited);
      EXPECT_EQ(a.force, b.force);
      EXPECT_EQ(a.index, b.index);
    }
  }
  for (TEV_COLUMN_ENTITY* column : columns_) {
    auto* read = dynamic_cast<TEV_COLUMN_ENTITY*>(drawing->GetEntityById(column->handle));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(SameBars(read->rebar, column->rebar)) << column->handle;
    EXPECT_EQ(read->designExtreme.value, column->designExtreme.value);
  }
}

TEST_F(MemberDesign, StoryDriversRepeatAndLeaveOtherMembersAlone) {
  RunFrameStage();
  const TevBeamRebar afterFrame = beams_[0]->rebar;
  TevDesignStoryBeams(TevSS(), Drawing(1), project_);
  const TevBeamRebar once = beams_[0]->rebar;
  TevDesignStoryBeams(TevSS(), Drawing(1), project_);
  EXPECT_TRUE(SameBars(beams_[0]->rebar, once)) << "every pass starts from the extreme records";
  EXPECT_TRUE(SameBars(once, afterFrame)) << "the frame stage runs the same beam passes";

  // The story above holds only a column: nothing of it changes.
  TEV_COLUMN_ENTITY* alone = Column(0, 0, 0.4, 0.4, 0);
  alone->rebar.diameter1 = 33;
  alone->designExtreme.value = 5;
  TevDesignStoryBeams(TevSS(), Drawing(0), project_);
  TevDesignStoryTieBeams(TevSS(), Drawing(0), project_);
  EXPECT_EQ(alone->rebar.diameter1, 33);
  EXPECT_EQ(alone->designExtreme.value, 5);
}

TEST_F(MemberDesign, UnanalysedAndSizelessBeamsKeepTheirRecords) {
  TevBeamRebar before;
  before.spanBottomDiameter = 12, before.spanBottomCount = 3, before.stirrupDiameter = 8;
  for (TEV_BEAM_ENTITY* beam : beams_) beam->rebar = before;
  beams_[0]->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value = 5;
  // A frame not yet run: no result values.
  TevDesignStoryBeams(TevSS(), Drawing(1), project_);
  for (TEV_BEAM_ENTITY* beam : beams_) EXPECT_TRUE(SameBars(beam->rebar, before));
  EXPECT_EQ(beams_[0]->designExtremes[TEV_EXTREME_BOTTOM_SPAN].value, 5);

  // Analysed, but one beam has lost its width.
  RunFrameStage();
  beams_[1]->rebar = before;
  beams_[1]->thickness = 0;
  TevDesignStoryBeams(TevSS(), Drawing(1), project_);
  EXPECT_EQ(beams_[1]->rebar.spanBottomDiameter, 12) << "not designed (its neighbour may still match it)";
  EXPECT_EQ(beams_[1]->rebar.spanBottomCount, 3);
  EXPECT_NE(beams_[1]->stateFlags & TEV_STATE_STEEL_LIMIT, 0);
  EXPECT_GT(beams_[0]->rebar.spanBottomCount, 0);
}

}  // namespace member_design_test
