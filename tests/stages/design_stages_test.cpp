// The driver with its stages, on a building of one
// story: four 40 x 40 columns 5 m apart, the beams between them carrying a
// slab, continuous foundations under the beams. A run the project cannot
// stand (a frame stage its model check refuses, a frame that is a
// mechanism, input no analysis can use) tells why, sets no state byte and
// leaves every byte of the project's files as it was (bays of 1e150 m no
// longer hang the run); so do a modal analysis that would store a number
// that is not finite and a frame stage with no member to analyse.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_flags.h"
#include "design/model_check.h"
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
#include "stages/design_stages.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "tests/structure/placed_members.h"
#include "view/story_windows.h"

namespace design_stages_test {

namespace fs = std::filesystem;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Building {
  TEV_COLUMN_ENTITY* columns[4] = {};
  TEV_BEAM_ENTITY* beams[4] = {};
  TEV_FOUNDATION_ENTITY* strips[4] = {};
  TEV_SLAB_ENTITY* slab = nullptr;
};

// A run of the driver as the program's commands call it.
struct DriverRun {
  const char* what;
  std::function<TevStageResult(TevAnalysisContext&, TevStory&)> run;
};

const DriverRun kRuns[] = {
    {"full run", [](TevAnalysisContext& c, TevStory&) { return TevRunAnalysis(c); }},
    {"loads", [](TevAnalysisContext& c, TevStory&) { return TevRunLoadStage(c, true, true, false); }},
    {"loads unchecked", [](TevAnalysisContext& c, TevStory&) { return TevRunLoadStage(c, true, false, false); }},
    {"earthquake", [](TevAnalysisContext& c, TevStory&) { return TevRunEarthquakeStage(c, true, true, false); }},
    {"earthquake unchecked",
     [](TevAnalysisContext& c, TevStory&) { return TevRunEarthquakeStage(c, true, false, false); }},
    {"frame", [](TevAnalysisContext& c, TevStory&) { return TevRunFrameStage(c, true, true, false); }},
    {"frame unchecked", [](TevAnalysisContext& c, TevStory&) { return TevRunFrameStage(c, true, false, false); }},
    {"foundations", [](TevAnalysisContext& c, TevStory&) { return TevRunFoundationStage(c, true); }},
    {"raft", [](TevAnalysisContext& c, TevStory&) { return TevRunRaftStage(c, true); }},
    {"slabs", [](TevAnalysisContext& c, TevStory& s) { return TevRunSlabStage(c, s); }},
};

class DesignStages : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    ASSERT_TRUE(TevLoadProgramResources(&error)) << error;
  }
  DesignStages() : saved_(TevSS()), project_("Ev") {
    TevBuildStructSettings(TevSS());
    Materials().SetByte(TevMaterials::kRunFlag308, 0);  // no question
    base_ = TevSS();
    project_.SetFormworkMode();
    project_.analysisMethod = 0;
    story_ = project_.GetStory(0);
    story_->SetHeight(3);
    project_.UpdateElevations();
    EXPECT_TRUE(story_->LoadDrawing());
    dir_ = fs::temp_directory_path() /
           ("tev_design_stages_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~DesignStages() override {
    TevSS() = saved_;
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  static TevByteView Materials() { return TevStructSubView(TevSS(), TevStructSub::kMaterials); }
  TevDrawing& D() { return *story_->Drawing(); }

  // The building, its columns' bays the given length.
  Building Build(double bay = 5) { return Floor(D(), bay, true); }
  // The building's floor on a story's drawing, with or without the strips.
  static Building Floor(TevDrawing& d, double bay, bool strips) {
    Building b;
    const double xs[4] = {0, bay, bay, 0}, ys[4] = {0, 0, bay, bay};
    for (int i = 0; i < 4; ++i) {
      b.columns[i] = TevPlaceColumn(d, xs[i], ys[i]);
      b.columns[i]->SetEntityId("S" + std::to_string(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
      const int j = (i + 1) % 4;
      b.beams[i] = TevPlaceBeam(d, xs[i], ys[i], xs[j], ys[j]);
      b.beams[i]->SetEntityId("K" + std::to_string(i + 1));
      if (!strips) continue;
      b.strips[i] = TevPlaceStripFoundation(d, xs[i], ys[i], xs[j], ys[j], 0.8);
      b.strips[i]->SetEntityId("T" + std::to_string(i + 1));
    }
    b.slab = TevPlaceRectSlab(d, 0, 0, bay, bay, {b.beams[0], b.beams[1], b.beams[2], b.beams[3]});
    b.slab->SetEntityId("D1");
    b.slab->workType = 1;
    b.slab->thickness = 0.12;
    TevRegenerateStory(d);
    return b;
  }
  // Back to an empty story of 3 m, the settings and the state as they were.
  void Reset() {
    D().Clear();
    TevSS() = base_;
    story_->SetHeight(3);
    project_.UpdateElevations();
    project_.analysisFlags = {0, 0, 0};
    policy_ = TevFixedAnswers();
  }

  // The bytes of the project's files as a save writes them. The members a
  // check names are selected for the user to see; the selection, no part
  // of the model, is let go first.
  std::string Files() {
    D().Selection().Clear(false);
    const fs::path path = dir_ / "p.prj";
    EXPECT_TRUE(project_.Save(path.string(), true, policy_));
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::string bytes;
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream content;
      content << in.rdbuf();
      bytes += file.filename().string() + ":" + content.str();
    }
    return bytes;
  }
  std::string Bytes() const {
    return std::to_string(project_.analysisFlags[0]) + std::to_string(project_.analysisFlags[1]) +
           std::to_string(project_.analysisFlags[2]);
  }
  std::vector<int> TextIds() const {
    std::vector<int> ids;
    for (const TevNotice& n : policy_.Notices()) ids.push_back(n.textId);
    return ids;
  }
  std::string FirstText() const { return policy_.Notices().empty() ? "" : policy_.Notices().front().text; }

  TevStructSettings saved_;
  TevStructSettings base_;
  TevStoryWindows windows_;  // the story files' format; no window is shown
  TevProject project_;
  TevStory* story_ = nullptr;
  TevFixedAnswers policy_;
  TevSilentProgress progress_;
  TevOpenStoryDrawings drawings_;
  TevAnalysisContext context_{project_, policy_, progress_, drawings_, TevSS()};
  fs::path dir_;
};

TEST_F(DesignStages, TheBuildingRunsThrough) {
  // What the refusals below are measured against: the same building, left
  // as it is, runs through and sets every byte.
  Build();
  EXPECT_EQ(TevRunAnalysis(context_), TevStageResult::Done) << FirstText();
  EXPECT_EQ(Bytes(), "111");
  EXPECT_EQ(TextIds(), std::vector<int>{});
}

// Each stage's progress window in the order the stages run, the titles
// only.
class TitleProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override { titles.push_back(titleId); }
  void SetLine(int, const std::string&) override {}
  void Close() override {}
  std::vector<int> titles;
};

TEST_F(DesignStages, TheFullRunTakesTheStagesInOrderForEachMethod) {
  struct Case {
    int method;
    bool staticForces;  // the equivalent static forces stored in the story
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}};  // 3 analyses nothing, yet counts as run
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Reset();
    Build();
    for (double& p : story_->parameters) p = 0;
    project_.analysisMethod = c.method;
    TitleProgress titles;
    TevAnalysisContext context{project_, policy_, titles, drawings_, TevSS()};
    EXPECT_EQ(TevRunAnalysis(context), TevStageResult::Done) << FirstText();
    EXPECT_EQ(Bytes(), "111");
    EXPECT_EQ(project_.analysisMethod, c.method);  // read, never changed
    EXPECT_TRUE(policy_.Questions().empty());
    // The load stage first ("Yük analizi"), the end forces and the design
    // ("Betonarme hesabı") after it.
    ASSERT_FALSE(titles.titles.empty());
    EXPECT_EQ(titles.titles.front(), 24420);
    const auto design = std::find(titles.titles.begin(), titles.titles.end(), 23430);
    EXPECT_NE(design, titles.titles.end());
    EXPECT_EQ(story_->parameters[TevStoryParameter::kQuakeForceX] > 0, c.staticForces);
  }
}

