// The modal earthquake stage on a building of three framed stories. A
// direction left without earthquake forces (no mode found in it, or not
// analysed after the user's stop in the one before) fails the stage: the
// run stops before the frame's design, no state byte is set and the modal
// records are put back as they were. The analysis tells of a mode not
// found in its own text; the stop is the user's and nothing is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/dynamic_analyzer.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_settings.h"
#include "platform/program_resources.h"
#include "stages/analysis_driver.h"
#include "tests/structure/placed_members.h"
#include "view/story_windows.h"

namespace modal_stage_test {

namespace P = TevStoryParameter;

// The title of each progress window the run opens; Escape at the polls
// given (counted from 1).
class StopProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override { titles.push_back(titleId); }
  void SetLine(int, const std::string&) override {}
  void Close() override {}
  bool EscapePressed() override { return ++polls == pressAt; }
  std::vector<int> titles;
  int polls = 0, pressAt = 0;
};

constexpr int kDesignTitle = 23430;  // "Betonarme hesabı", the frame stage's design

class ModalStage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  ModalStage() : saved_(TevSS()), project_("Kule") {
    TevBuildStructSettings(TevSS());
    TevStructSubView(TevSS(), TevStructSub::kMaterials).SetByte(TevMaterials::kRunFlag308, 0);  // no question
    project_.SetFormworkMode();
    project_.analysisMethod = TEV_ANALYSIS_MODAL;
    Build();
  }
  ~ModalStage() override { TevSS() = saved_; }

  // Three stories of 3 m, each 2 x 2 columns 5 m apart with beams between
  // them carrying a slab, continuous foundations under the lowest.
  void Build() {
    project_.GetStory(0)->SetName("ZEMIN");
    project_.InsertStory(0)->SetName("1. KAT");
    project_.InsertStory(0)->SetName("2. KAT");
    const double xs[4] = {0, 5, 5, 0}, ys[4] = {0, 0, 5, 5};
    for (int i = 0; i < 3; ++i) {
      TevStory& story = *project_.GetStory(i);
      story.SetHeight(3);
      ASSERT_TRUE(story.LoadDrawing());
      TevDrawing& d = *story.Drawing();
      std::vector<TEV_ENTITY*> beams;
      for (int c = 0; c < 4; ++c) TevPlaceColumn(d, xs[c], ys[c])->SetEntityId("S" + std::to_string(c + 1));
      for (int c = 0; c < 4; ++c) {
        const int e = (c + 1) % 4;
        beams.push_back(TevPlaceBeam(d, xs[c], ys[c], xs[e], ys[e]));
        beams.back()->SetEntityId("K" + std::to_string(c + 1));
        if (i == 2) {
          TevPlaceStripFoundation(d, xs[c], ys[c], xs[e], ys[e], 0.8)->SetEntityId("T" + std::to_string(c + 1));
        }
      }
      TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(d, 0, 0, 5, 5, beams);
      slab->SetEntityId("D1");
      slab->workType = 1;
      slab->thickness = 0.12;
      TevRegenerateStory(d);
    }
    project_.UpdateElevations();
  }
  std::string Bytes() const {
    return std::to_string(project_.analysisFlags[0]) + std::to_string(project_.analysisFlags[1]) +
           std::to_string(project_.analysisFlags[2]);
  }
  // Every value of the modal records of the project and its stories.
  std::vector<double> Records() const {
    std::vector<double> values;
    auto add = [&values](const std::vector<double>& v) { values.insert(values.end(), v.begin(), v.end()); };
    for (const TEV_MODAL_SUMMARY* s : {&project_.modalX, &project_.modalY}) {
      values.push_back(s->modeCount);
      for (const auto* v : {&s->period, &s->spectrumCoefficient, &s->eigenvalue, &s->sqrtGeneralisedMass,
                            &s->participationFactor})
        add(*v);
    }
    for (int i = 0; i < project_.StoryCount(); ++i)
      for (const TEV_STORY_MODAL_RESULTS* r : {&project_.GetStory(i)->modalX, &project_.GetStory(i)->modalY}) {
        values.insert(values.end(),
                      {static_cast<double>(r->modeCount), r->equivalentStaticForce, r->combinedModalForce});
        for (const auto* v : {&r->s, &r->unreducedForce, &r->reducedAcceleration, &r->storyForce, &r->shape,
                              &r->normalisedShape, &r->participationShape})
          add(*v);
      }
    return values;
  }
  // A full run with nothing asked nor stopped, which stores every record.
  bool RunThrough() {
    TevFixedAnswers answers;
    StopProgress progress;
    TevAnalysisContext context{project_, answers, progress, drawings_, TevSS()};
    return TevRunAnalysis(context) == TevStageResult::Done;
  }
  std::vector<int> TextIds(const TevFixedAnswers& answers) const {
    std::vector<int> ids;
    for (const TevNotice& n : answers.Notices()) ids.push_back(n.textId);
    return ids;
  }

  TevStructSettings saved_;
  TevStoryWindows windows_;  // the story files' format; no window is shown
  TevProject project_;
  TevOpenStoryDrawings drawings_;
};

}  // namespace modal_stage_test

