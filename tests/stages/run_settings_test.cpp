// A run handed a structural settings block of its own computes with that
// block alone: the concrete unit weight of the story weights and of a
// slab's dead load, the wall-like ratio of the member classes, the
// basement of the lateral loads. The program's block is left as it was
// and never read while a run is in progress.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "stages/analysis_driver.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "tests/structure/placed_members.h"
#include "tests/support/program_settings_watch.h"
#include "tests/support/temp_folder.h"
#include "view/story_windows.h"

namespace run_settings_test {

constexpr double kPi = 3.1415926536;

// The block of a run: the defaults with the concrete unit weight and the
// wall-like ratio given, and no question before the run.
TevStructSettings Block(double unitWeight, int wallLikeRatio) {
  TevStructSettings block;
  TevBuildStructSettings(block);
  TevByteView materials = TevStructSubView(block, TevStructSub::kMaterials);
  materials.SetDouble(TevMaterials::kConcreteUnitWeight, unitWeight);
  materials.SetByte(TevMaterials::kRunFlag308, 0);
  TevStructSubView(block, TevStructSub::kColumnPanel).SetInt(TevColumnPanelDesign::kWallLikeRatio, wallLikeRatio);
  return block;
}

// The building: one story of 3 m on four columns 5 m apart, S1 a 0.25 x 1.5
// wall-like at a ratio of 5 but not of 7 (1.5 / 0.25 = 6), S2 to S4 0.25 x
// 0.25; four 0.25 x 0.5 beams flush with the columns' inner faces, so the
// slab between them is 4.75 x 4.75; continuous foundations under the beams.
struct Building {
  TEV_COLUMN_ENTITY* columns[4] = {};
  TEV_BEAM_ENTITY* beams[4] = {};
  TEV_FOUNDATION_ENTITY* strips[4] = {};
  TEV_SLAB_ENTITY* slab = nullptr;
};

class RunSettings : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  RunSettings() : saved_(TevSS()), project_("Ev") {
    // The program's block: the defaults, unit weight 2.5 and ratio 7.
    TevBuildStructSettings(TevSS());
    program_ = TevSS();
    project_.SetFormworkMode();
    project_.analysisMethod = 0;
    story_ = project_.GetStory(0);
    story_->SetHeight(3);
    project_.UpdateElevations();
    EXPECT_TRUE(story_->LoadDrawing());
  }
  ~RunSettings() override { TevSS() = saved_; }
  TevDrawing& D(TevStory& story) { return *story.Drawing(); }