// The stages in the order they run, as their progress windows show them:
// the title of every window, and the steps of the load stage's and the
// modal analysis' windows (a story's slabs, a mode found).
class StageProgress : public TevAnalysisProgress {
 public:
  void Open(int titleId) override {
    steps.push_back("open " + std::to_string(titleId));
    stepped_ = titleId == 24420 || titleId == 23400;
  }
  void SetLine(int line, const std::string& text) override {
    if (line == 0 && stepped_) steps.push_back(text);
  }
  void Close() override { stepped_ = false; }
  std::vector<std::string> steps;

 private:
  bool stepped_ = false;
};

TEST_F(DesignStages, TheFullRunTakesTheStagesInOrderForEachMethodOnTwoStories) {
  // The building under a floor of the same frame: the loads top story
  // first, then by the method nothing (0: the static forces, seen in the
  // story), the modal analysis of every mode or of one, X before Y, or
  // nothing at all (3); then the frame with its design and code checks,
  // then the foundations. Every method sets every byte.
  TevStory& upper = *project_.InsertStory(0);
  upper.SetName("1. KAT");
  upper.SetHeight(3);
  project_.UpdateElevations();
  ASSERT_TRUE(upper.LoadDrawing());
  Floor(*upper.Drawing(), 5, false);
  Build();
  const std::vector<std::string> loads = {"open 24420", "Eleman : D1 ; kat : 1. KAT için yükler hesaplanıyor.",
                                          "Eleman : D1 ; kat : ZEMİN KAT için yükler hesaplanıyor."};
  // The design after the end forces, the weak column, column shear, joint
  // and panel shear checks; the strips' grid and their design.
  const std::vector<std::string> frameAndFoundations = {"open 23430", "open 24460", "open 24480", "open 24460",
                                                        "open 24730", "open 23510", "open 23430"};
  const std::string x1 = "1. mod X yönü için gerekli hesaplar yapılıyor.",
                    x2 = "2. mod X yönü için gerekli hesaplar yapılıyor.",
                    y1 = "1. mod Y yönü için gerekli hesaplar yapılıyor.",
                    y2 = "2. mod Y yönü için gerekli hesaplar yapılıyor.";
  struct Case {
    int method;
    std::vector<std::string> quake;
    int modes;  // kept in the project's modal summaries
    bool staticForces;
  } cases[] = {
      {0, {}, 0, true},
      {1, {"open 23400", x1, x2, y1, y2}, 2, false},
      {2, {"open 23400", x1, y1}, 1, false},
      {3, {}, 0, false},  // analyses nothing, yet counts as run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    project_.analysisMethod = c.method;
    project_.analysisFlags = {0, 0, 0};
    project_.modalX.Resize(0), project_.modalY.Resize(0);
    for (TevStory* s : {&upper, story_}) s->parameters[TevStoryParameter::kQuakeForceX] = 0;
    StageProgress progress;
    TevAnalysisContext context{project_, policy_, progress, drawings_, TevSS()};
    EXPECT_EQ(TevRunAnalysis(context), TevStageResult::Done) << FirstText();
    std::vector<std::string> expected = loads;
    expected.insert(expected.end(), c.quake.begin(), c.quake.end());
    expected.insert(expected.end(), frameAndFoundations.begin(), frameAndFoundations.end());
    EXPECT_EQ(progress.steps, expected);
    EXPECT_EQ(Bytes(), "111");
    EXPECT_EQ(project_.analysisMethod, c.method);
    EXPECT_EQ(project_.modalX.modeCount, c.modes);
    EXPECT_EQ(project_.modalY.modeCount, c.modes);
    for (TevStory* s : {&upper, story_})
      EXPECT_EQ(s->parameters[TevStoryParameter::kQuakeForceX] > 0, c.staticForces) << s->Name();
  }
  EXPECT_TRUE(policy_.Questions().empty());
}

