// The driver on headless projects built in code: the order of the stages
// and the state bytes for each analysis method (recorded by installed
// doubles), a refusal, a No, an abort in the third of five stories, an
// analysis that refuses what it found, the input check of the stages run
// without the model check, stories whose drawings are closed, the missing
// stages, and a round trip of what the load stage stores.
#include "stages/analysis_driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "elements/slab_analysis.h"
#include "elements/slab_entity.h"
#include "model/analysis_abort.h"
#include "model/drawing.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/program_resources.h"
#include "model/undo_list.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "tests/structure/story_fixture.h"
#include "view/story_windows.h"

namespace {

namespace fs = std::filesystem;

// Records what the stages did, in order.
class Recorder {
 public:
  std::vector<std::string> calls;
  // The call whose analysis refuses what it found (it would have told why).
  std::string refuses;
  bool inputRefused = false;
  bool Call(const std::string& call) {
    calls.push_back(call);
    return call != refuses;
  }
  TevAnalysisStages Stages(bool refuse = false) {
    TevAnalysisStages s;
    s.modelCheck = [this, refuse](TevAnalysisContext&) {
      calls.push_back("check");
      return !refuse;
    };
    s.inputCheck = [this](TevAnalysisContext&, TevStory* only) {
      calls.push_back(only ? "input " + only->Name() : "input");
      return !inputRefused;
    };
    s.storyShearAreas = [this](TevAnalysisContext&, const std::vector<TevStoryDrawing>&) { calls.push_back("shear"); };
    s.shareLoads = [this](TevAnalysisContext&, const TevStoryDrawing& d) { calls.push_back("share " + d.story->Name()); };
    s.beamFixedEnds = [this](TevAnalysisContext&, const std::vector<TevStoryDrawing>&) { calls.push_back("fixed"); };
    s.equivalentStatic = [this](TevAnalysisContext&, const std::vector<TevStoryDrawing>&) { return Call("static"); };
    s.modal = [this](TevAnalysisContext&, const std::vector<TevStoryDrawing>&, int direction, bool oneMode) {
      return Call(std::string("modal ") + (direction ? "Y" : "X") + (oneMode ? " one" : ""));
    };
    s.frame = [this](TevAnalysisContext&, const std::vector<TevStoryDrawing>&, bool check) {
      return Call(check ? "frame checked" : "frame");
    };
    s.foundationGrid = [this](TevAnalysisContext&, const TevStoryDrawing& d) { return Call("grid " + d.story->Name()); };
    s.footings = [this](TevAnalysisContext&, const TevStoryDrawing& d) { return Call("footings " + d.story->Name()); };
    s.raftSummary = [this](TevAnalysisContext&, const TevStoryDrawing& d) { return Call("summary " + d.story->Name()); };
    s.raft = [this](TevAnalysisContext&, const TevStoryDrawing& d) { return Call("raft " + d.story->Name()); };
    s.slabStage = [this](TevAnalysisContext&, const TevStoryDrawing& d) { calls.push_back("slabs " + d.story->Name()); };
    return s;
  }
};

class RecordingProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override { events.push_back("open " + std::to_string(titleId)); }
  void SetLine(int line, const std::string& text) override { events.push_back(std::to_string(line) + " " + text); }
  void Close() override { events.push_back("close"); }
  std::vector<std::string> events;
};

class AnalysisDriver : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  AnalysisDriver() : saved_(TevSS()), project_("Ev") {
    previous_ = TevInstallAnalysisStages(recorder_.Stages());
    Materials().SetByte(TevMaterials::kRunFlag308, 0);  // ask nothing unless a test says so
    dir_ = fs::temp_directory_path() / ("tev_driver_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~AnalysisDriver() override {
    TevInstallAnalysisStages(previous_);
    TevInstallSlabAnalyses(previousSlabs_);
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
      ASSERT_TRUE(story.OpenWindow(false, false));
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
  // A structural slab in the story, analysed by the installed plate
  // analysis.
  TEV_SLAB_ENTITY* Slab(int story, const char* name) {
    TevDrawing& drawing = *project_.GetStory(story)->Drawing();
    auto* slab = new TEV_SLAB_ENTITY(&drawing, TEV_SLAB_FLOOR);
    slab->AssignHandle();
    slab->SetEntityId(name);
    slab->workType = 1;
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
  Recorder recorder_;
  TevAnalysisStages previous_;
  TevSlabAnalyses previousSlabs_ = TevInstallSlabAnalyses({});
  TevStoryWindows windows_;  // the story files' format; no window is shown
  TevProject project_;
  TevFixedAnswers policy_;
  RecordingProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, policy_, progress_, drawings_};
  fs::path dir_;
};

}  // namespace

