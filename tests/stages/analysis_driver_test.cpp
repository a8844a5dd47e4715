// The driver on headless projects built in code, stories of one column
// each: a refusal, a No, an abort in the third of five stories, stories
// whose drawings are closed, the slab stage of one story and a round trip
// of what the load stage stores. The driver with the whole building and
// each method is in design_stages_test.cpp.
#include "stages/analysis_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/prompt_line.h"
#include "design/model_check.h"
#include "elements/slab_entity.h"
#include "elements/slab_rebar_line.h"
#include "model/analysis_abort.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/structure/story_fixture.h"
#include "view/story_windows.h"

namespace {

namespace fs = std::filesystem;

class RecordingProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override { events.push_back("open " + std::to_string(titleId)); }
  void SetLine(int line, const std::string& text) override {
    events.push_back(std::to_string(line) + " " + text);
    // The abort a user's Escape sets, on the line that names the slab.
    if (!abortAt.empty() && text.find(abortAt) != std::string::npos) TevSetAnalysisAbort(true);
  }
  void Close() override { events.push_back("close"); }
  void Prompt(const std::string& text) override { events.push_back("prompt " + text); }
  std::vector<std::string> events;
  std::string abortAt;
};

class AnalysisDriver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  AnalysisDriver() : saved_(TevSS()), project_("Ev") {
    Materials().SetByte(TevMaterials::kRunFlag308, 0);  // ask nothing unless a test says so
    dir_ = fs::temp_directory_path() / ("tev_driver_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~AnalysisDriver() override {
    TevSS() = saved_;
    TevSetAnalysisAbort(false);
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  static TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }

  // Stories named S1 (the top) to Sn, each open with one 0.3 x 0.5 column.
  void Build(int stories) {
    project_.GetStory(0)->SetName("S" + std::to_string(stories));
    for (int i = stories - 1; i >= 1; --i) project_.InsertStory(0)->SetName("S" + std::to_string(i));
    for (int i = 0; i < stories; ++i) {
      TevStory& story = *project_.GetStory(i);
      ASSERT_TRUE(story.LoadDrawing());
      auto* column = new TEV_COLUMN_ENTITY(story.Drawing());
      column->AssignHandle();
      column->origin = {0, 0};
      column->xLength = 0.3, column->yLength = 0.5;
      column->deltaX = 0.15, column->deltaY = 0.25;
      column->BuildOutline();
      column->AddToDrawing(story.Drawing());
      column->AttachToNodes();
    }
  }
  // A slab of the architectural plan in the story: the load stage names it
  // on its progress line, and it carries nothing.
  TEV_SLAB_ENTITY* Slab(int story, const char* name) {
    TevDrawing& drawing = *project_.GetStory(story)->Drawing();
    auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    slab->SetEntityId(name);
    slab->workType = 0;
    drawing.AddEntity(slab);
    return slab;
  }
  TevStageResult Full() { return TevRunAnalysis(context_); }
  std::string Bytes() const {
    return std::to_string(project_.analysisFlags[0]) + std::to_string(project_.analysisFlags[1]) +
           std::to_string(project_.analysisFlags[2]);
  }
  // Why a save failed, for the message of a failed check.
  std::string Told() const {
    return policy_.Notices().empty() ? "" : std::to_string(policy_.Notices().back().textId) + " " +
                                                 policy_.Notices().back().text;
  }
  std::string FileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  TevStructSettings saved_;
  TevStoryWindows windows_;  // the story files' format; a story has a window only when opened
  TevProject project_;
  TevFixedAnswers policy_;
  RecordingProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, policy_, progress_, drawings_, TevSS()};
  fs::path dir_;
};

}  // namespace