TEST_F(DesignStages, EachStageClearsWhatComesAfterIt) {
  Build();
  ASSERT_EQ(TevRunAnalysis(context_), TevStageResult::Done) << FirstText();
  EXPECT_EQ(Bytes(), "111");
  EXPECT_EQ(TevRunEarthquakeStage(context_, false, false, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "110");
  EXPECT_EQ(TevRunFrameStage(context_, false, true, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "111");
  EXPECT_EQ(TevRunLoadStage(context_, true, false, false), TevStageResult::Done);
  EXPECT_EQ(Bytes(), "100");
}

TEST_F(DesignStages, AnEarthquakeAnalysisThatRefusesWhatItFoundStoresNothing) {
  // A story weight that is no number spoils the base shear: the forces of
  // the load stage's run stay, and the stage sets no byte.
  Build();
  ASSERT_EQ(TevRunAnalysis(context_), TevStageResult::Done) << FirstText();
  const double force = story_->parameters[TevStoryParameter::kQuakeForceX];
  ASSERT_GT(force, 0);
  story_->parameters[TevStoryParameter::kDeadWeight] = kNaN;
  project_.analysisFlags = {1, 0, 0};
  EXPECT_EQ(TevRunEarthquakeStage(context_, false, false, false), TevStageResult::Refused);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_EARTHQUAKE_NOT_FINITE});
  EXPECT_EQ(Bytes(), "100");
  EXPECT_EQ(story_->parameters[TevStoryParameter::kQuakeForceX], force);
}