  Building Build(TevStory& story) {
    Building b;
    TevDrawing& d = D(story);
    const double xs[4] = {0, 5, 5, 0}, ys[4] = {0, 0, 5, 5};
    for (int i = 0; i < 4; ++i) {
      b.columns[i] = TevPlaceColumn(d, xs[i], ys[i], 0.25, i == 0 ? 1.5 : 0.25);
      b.columns[i]->SetEntityId("S" + std::to_string(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      b.beams[i] = TevPlaceBeam(d, xs[i], ys[i], xs[j], ys[j]);
      b.beams[i]->SetEntityId("K" + std::to_string(i + 1));
      b.beams[i]->wallLoad = 0;
      b.strips[i] = TevPlaceStripFoundation(d, xs[i], ys[i], xs[j], ys[j], 0.8);
      b.strips[i]->SetEntityId("T" + std::to_string(i + 1));
    }
    // Its supports as its outline runs: bottom, left, top, right.
    b.slab = TevPlaceRectSlab(d, 0, 0, 5, 5, {b.beams[0], b.beams[3], b.beams[2], b.beams[1]});
    b.slab->SetEntityId("D1");
    b.slab->workType = 1;
    b.slab->thickness = 0.12;
    b.slab->extraDeadLoad = 150;
    b.slab->liveLoad = 200;
    // Inside the beams: the outline follows K1's face towards the middle.
    b.slab->refSide = TevSlabSideOfMember(*b.beams[0], {2.5, 2.5});
    b.slab->refNode = b.beams[0]->nodeIds[0];
    TevRegenerateStory(d);
    return b;
  }
  TevStageResult Run(TevStructSettings& settings, const std::function<TevStageResult(TevAnalysisContext&)>& run,
                     const std::string& what) {
    TevAnalysisContext context{project_, policy_, progress_, drawings_, settings};
    TevStageResult result = TevStageResult::Refused;
    TevExpectProgramSettingsUnread([&] { result = run(context); }, what);
    return result;
  }
  std::string FirstText() const { return policy_.Notices().empty() ? "" : policy_.Notices().front().text; }

  TevStructSettings saved_, program_;
  TevStoryWindows windows_;  // the story files' format; no window is shown
  TevProject project_;
  TevStory* story_ = nullptr;
  TevFixedAnswers policy_;
  TevSilentProgress progress_;
  TevOpenStoryDrawings drawings_;
};

// Σ count × π (d/20)² of the column's two bar groups, cm².
double BarArea(const TevColumnRebar& r) {
  auto bars = [](int count, int diameter) { return count * kPi * (diameter / 20.0) * (diameter / 20.0); };
  return bars(r.count1, r.diameter1) + bars(r.count2, r.diameter2);
}

TEST_F(RunSettings, TheStoryWeighsAndShearsByTheBlockItIsHanded) {
  // Concrete: S1 0.25 x 1.5 x 3 = 1.125 m³, S2 to S4 0.25 x 0.25 x 3 =
  // 0.1875 each; the beams cut at the column faces: K1 to K3 4.75 long,
  // K4 from S1's face at y = 0.75 to S4's at 4.875, 4.125 long, each
  // 0.25 x 0.5. The slab 4.75 x 4.75 = 22.5625 m² weighs its G, the unit
  // weight x 1000 x 0.12 + 150 kg/m², truncated; its live load 200 kg/m².
  const double concrete = 1.125 + 3 * 0.1875 + (3 * 4.75 + 4.125) * 0.25 * 0.5;
  const double area = 4.75 * 4.75, live = area * 0.2;
  struct Case {
    const char* what;
    double unitWeight;
    int slabG;  // kg/m²
    double shear = 0;  // K1's dead-load shear at its start, as the run left it
  } cases[] = {{"the program's own", 2.5, 450}, {"a block of the run's own", 2.0, 390}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    D(*story_).Clear();
    Building b = Build(*story_);
    TevStructSettings block = Block(c.unitWeight, 7);
    ASSERT_EQ(Run(block, TevRunAnalysis, c.what), TevStageResult::Done) << FirstText();
    EXPECT_EQ(b.slab->deadLoad, c.slabG);
    const double dead = concrete * c.unitWeight + area * c.slabG * 0.001;
    EXPECT_NEAR(story_->parameters[TevStoryParameter::kDeadWeight], dead, 1e-9);
    EXPECT_NEAR(story_->parameters[TevStoryParameter::kLiveLoad], live, 1e-9);
    // Zone 1 (0.1), K = 1, I = 1; the period 0.09 x 3 / √(about 5) lies
    // below 0.45 s, where 1 / (T + 0.8 - T0) passes the spectrum's cap of
    // 1. The one story takes the whole base shear.
    const double force = 0.1 * (dead + 0.3 * live);
    EXPECT_NEAR(story_->parameters[TevStoryParameter::kQuakeForceX], force, 1e-9);
    EXPECT_NEAR(story_->parameters[TevStoryParameter::kQuakeForceY], force, 1e-9);
    c.shear = b.beams[0]->fixedEnd[2];
    EXPECT_TRUE(TevSS() == program_) << "the program's block is left as it was";
  }
  // K1's dead shear is half its own weight, 0.25 x 0.5 x 4.75 / 2 per unit
  // weight, and the slab's share, which grows with G alone: the run's own
  // shear follows from the program's with both the weight and G scaled.
  const double own = 0.25 * 0.5 * 4.75 / 2;
  const double slabShare = cases[0].shear - 2.5 * own;
  EXPECT_GT(slabShare, 0);
  EXPECT_NEAR(cases[1].shear, 2.0 * own + slabShare * 390 / 450, 1e-9 * (1 + cases[0].shear));
}

TEST_F(RunSettings, TheMemberClassesAreTheBlocks) {
  // S1 is 1.5 / 0.25 = 6 long: a column at the ratio 7, designed with at
  // least the column's 1 % of 25 x 150 = 37.5 cm²; a wall at the ratio 5,
  // with the wall's web and end bars, far less.
  struct Case {
    int ratio;
    bool wall;
  } cases[] = {{7, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    D(*story_).Clear();
    Building b = Build(*story_);
    TevStructSettings block = Block(2.5, c.ratio);
    ASSERT_EQ(Run(block, TevRunAnalysis, "the full run"), TevStageResult::Done) << FirstText();
    EXPECT_EQ(BarArea(b.columns[0]->rebar) < 37.5, c.wall) << BarArea(b.columns[0]->rebar);
    EXPECT_GE(BarArea(b.columns[1]->rebar), 0.01 * 25 * 25) << "S2 is a column at either ratio";
    EXPECT_TRUE(TevSS() == program_);
  }
}

TEST_F(RunSettings, APanelIsAColumnOrAPanelByTheBlocksRatio) {
  // A panel 0.25 thick and 1.5 long: column-like while 1.5 < k x 0.25, so
  // at the ratio 7 (1.75) the SAP90 export has no panel to refuse, at the
  // ratio 5 (1.25) it has one.
  auto* panel = TevPlaceBeam(D(*story_), 0, 0, 1.5, 0, TEV_BEAM_SUBTYPE_PANEL);
  panel->height = 3;
  TevRegenerateStory(D(*story_));
  struct Case {
    int ratio;
    bool refused;
  } cases[] = {{7, false}, {5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    TevStructSettings block = Block(2.5, c.ratio);
    TevAnalysisContext context{project_, policy_, progress_, drawings_, block};
    bool refused = false;
    TevExpectProgramSettingsUnread([&] { refused = TevSap90Refused(context); }, "the SAP90 check");
    EXPECT_EQ(refused, c.refused);
  }
}

// A stage of the run as the program's commands call it.
struct Stage {
  const char* what;
  std::function<TevStageResult(TevAnalysisContext&, TevStory&)> run;
};

TEST_F(RunSettings, NoStageReadsTheProgramsBlock) {
  TevTempFolder folder;
  const std::string sap90 = folder / "frame.s90";
  const Stage stages[] = {
      {"full run", [](TevAnalysisContext& c, TevStory&) { return TevRunAnalysis(c); }},
      {"loads", [](TevAnalysisContext& c, TevStory&) { return TevRunLoadStage(c, true, true, false); }},
      {"earthquake", [](TevAnalysisContext& c, TevStory&) { return TevRunEarthquakeStage(c, true, true, false); }},
      {"frame", [](TevAnalysisContext& c, TevStory&) { return TevRunFrameStage(c, true, true, false); }},
      {"foundations", [](TevAnalysisContext& c, TevStory&) { return TevRunFoundationStage(c, true); }},
      {"raft", [](TevAnalysisContext& c, TevStory&) { return TevRunRaftStage(c, true); }},
      {"slabs", [](TevAnalysisContext& c, TevStory& s) { return TevRunSlabStage(c, s); }},
      {"SAP90 export", [&sap90](TevAnalysisContext& c, TevStory&) { return TevRunSap90Export(c, sap90); }},
  };
  // Each method, over a basement (the stories at or below the block's
  // story limit take the basement's lateral load), with a ribbed slab and
  // a raft on the basement's foundations.
  TevStory* basement = project_.InsertStory(1);
  basement->SetName("B");
  basement->SetHeight(3);
  project_.UpdateElevations();
  ASSERT_TRUE(basement->LoadDrawing());
  ASSERT_EQ(basement->Number(), -1);
  Build(*story_);
  Building below = Build(*basement);
  below.slab->constructionType = TEV_SLAB_RIBBED;
  auto* raft = TevPlaceRectSlab(D(*basement), 0, 0, 5, 5,
                                {below.strips[0], below.strips[1], below.strips[2], below.strips[3]});
  raft->subtype = TEV_SLAB_RAFT;
  raft->thickness = 0.3;
  raft->refSide = TevSlabSideOfMember(*below.strips[0], {2.5, 2.5});
  raft->refNode = below.strips[0]->nodeIds[0];
  TevRegenerateStory(D(*basement));
  TevStructSettings block = Block(2.0, 5);
  TevStructSubView(block, TevStructSub::kMaterials).SetInt(TevMaterials::kEquivalentLoadStoryLimit, -1);
  for (int method : {0, 1, 2}) {
    project_.analysisMethod = method;
    for (const Stage& stage : stages)
      EXPECT_EQ(Run(block, [&](TevAnalysisContext& c) { return stage.run(c, *basement); },
                    std::string(stage.what) + " of method " + std::to_string(method)),
                TevStageResult::Done)
          << stage.what << " " << method << ": " << FirstText();
  }
  // What the stages made: the ribs analysed, the raft's G from its 0.3 m
  // at the block's 2.0 t/m³ and the foundations' shears.
  EXPECT_FALSE(below.slab->ribResults.empty());
  EXPECT_GT(raft->deadLoad, 600);
  EXPECT_TRUE(TevSS() == program_);
}

}  // namespace run_settings_test