using modal_stage_test::ModalStage;

// What the refusals below are measured against: the building runs through,
// both directions with their three modes.
TEST_F(ModalStage, TheBuildingRunsThroughWithItsModes) {
  TevFixedAnswers answers;
  modal_stage_test::StopProgress progress;
  TevAnalysisContext context{project_, answers, progress, drawings_, TevSS()};
  ASSERT_EQ(TevRunAnalysis(context), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "111");
  EXPECT_TRUE(answers.Notices().empty());
  EXPECT_EQ(project_.modalX.modeCount, 3);
  EXPECT_EQ(project_.modalY.modeCount, 3);
  EXPECT_GT(project_.GetStory(0)->modalY.combinedModalForce, 0);
}

// Escape in the search of X and Yes to "İşlemden Vazgeçilsin mi ?": Y is
// not analysed, so the run stops before the frame and its design, with the
// records of the run before.
TEST_F(ModalStage, AStopThatLeavesADirectionStopsTheRunBeforeTheDesign) {
  ASSERT_TRUE(RunThrough());
  const std::vector<double> before = Records();
  TevFixedAnswers answers;
  answers.Script({true});
  modal_stage_test::StopProgress progress;
  progress.pressAt = 2;  // the first poll is the look before the search
  TevAnalysisContext context{project_, answers, progress, drawings_, TevSS()};
  EXPECT_NE(TevRunAnalysis(context), TevStageResult::Done);
  ASSERT_EQ(answers.Questions().size(), 1u);
  EXPECT_EQ(answers.Questions()[0].textId, TEV_STR_MODAL_STOP);
  EXPECT_TRUE(answers.Notices().empty());
  EXPECT_EQ(Bytes(), "100");
  EXPECT_EQ(std::count(progress.titles.begin(), progress.titles.end(), modal_stage_test::kDesignTitle), 0);
  EXPECT_EQ(Records(), before);
}

// No story carries weight, so no direction has a mode: the analysis tells
// so for X in its own words and the stage fails there. The records of the
// run before are kept, and with them the byte that says they were made;
// the frame's byte goes, as at the start of every earthquake stage.
TEST_F(ModalStage, ADirectionWithoutAModeFailsTheStage) {
  ASSERT_TRUE(RunThrough());
  const std::vector<double> before = Records();
  for (int i = 0; i < project_.StoryCount(); ++i)
    for (int p : {P::kDeadWeight, P::kLiveLoad}) project_.GetStory(i)->parameters[p] = 0;
  TevFixedAnswers answers;
  modal_stage_test::StopProgress progress;
  TevAnalysisContext context{project_, answers, progress, drawings_, TevSS()};
  EXPECT_EQ(TevRunEarthquakeStage(context, false, false, false), TevStageResult::Refused);
  EXPECT_EQ(TextIds(answers), std::vector<int>{TEV_STR_MODAL_NO_MODE});
  ASSERT_FALSE(answers.Notices().empty());
  EXPECT_EQ(answers.Notices()[0].text, "X yönü için hiçbir mod bulunamadı; dinamik analiz sonuçları kaydedilmedi.");
  EXPECT_EQ(Bytes(), "110");
  EXPECT_EQ(Records(), before);
}