TEST_F(DesignStages, AFrameStageItsCheckRefusesChangesNoByte) {
  // Four free-topped columns and a beam pinned at both ends between two of
  // them: no column carries the floor, which the model check refuses.
  TEV_COLUMN_ENTITY* columns[4];
  const double xs[4] = {0, 5, 5, 0}, ys[4] = {0, 0, 5, 5};
  for (int i = 0; i < 4; ++i) {
    columns[i] = TevPlaceColumn(D(), xs[i], ys[i]);
    columns[i]->SetOptionFlags(TEV_OPT_UPPER_NODE_FREE, true);
  }
  TEV_BEAM_ENTITY* beam = TevPlaceBeam(D(), 0, 0, 5, 0);
  beam->gammaI = beam->gammaJ = 0;
  TevRegenerateStory(D());
  project_.analysisFlags = {1, 1, 0};
  const std::string before = Files();
  EXPECT_EQ(TevRunFrameStage(context_, true, true, false), TevStageResult::Refused);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER});
  EXPECT_EQ(Bytes(), "110");
  EXPECT_FALSE(Files() != before) << "the frame stage changed the project";
  EXPECT_EQ(TevRunAnalysis(context_), TevStageResult::Refused);
  EXPECT_EQ(TextIds(), (std::vector<int>{TEV_STR_NO_SUPPORTING_MEMBER, TEV_STR_NO_SUPPORTING_MEMBER}));
  EXPECT_EQ(Bytes(), "110");
  EXPECT_FALSE(Files() != before) << "the full run changed the project";
}

TEST_F(DesignStages, AMechanismStopsTheFrameStageAndTheRun) {
  // A column carries the floor; a beam pinned at both ends rests on
  // nothing 10 m away: its ends can sink, the frame is a mechanism. The
  // story keeps the shear-share factors, the beam the continuity mark and
  // the column the foot force of a former run, which a stage that stores
  // nothing leaves alone; a strip under the column keeps a value in its
  // table.
  TEV_COLUMN_ENTITY* column = TevPlaceColumn(D(), 0, 0);
  column->SetEntityId("S1");
  column->SetResult(1, 5, -20);
  TEV_BEAM_ENTITY* beam = TevPlaceBeam(D(), 10, 0, 15, 0);
  beam->gammaI = beam->gammaJ = 0;
  beam->SetStateFlags(TEV_STATE_ON_BEAM, true);
  TEV_FOUNDATION_ENTITY* strip = TevPlaceStripFoundation(D(), 0, 0, 4, 0, 0.8);
  TevRegenerateStory(D());
  for (double& factor : story_->factors) factor = 0.9;
  strip->results.SetResult(0, 5, 7);
  project_.analysisFlags = {1, 1, 0};
  const std::string before = Files();
  for (bool check : {true, false}) {
    SCOPED_TRACE(check ? "checked" : "unchecked");
    policy_ = TevFixedAnswers();
    EXPECT_EQ(TevRunFrameStage(context_, true, check, false), TevStageResult::Refused);
    EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_FRAME_MECHANISM});
    EXPECT_EQ(Bytes(), "110");
    EXPECT_FALSE(Files() != before) << "the frame stage changed the project";
  }
  // The full run stores the loads and the earthquake forces, then stops at
  // the frame: nothing of the frame is stored and the foundations are not
  // analysed on column forces the run never stored.
  policy_ = TevFixedAnswers();
  EXPECT_EQ(TevRunAnalysis(context_), TevStageResult::Refused);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_FRAME_MECHANISM});
  EXPECT_EQ(Bytes(), "110");
  EXPECT_EQ(strip->results.GetResult(0, 5), 7);
  EXPECT_EQ(column->GetResult(1, 5), -20);
  EXPECT_EQ(story_->factors[0], 0.9);
  EXPECT_TRUE(beam->stateFlags & TEV_STATE_ON_BEAM);
}