TEST_F(AnalysisDriver, TheFullRunTakesTheStagesInOrderForEachMethod) {
  struct Case {
    int method;
    std::vector<std::string> quake;
  };
  const Case cases[] = {
      {0, {"static"}},
      {1, {"modal X", "modal Y"}},
      {2, {"modal X one", "modal Y one"}},
      {3, {}},  // analyses nothing, yet counts as run
  };
  Build(2);
  for (const Case& c : cases) {
    project_.analysisMethod = c.method;
    project_.analysisFlags = {0, 0, 0};
    recorder_.calls.clear();
    EXPECT_EQ(Full(), TevStageResult::Done) << c.method;
    std::vector<std::string> expected = {"check", "shear", "share S1", "share S2", "fixed"};
    expected.insert(expected.end(), c.quake.begin(), c.quake.end());
    for (const char* s : {"frame", "grid S1", "grid S2", "footings S1", "footings S2", "summary S1", "summary S2",
                          "raft S1", "raft S2"})
      expected.push_back(s);
    EXPECT_EQ(recorder_.calls, expected) << c.method;
    EXPECT_EQ(Bytes(), "111") << c.method;
    EXPECT_EQ(project_.analysisMethod, c.method);  // read, never changed
  }
  EXPECT_TRUE(policy_.Questions().empty());
  EXPECT_EQ(progress_.events.front(), "open 24420");
}

TEST_F(AnalysisDriver, EachStageClearsWhatComesAfterIt) {
  Build(1);
  project_.analysisFlags = {1, 1, 1};
  EXPECT_EQ(TevRunEarthquakeStage(context_, false, false, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "110");
  EXPECT_EQ(TevRunFrameStage(context_, false, true, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "111");
  EXPECT_EQ(recorder_.calls.back(), "frame checked");  // the check goes to the frame analysis
  EXPECT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "100");
}

TEST_F(AnalysisDriver, RefusedOrDeclinedChangesNoByteOfTheProject) {
  Build(2);
  project_.GetStory(0)->parameters[TevStoryParameter::kDeadWeight] = 77;
  Materials().SetByte(TevMaterials::kRunFlag308, 1);  // the settings travel in the project file
  fs::path path = dir_ / "p.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  const std::string first = FileBytes(path);
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  EXPECT_TRUE(FileBytes(path) == first) << "saving again changes the file";
  const std::string projectBefore = FileBytes(path), storyBefore = FileBytes(dir_ / "p.000");
  ASSERT_FALSE(storyBefore.empty());
  // The question, answered No.
  policy_.Script({false, false});
  EXPECT_EQ(Full(), TevStageResult::Declined);
  EXPECT_EQ(TevRunLoadStage(context_, true, true, true), TevStageResult::Declined);
  ASSERT_EQ(policy_.Questions().size(), 2u);
  EXPECT_EQ(policy_.Questions()[0].textId, 24870);
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"check", "check"}));
  // The model check refuses.
  TevInstallAnalysisStages(recorder_.Stages(/*refuse=*/true));
  EXPECT_EQ(Full(), TevStageResult::Refused);
  EXPECT_EQ(policy_.Questions().size(), 2u);  // asked nothing more
  EXPECT_TRUE(progress_.events.empty());
  EXPECT_FALSE(project_.Modified());
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  EXPECT_TRUE(FileBytes(path) == projectBefore) << "the project file changed";
  EXPECT_TRUE(FileBytes(dir_ / "p.000") == storyBefore) << "the story file changed";
}