TEST_F(AnalysisDriver, RefusedOrDeclinedChangesNoByteOfTheProject) {
  Build(2);
  project_.GetStory(0)->parameters[TevStoryParameter::kDeadWeight] = 77;
  Materials().SetByte(TevMaterials::kRunFlag308, 1);  // the settings travel in the project file
  fs::path path = dir_ / "p.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  const std::string first = FileBytes(path);
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  EXPECT_TRUE(FileBytes(path) == first) << "saving again changes the file";
  // The question, answered No.
  std::string projectBefore = FileBytes(path), storyBefore = FileBytes(dir_ / "p.000");
  ASSERT_FALSE(storyBefore.empty());
  policy_.Script({false, false});
  EXPECT_EQ(Full(), TevStageResult::Declined);
  EXPECT_EQ(TevRunLoadStage(context_, true, true, true), TevStageResult::Declined);
  ASSERT_EQ(policy_.Questions().size(), 2u);
  EXPECT_EQ(policy_.Questions()[0].textId, 24870);
  EXPECT_TRUE(progress_.events.empty()) << "a stage ran";
  EXPECT_FALSE(project_.Modified());
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  EXPECT_TRUE(FileBytes(path) == projectBefore) << "the project file changed";
  EXPECT_TRUE(FileBytes(dir_ / "p.000") == storyBefore) << "the story file changed";
  // The model check refuses: the top story is 0 m high.
  project_.GetStory(0)->SetHeight(0);
  project_.UpdateElevations();
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  projectBefore = FileBytes(path), storyBefore = FileBytes(dir_ / "p.000");
  EXPECT_EQ(Full(), TevStageResult::Refused);
  EXPECT_EQ(policy_.Questions().size(), 2u);  // asked nothing more
  ASSERT_FALSE(policy_.Notices().empty());
  EXPECT_EQ(policy_.Notices().back().textId, TEV_STR_BAD_STORY_HEIGHT);
  EXPECT_TRUE(progress_.events.empty());
  EXPECT_FALSE(project_.Modified());
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  EXPECT_TRUE(FileBytes(path) == projectBefore) << "the project file changed";
  EXPECT_TRUE(FileBytes(dir_ / "p.000") == storyBefore) << "the story file changed";
}

TEST_F(AnalysisDriver, AnAbortInTheThirdOfFiveStoriesKeepsTheFirstTwo) {
  Build(5);
  for (int i = 0; i < 5; ++i) Slab(i, ("D" + std::to_string(i + 1)).c_str());
  progress_.abortAt = "D3";
  EXPECT_EQ(Full(), TevStageResult::Aborted);
  std::vector<std::string> lines;
  for (const std::string& event : progress_.events)
    if (event.starts_with("0 ")) lines.push_back(event);
  EXPECT_EQ(lines, (std::vector<std::string>{"0 Eleman : D1 ; kat : S1 için yükler hesaplanıyor.",
                                             "0 Eleman : D2 ; kat : S2 için yükler hesaplanıyor.",
                                             "0 Eleman : D3 ; kat : S3 için yükler hesaplanıyor."}));
  EXPECT_EQ(Bytes(), "000");
  EXPECT_FALSE(TevAnalysisAborted());
  ASSERT_FALSE(progress_.events.empty());
  EXPECT_EQ(progress_.events.front(), "open 24420");
  EXPECT_EQ(progress_.events.back(), "close");
  // The story sums were stored for every story before the slabs ran.
  EXPECT_NEAR(project_.GetStory(4)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-12);
  EXPECT_TRUE(project_.Modified());
}

TEST_F(AnalysisDriver, StoriesWhoseDrawingsAreClosedAreLentAndGivenBack) {
  Build(3);
  fs::path path = dir_ / "p.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  project_.GetStory(0)->DropDrawing();
  project_.GetStory(2)->DropDrawing();
  // A run that wrote nothing into them (the frame's SAP90 file) gives them
  // back closed.
  EXPECT_EQ(TevRunSap90Export(context_, (dir_ / "frame.txt").string()), TevStageResult::Done);
  EXPECT_FALSE(project_.GetStory(0)->HasDrawing());
  EXPECT_FALSE(project_.GetStory(2)->HasDrawing());
  // The load stage wrote into them: they stay loaded for the project's
  // save, with no window made for them.
  EXPECT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  EXPECT_EQ(windows_.Count(), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(project_.GetStory(i)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-12) << i;
    ASSERT_TRUE(project_.GetStory(i)->HasDrawing()) << i;
    EXPECT_TRUE(project_.GetStory(i)->Drawing()->UndoList().IsModified()) << i;
  }
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  project_.GetStory(0)->DropDrawing();
  project_.GetStory(2)->DropDrawing();
  // A story whose file cannot be read stops the stage before anything is
  // written.
  {
    std::ofstream broken(project_.GetStory(2)->FileName(), std::ios::binary | std::ios::trunc);
    broken << "not a story file";
  }
  project_.GetStory(0)->parameters[TevStoryParameter::kDeadWeight] = 0;
  project_.analysisFlags = {0, 0, 0};
  EXPECT_EQ(TevRunLoadStage(context_, false, false, false), TevStageResult::Unreadable);
  EXPECT_EQ(project_.GetStory(0)->parameters[TevStoryParameter::kDeadWeight], 0.0);
  EXPECT_EQ(Bytes(), "000");
  ASSERT_FALSE(policy_.Notices().empty());
  EXPECT_EQ(policy_.Notices().back().text, "S3 katı okunamadı; analiz yapılmadı.");
  EXPECT_FALSE(project_.GetStory(0)->HasDrawing());
}