TEST_F(DesignStages, InputNoAnalysisCanUseIsRefusedByEveryRun) {
  struct Case {
    const char* what;
    double bay;
    std::function<void(TevProject&, Building&)> spoil;
    int textId;
    std::string named;  // what the first message names
  } cases[] = {
      {"strips on a soil modulus of 0", 5,
       [](TevProject&, Building&) { Materials().SetDouble(TevMaterials::kAnalysis240, 0); },
       TEV_STR_BAD_SOIL_MODULUS, "T1-ZEMİN KAT"},
      {"a negative soil modulus", 5,
       [](TevProject&, Building&) { Materials().SetDouble(TevMaterials::kAnalysis240, -2000); },
       TEV_STR_BAD_SOIL_MODULUS, "T1-ZEMİN KAT"},
      {"a story 0 m high", 5,
       [](TevProject& project, Building&) {
         project.GetStory(0)->SetHeight(0);
         project.UpdateElevations();
       },
       TEV_STR_BAD_STORY_HEIGHT, "ZEMİN KAT katının"},
      {"bays of 1e150 m", 1e150, nullptr, TEV_STR_BAD_COORDINATES, "S2-ZEMİN KAT"},
      {"a beam end at no number", 5, [](TevProject&, Building& b) { b.beams[0]->SetPointXY(1, kNaN, 0); },
       TEV_STR_BAD_COORDINATES, "K1-ZEMİN KAT"},
      {"a column at 1e300", 5,
       [](TevProject&, Building& b) {
         b.columns[2]->origin.x = 1e300;
         b.columns[2]->BuildOutline();
       },
       TEV_STR_BAD_COORDINATES, "S3-ZEMİN KAT"},
      {"a column at x of no number", 5,
       [](TevProject&, Building& b) {
         b.columns[2]->origin.x = kNaN;
         b.columns[2]->BuildOutline();
       },
       TEV_STR_BAD_COORDINATES, "S3-ZEMİN KAT"},
      {"a beam 1e150 m deep", 5, [](TevProject&, Building& b) { b.beams[1]->height = 1e150; },
       TEV_STR_BAD_SIZES, "K2-ZEMİN KAT"},
      {"a column 0 m high", 5, [](TevProject&, Building& b) { b.columns[0]->upperElevation = -3; },
       TEV_STR_ZERO_HEIGHT, "S1-ZEMİN KAT"},
      {"a strip of no length", 5,
       [](TevProject&, Building& b) { b.strips[3]->SetPointXY(1, b.strips[3]->X[0], b.strips[3]->Y[0]); },
       TEV_STR_ZERO_CLEAR_SPAN, "T4-ZEMİN KAT"},
      {"a slab on no member", 5, [](TevProject&, Building& b) { b.slab->ClearParents(); },
       TEV_STR_UNSUPPORTED_SLAB, "D1-ZEMİN KAT"},
      // Its weight would drop out of the story's unnoticed.
      {"a slab 0 m thick", 5, [](TevProject&, Building& b) { b.slab->thickness = 0; }, TEV_STR_BAD_SLAB_THICKNESS,
       "D1-ZEMİN KAT"},
      {"a slab of a negative thickness", 5, [](TevProject&, Building& b) { b.slab->thickness = -0.12; },
       TEV_STR_BAD_SLAB_THICKNESS, "D1-ZEMİN KAT"},
      {"a slab 1e-300 m thick", 5, [](TevProject&, Building& b) { b.slab->thickness = 1e-300; },
       TEV_STR_BAD_SLAB_THICKNESS, "D1-ZEMİN KAT"},
      // Classes whose strengths no table gives: the getters give 0.
      {"columns of concrete class 0", 5,
       [](TevProject&, Building&) { Materials().SetInt(TevMaterials::kConcreteColumns, 0); },
       TEV_STR_UNKNOWN_CONCRETE, "0 numaralı beton sınıfı (0)"},
      {"beams of concrete class -20", 5,
       [](TevProject&, Building&) { Materials().SetInt(TevMaterials::kConcreteBeams, -20); },
       TEV_STR_UNKNOWN_CONCRETE, "1 numaralı beton sınıfı (-20)"},
      {"slabs of concrete class 15", 5,
       [](TevProject&, Building&) { Materials().SetInt(TevMaterials::kConcreteSlabs, 15); },
       TEV_STR_UNKNOWN_CONCRETE, "4 numaralı beton sınıfı (15)"},
      {"beam stirrups of steel class 0", 5,
       [](TevProject&, Building&) { Materials().SetInt(TevMaterials::kSteelClasses + 4 * 8, 0); },
       TEV_STR_UNKNOWN_STEEL, "8 numaralı çelik sınıfı (0)"},
      {"panel bars of steel class 400", 5,
       [](TevProject&, Building&) { Materials().SetInt(TevMaterials::kSteelClasses + 4 * 13, 400); },
       TEV_STR_UNKNOWN_STEEL, "13 numaralı çelik sınıfı (400)"},
      // A soil class outside 1 to 4 takes the user's own spectrum periods.
      {"spectrum periods of no number on soil class 5", 5,
       [](TevProject&, Building&) {
         Materials().SetInt(TevMaterials::kSoilClass, 5);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodA, kNaN);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodB, kNaN);
       },
       TEV_STR_BAD_SPECTRUM_PERIODS, "Zemin sınıfı 5"},
      {"a spectrum period Tb of 0 on soil class 0", 5,
       [](TevProject&, Building&) {
         Materials().SetInt(TevMaterials::kSoilClass, 0);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodB, 0);
       },
       TEV_STR_BAD_SPECTRUM_PERIODS, "Zemin sınıfı 0"},
      {"an infinite spectrum period Ta on soil class -1", 5,
       [](TevProject&, Building&) {
         Materials().SetInt(TevMaterials::kSoilClass, -1);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodA, std::numeric_limits<double>::infinity());
       },
       TEV_STR_BAD_SPECTRUM_PERIODS, "Zemin sınıfı -1"},
  };
  for (const Case& c : cases) {
    for (const DriverRun& run : kRuns) {
      SCOPED_TRACE(std::string(c.what) + ", " + run.what);
      Reset();
      Building building = Build(c.bay);
      if (c.spoil) c.spoil(project_, building);
      const std::string before = Files();
      EXPECT_EQ(run.run(context_, *story_), TevStageResult::Refused);
      ASSERT_FALSE(TextIds().empty());
      EXPECT_EQ(TextIds().front(), c.textId);
      EXPECT_NE(FirstText().find(c.named), std::string::npos) << FirstText();
      EXPECT_EQ(Bytes(), "000");
      EXPECT_FALSE(Files() != before) << "the project changed";
    }
  }
}