TEST_F(AnalysisDriver, AnAbortInTheThirdOfFiveStoriesKeepsTheFirstTwo) {
  Build(5);
  for (int i = 0; i < 5; ++i) Slab(i, ("D" + std::to_string(i + 1)).c_str());
  std::vector<std::string> analysed;
  TevSlabAnalyses plate;
  plate.plate = [&](TEV_SLAB_ENTITY& slab) {
    analysed.push_back(slab.entityId.str());
    if (slab.entityId.str() == "D3") TevSetAnalysisAbort(true);
  };
  TevInstallSlabAnalyses(plate);
  EXPECT_EQ(Full(), TevStageResult::Aborted);
  EXPECT_EQ(analysed, (std::vector<std::string>{"D1", "D2", "D3"}));
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"check", "shear", "share S1", "share S2"}));
  EXPECT_EQ(Bytes(), "000");
  EXPECT_FALSE(TevAnalysisAborted());
  ASSERT_FALSE(progress_.events.empty());
  EXPECT_EQ(progress_.events.back(), "close");
  EXPECT_EQ(progress_.events[1], "0 Eleman : D1 ; kat : S1 için yükler hesaplanıyor.");
  // The story sums were stored for every story before the slabs ran.
  EXPECT_NEAR(project_.GetStory(4)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-12);
  EXPECT_TRUE(project_.Modified());
}

TEST_F(AnalysisDriver, StoriesWhoseDrawingsAreClosedAreLentAndGivenBack) {
  Build(3);
  fs::path path = dir_ / "p.prj";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  project_.GetStory(0)->CloseWindow();
  project_.GetStory(2)->CloseWindow();
  // A stage that wrote nothing gives them back closed.
  TevInstallAnalysisStages({});
  EXPECT_EQ(TevRunFrameStage(context_, false, false, false), TevStageResult::Missing);
  EXPECT_FALSE(project_.GetStory(0)->IsOpen());
  EXPECT_FALSE(project_.GetStory(2)->IsOpen());
  // The load stage wrote into them: they stay loaded for the project's save.
  EXPECT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(project_.GetStory(i)->parameters[TevStoryParameter::kDeadWeight], 1.05, 1e-12) << i;
    ASSERT_TRUE(project_.GetStory(i)->IsOpen()) << i;
    EXPECT_TRUE(project_.GetStory(i)->Drawing()->UndoList().IsModified()) << i;
  }
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  project_.GetStory(0)->CloseWindow();
  project_.GetStory(2)->CloseWindow();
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
  EXPECT_FALSE(project_.GetStory(0)->IsOpen());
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
  lower.CloseWindow();

  ASSERT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  ASSERT_TRUE(lower.IsOpen()) << "the loads would go with the drawing";
  ASSERT_TRUE(project_.Save(path.string(), true, policy_)) << Told();
  lower.CloseWindow();

  TevProject read("x");
  ASSERT_TRUE(read.Load(path.string(), policy_));
  ASSERT_EQ(read.StoryCount(), 2);
  ASSERT_TRUE(read.GetStory(1)->OpenWindow(false, false));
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

TEST_F(AnalysisDriver, MissingStagesSaySoAndSetNothing) {
  Build(1);
  TevInstallAnalysisStages({});
  project_.analysisMethod = 1;
  EXPECT_EQ(Full(), TevStageResult::Missing);  // the load stage ran, the earthquake stage is missing
  EXPECT_EQ(Bytes(), "100");
  EXPECT_EQ(TevRunFrameStage(context_, false, false, false), TevStageResult::Missing);
  EXPECT_EQ(TevRunFoundationStage(context_, false), TevStageResult::Missing);
  EXPECT_EQ(TevRunRaftStage(context_, false), TevStageResult::Missing);
  EXPECT_EQ(TevRunSlabStage(context_, *project_.GetStory(0)), TevStageResult::Missing);
  EXPECT_EQ(Bytes(), "100");
}

TEST_F(AnalysisDriver, TheSlabStageRunsOnItsStory) {
  Build(2);
  EXPECT_EQ(TevRunSlabStage(context_, *project_.GetStory(1)), TevStageResult::Done);
  EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"input S2", "slabs S2"}));
  EXPECT_EQ(progress_.events, (std::vector<std::string>{"open 22310", "close"}));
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