TEST_F(AnalysisDriver, LoadsWrittenIntoALentStoryAreSavedWithTheProject) {
  // The wall of the top story stands on the beam of the story below, whose
  // drawing is closed when the stage starts, clear of the columns: 5 m x
  // 0.2 m x 2.8 m of 1300 kg/m³ gives 50 loads of -0.0728 t.
  Materials().SetByte(TevMaterials::kAnalysisFlag264, 0);
  Build(2);
  TEV_WALL_ENTITY* wall = TevPlaceWall(*project_.GetStory(0)->Drawing(), 10, 0, 15, 0);
  wall->height = 2.8;
  wall->weight = 1300;
  TEV_BEAM_ENTITY* beam = TevPlaceBeam(*project_.GetStory(1)->Drawing(), 10, 0, 15, 0);
  beam->thickness = 0.2;
  beam->delta = 0.1;
  const int32_t handle = beam->handle;
  fs::path path = dir_ / "p.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  TevStory& lower = *project_.GetStory(1);
  lower.DropDrawing();

  ASSERT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  ASSERT_TRUE(lower.HasDrawing()) << "the loads would go with the drawing";
  EXPECT_EQ(windows_.WindowOf(lower), nullptr) << "lent with no window";
  EXPECT_EQ(lower.Drawing()->Story(), &lower);
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  lower.DropDrawing();

  TevProject read("x");
  ASSERT_TRUE(read.Load(path.string(), policy_));
  ASSERT_EQ(read.StoryCount(), 2);
  ASSERT_TRUE(read.GetStory(1)->LoadDrawing());
  auto* kept = dynamic_cast<TEV_BEAM_ENTITY*>(read.GetStory(1)->Drawing()->GetEntityById(handle));
  ASSERT_NE(kept, nullptr);
  ASSERT_EQ(kept->pointLoads.size(), 50u);
  // The file keeps loads in single precision.
  double sum = 0;
  for (const auto& load : kept->pointLoads) {
    EXPECT_NEAR(load.value, -0.0728, 1e-7);
    sum += load.value;
  }
  EXPECT_NEAR(sum, -3.64, 1e-5);
  EXPECT_EQ(read.analysisFlags[TevAnalysisState::kVerticalLoads], 1);
}

TEST_F(AnalysisDriver, TheSlabStageRunsOnItsStory) {
  // A 5 x 4 slab on four beams in each story, a strip along it: the stage
  // of one story samples its slab's moments onto the strip and designs it,
  // and leaves the other story's slab as it was.
  Build(2);
  TEV_SLAB_ENTITY* slabs[2];
  for (int i = 0; i < 2; ++i) {
    TevDrawing& drawing = *project_.GetStory(i)->Drawing();
    slabs[i] = TevPlaceRectSlab(drawing, 10, 0, 15, 4,
                                {TevPlaceBeam(drawing, 10, 0, 15, 0), TevPlaceBeam(drawing, 15, 0, 15, 4),
                                 TevPlaceBeam(drawing, 10, 4, 15, 4), TevPlaceBeam(drawing, 10, 0, 10, 4)});
    slabs[i]->workType = 1;
    slabs[i]->thickness = 0.12;
    TevSlabRebarLine strip;
    strip.SetLine({0, 1, -2});
    strip.SetSegment({{10, 2}, {15, 2}});
    strip.SetKind(1);
    strip.SetWorkingType(1);
    slabs[i]->rebarLines = {strip};
  }
  for (int story : {1, 0}) {
    SCOPED_TRACE(project_.GetStory(story)->Name());
    for (TEV_SLAB_ENTITY* slab : slabs) slab->rebarLines[0].triples.clear();
    progress_.events.clear();
    EXPECT_EQ(TevRunSlabStage(context_, *project_.GetStory(story)), TevStageResult::Done);
    EXPECT_EQ(progress_.events, (std::vector<std::string>{"open 22310", "close"}));
    EXPECT_FALSE(slabs[story]->rebarLines[0].triples.empty()) << "its own slab was not analysed";
    EXPECT_GT(slabs[story]->rebarLines[0].Value(TevStripValue::MomentSpan), 0);
    EXPECT_TRUE(slabs[1 - story]->rebarLines[0].triples.empty()) << "the other story's slab was analysed";
  }
  EXPECT_TRUE(policy_.Notices().empty()) << Told();
}