TEST_F(DesignStages, SettingsTheAnalysesTakeAsTheyStandRunThrough) {
  // A seismic zone outside the table takes the last coefficient, a mode
  // count below 1 is taken as 1, the soil's own spectrum periods are used
  // when they are numbers above 0: nothing is refused.
  struct Case {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"zone 0", [] { Materials().SetInt(TevMaterials::kSeismicZone, 0); }},
      {"zone 5", [] { Materials().SetInt(TevMaterials::kSeismicZone, 5); }},
      {"no mode", [] { Materials().SetInt(TevMaterials::kModeCount, 0); }},
      {"-2 modes", [] { Materials().SetInt(TevMaterials::kModeCount, -2); }},
      {"soil class 5 of its own periods",
       [] {
         Materials().SetInt(TevMaterials::kSoilClass, 5);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodA, 0.12);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodB, 0.5);
       }},
      // The periods are read with soil classes 1 to 4 for none.
      {"soil class 2 with periods of no number",
       [] {
         Materials().SetInt(TevMaterials::kSoilClass, 2);
         Materials().SetDouble(TevMaterials::kSpectrumPeriodA, kNaN);
       }},
  };
  for (const Case& c : cases) {
    for (int method : {0, 1}) {
      SCOPED_TRACE(std::string(c.what) + ", method " + std::to_string(method));
      Reset();
      Build();
      c.set();
      project_.analysisMethod = method;
      EXPECT_EQ(TevRunAnalysis(context_), TevStageResult::Done) << FirstText();
      EXPECT_EQ(Bytes(), "111");
    }
  }
}