TEST_F(AnalysisDriver, AnAnalysisThatRefusesWhatItFoundSetsNoByteAndStopsTheRun) {
  struct Case {
    const char* refuses;
    int method;
    std::vector<std::string> lastCalls;  // the run ends with these
    std::string bytes;
  } cases[] = {
      {"static", 0, {"fixed", "static"}, "100"},
      {"modal X", 1, {"fixed", "modal X"}, "100"},
      {"modal Y", 1, {"modal X", "modal Y"}, "100"},
      {"frame", 0, {"static", "frame"}, "110"},
      // The foundation and raft stages have no byte of their own.
      {"grid S1", 0, {"frame", "grid S1"}, "111"},
      {"footings S2", 0, {"footings S1", "footings S2"}, "111"},
      {"raft S1", 0, {"summary S2", "raft S1"}, "111"},
  };
  Build(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refuses);
    recorder_.refuses = c.refuses;
    recorder_.calls.clear();
    project_.analysisMethod = c.method;
    project_.analysisFlags = {0, 0, 0};
    EXPECT_EQ(Full(), TevStageResult::Refused);
    ASSERT_GE(recorder_.calls.size(), c.lastCalls.size());
    EXPECT_EQ(std::vector<std::string>(recorder_.calls.end() - static_cast<long>(c.lastCalls.size()),
                                       recorder_.calls.end()),
              c.lastCalls);
    EXPECT_EQ(Bytes(), c.bytes);
  }
  // The frame stage on its own: the byte it would set stays clear, and
  // nothing tells the drawings of results or marks the project changed.
  recorder_.refuses = "frame checked";
  project_.analysisFlags = {1, 1, 0};
  project_.SetModified(false);
  EXPECT_EQ(TevRunFrameStage(context_, false, true, false), TevStageResult::Refused);
  EXPECT_EQ(Bytes(), "110");
  EXPECT_FALSE(project_.Modified());
}

TEST_F(AnalysisDriver, AStageRunWithoutTheModelCheckRunsTheInputCheck) {
  Build(2);
  TevStory& lower = *project_.GetStory(1);
  struct Case {
    const char* what;
    std::function<TevStageResult(TevAnalysisContext&)> run;
    std::string check;  // the check it starts with
  } cases[] = {
      {"full run", [](TevAnalysisContext& c) { return TevRunAnalysis(c); }, "check"},
      {"loads, checked", [](TevAnalysisContext& c) { return TevRunLoadStage(c, false, true, false); }, "check"},
      {"loads", [](TevAnalysisContext& c) { return TevRunLoadStage(c, false, false, false); }, "input"},
      {"earthquake", [](TevAnalysisContext& c) { return TevRunEarthquakeStage(c, false, false, false); }, "input"},
      // The frame analysis runs the model check itself, after the input check.
      {"frame", [](TevAnalysisContext& c) { return TevRunFrameStage(c, false, true, false); }, "input"},
      {"foundations", [](TevAnalysisContext& c) { return TevRunFoundationStage(c, false); }, "input"},
      {"raft", [](TevAnalysisContext& c) { return TevRunRaftStage(c, false); }, "input"},
      {"slabs", [&lower](TevAnalysisContext& c) { return TevRunSlabStage(c, lower); }, "input S2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (bool refused : {false, true}) {
      recorder_.inputRefused = refused;
      recorder_.calls.clear();
      project_.analysisFlags = {0, 0, 0};
      const TevStageResult result = c.run(context_);
      ASSERT_FALSE(recorder_.calls.empty());
      EXPECT_EQ(recorder_.calls.front(), c.check);
      if (!refused || c.check == "check") {
        EXPECT_EQ(result, TevStageResult::Done);
        EXPECT_GT(recorder_.calls.size(), 1u);
        continue;
      }
      EXPECT_EQ(result, TevStageResult::Refused);
      EXPECT_EQ(recorder_.calls.size(), 1u) << "an analysis ran";
      EXPECT_EQ(Bytes(), "000");
    }
  }
}