TEST_F(AnalysisDriver, ASlabStageWithASlabItCannotAnalyseIsNotDone) {
  // A slab of 0.3 m (0.55 m to the beams' outer faces, where the
  // regeneration takes its outline) in elements of 1 m has no element:
  // told through the context, and the stage is refused; the sound slab
  // beside it is still designed.
  Build(1);
  TevDrawing& drawing = *project_.GetStory(0)->Drawing();
  auto slabOnBeams = [&drawing](double x1, double x2, double y2, double element) {
    TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(
        drawing, x1, 0, x2, y2,
        {TevPlaceBeam(drawing, x1, 0, x2, 0), TevPlaceBeam(drawing, x2, 0, x2, y2), TevPlaceBeam(drawing, x1, y2, x2, y2),
         TevPlaceBeam(drawing, x1, 0, x1, y2)});
    slab->workType = 1;
    slab->thickness = 0.12;
    slab->finiteElementSize = element;
    TevSlabRebarLine strip;
    strip.SetLine({0, 1, -y2 / 2});
    strip.SetSegment({{x1, y2 / 2}, {x2, y2 / 2}});
    strip.SetKind(1);
    strip.SetWorkingType(1);
    slab->rebarLines = {strip};
    return slab;
  };
  TEV_SLAB_ENTITY* sound = slabOnBeams(10, 15, 4, 0.25);
  TEV_SLAB_ENTITY* small = slabOnBeams(20, 20.3, 0.3, 1.0);
  small->SetEntityId("D9");
  EXPECT_EQ(TevRunSlabStage(context_, *project_.GetStory(0)), TevStageResult::Refused);
  ASSERT_EQ(policy_.Notices().size(), 1u);
  EXPECT_EQ(policy_.Notices()[0].textId, 22280);
  EXPECT_NE(policy_.Notices()[0].text.find("D9"), std::string::npos) << Told();
  EXPECT_FALSE(sound->rebarLines[0].triples.empty());
  EXPECT_EQ(progress_.events, (std::vector<std::string>{"open 22310", "close"}));
}

TEST_F(AnalysisDriver, WhatAStageSaysInPassingGoesToTheContextsPromptLine) {
  // The load stage's end, and the equivalent static stage on stories of no
  // weight, on the prompt line of the progress handed in; the program's
  // own prompt line hears nothing.
  struct Case {
    const char* what;
    std::function<TevStageResult(TevAnalysisContext&, TevProject&)> run;
    std::string prompt;
  } cases[] = {
      {"loads", [](TevAnalysisContext& c, TevProject&) { return TevRunLoadStage(c, false, false, false); },
       "prompt Yük analizi tamamlandı."},
      {"earthquake on weightless stories",
       [](TevAnalysisContext& c, TevProject& project) {
         project.analysisMethod = TEV_ANALYSIS_EQUIVALENT_STATIC;
         for (int i = 0; i < project.StoryCount(); ++i)
           project.GetStory(i)->parameters[TevStoryParameter::kDeadWeight] = 0;
         return TevRunEarthquakeStage(c, false, false, false);
       },
       "prompt Kat ağırlığı yok; deprem kuvvetleri sıfır alındı."},
  };
  Build(2);
  std::vector<std::string> global;
  const TevPromptSink previous = TevSetPromptSink([&global](const std::string& text) { global.push_back(text); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    progress_.events.clear();
    EXPECT_EQ(c.run(context_, project_), TevStageResult::Done);
    EXPECT_NE(std::find(progress_.events.begin(), progress_.events.end(), c.prompt), progress_.events.end());
  }
  TevSetPromptSink(previous);
  EXPECT_TRUE(global.empty()) << global.front();
}

TEST_F(AnalysisDriver, TheMethodTheStateAndTheSumsSurviveTheProjectFile) {
  Build(2);
  project_.analysisMethod = 0;
  ASSERT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  TevStory& top = *project_.GetStory(0);
  top.parameters[TevStoryParameter::kLiveLoad] = 4.0;
  fs::path path = dir_ / "sums.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  TevProject read("x");
  ASSERT_TRUE(read.Load(path.string(), policy_));
  EXPECT_EQ(read.analysisMethod, 0);
  EXPECT_EQ(read.analysisFlags, project_.analysisFlags);
  ASSERT_EQ(read.StoryCount(), 2);
  for (int i = 0; i < 2; ++i)
    for (int p = 0; p < TEV_STORY_PARAMETERS; ++p)
      EXPECT_EQ(read.GetStory(i)->parameters[p], project_.GetStory(i)->parameters[p]) << i << " " << p;
  EXPECT_NEAR(read.GetStory(1)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-12);
  EXPECT_NEAR(read.GetStory(1)->parameters[TevStoryParameter::kSmallestX], -0.15, 1e-9);
}