TEST_F(DesignStages, AModalAnalysisThatWouldStoreNoNumberStoresNothing) {
  // An importance factor of no number passes the check (no table bounds
  // it) and spoils every force the modal analysis reckons: the records
  // stay as the earlier run left them, and the stage sets no byte.
  for (int method : {1, 2}) {
    SCOPED_TRACE(method);
    Reset();
    Build();
    project_.analysisMethod = method;
    ASSERT_EQ(TevRunAnalysis(context_), TevStageResult::Done) << FirstText();
    Materials().SetDouble(TevMaterials::kQuake176, kNaN);
    project_.analysisFlags = {1, 0, 0};
    const std::string before = Files();
    EXPECT_EQ(TevRunEarthquakeStage(context_, false, false, false), TevStageResult::Refused);
    EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_EARTHQUAKE_NOT_FINITE});
    EXPECT_EQ(Bytes(), "100");
    EXPECT_FALSE(Files() != before) << "the earthquake stage changed the project";
    // The full run stores its loads, then stops there.
    policy_ = TevFixedAnswers();
    EXPECT_EQ(TevRunAnalysis(context_), TevStageResult::Refused);
    EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_EARTHQUAKE_NOT_FINITE});
    EXPECT_EQ(Bytes(), "100");
  }
}

TEST_F(DesignStages, AFrameStageOnStoriesWithoutMembersIsRefused) {
  // Nothing to build a frame of: the stage without its model check tells
  // so, rather than count as run.
  project_.analysisFlags = {1, 1, 0};
  const std::string before = Files();
  EXPECT_EQ(TevRunFrameStage(context_, true, false, false), TevStageResult::Refused);
  EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_FRAME_NO_MEMBERS});
  EXPECT_EQ(Bytes(), "110");
  EXPECT_FALSE(Files() != before) << "the frame stage changed the project";
}

TEST_F(DesignStages, AProjectWithoutStoriesIsRefused) {
  // A project whose file could not be read is left without stories.
  const fs::path bad = dir_ / "bad.prj";
  std::ofstream(bad, std::ios::binary) << "not a project";
  TevProject empty("x");
  ASSERT_FALSE(empty.Load(bad.string(), policy_));
  ASSERT_EQ(empty.StoryCount(), 0);
  TevAnalysisContext context{empty, policy_, progress_, drawings_, TevSS()};
  for (const DriverRun& run : kRuns) {
    if (std::string(run.what) == "slabs") continue;  // it runs on a story
    SCOPED_TRACE(run.what);
    policy_ = TevFixedAnswers();
    EXPECT_EQ(run.run(context, *story_), TevStageResult::Refused);
    EXPECT_EQ(TextIds(), std::vector<int>{TEV_STR_NO_STORIES});
    EXPECT_EQ(empty.analysisFlags, (std::array<uint8_t, 3>{0, 0, 0}));
  }
}

}  // namespace design_stages_test
