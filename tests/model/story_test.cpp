#include "model/story.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "model/project.h"
#include "tests/model/project_test_support.h"

namespace {

class StoryTest : public ProjectTestBase {
 protected:
  // Stories of heights 3.0, 2.8 (the ground story at elevation 0) and 2.5.
  void MakeThreeStories() {
    project_.InsertStory(0)->SetHeight(3.0);
    project_.InsertStory(2)->SetHeight(2.5);
    project_.GetStory(0)->SetName("1. KAT");
    project_.GetStory(2)->SetName("BODRUM");
    project_.UpdateElevations();
  }
  TevStory& At(int index) { return *project_.GetStory(index); }

  TevProject project_{"EV"};
};

TEST_F(StoryTest, NewStoryHasTheDefaults) {
  TevStory story("KAT", &project_);
  EXPECT_EQ(story.Height(), 2.8);
  EXPECT_EQ(story.Elevation(), 0.0);
  for (int i = 0; i < TEV_STORY_PARAMETERS; ++i)
    EXPECT_EQ(story.parameters[i], i == TevStoryParameter::kLiveLoadFactor ? 0.3 : 0.0) << i;
  for (double factor : story.factors) EXPECT_EQ(factor, 1.0);
  EXPECT_EQ(story.flag, 1);
  EXPECT_EQ(story.modalX.modeCount, 0);
  EXPECT_FALSE(story.IsOpen());
}

TEST_F(StoryTest, FileNamesFollowTheProjectFile) {
  struct Case {
    const char* projectPath;
    int32_t number;
    const char* expected;
  } cases[] = {
      {"C:\\EV\\PLAN.PRJ", 0, "C:\\EV\\PLAN.000"},
      {"C:\\EV\\PLAN.PRJ", 3, "C:\\EV\\PLAN.003"},
      {"C:\\EV\\PLAN.PRJ", 12, "C:\\EV\\PLAN.012"},
      {"C:\\EV\\PLAN.PRJ", 100, "C:\\EV\\PLAN.100"},
      {"C:\\EV\\PLAN.PRJ", 999, "C:\\EV\\PLAN.999"},
      {"C:\\EV\\PLAN.PRJ", -2, "C:\\EV\\PLAN.N02"},
      // Beyond the three-digit formats the number is written whole.
      {"C:\\EV\\PLAN.PRJ", 1000, "C:\\EV\\PLAN.1000"},
      {"C:\\EV\\PLAN.PRJ", -100, "C:\\EV\\PLAN.N0100"},
      {"C:\\EV\\PLAN.PRJ", INT32_MIN, "C:\\EV\\PLAN.N02147483648"},
      // A dot in a folder name is no extension.
      {"C:\\A.B\\PLAN.PRJ", 0, "C:\\A.B\\PLAN.000"},
      {"/home/ali.veli/plans/ev.prj", 1, "/home/ali.veli/plans/ev.001"},
      {"/home/ali.veli/ev", -1, "/home/ali.veli/ev.N01"},
      // Only the last extension goes.
      {"/home/u/arsiv.tar.prj", 5, "/home/u/arsiv.tar.005"},
      {"/home/u/.prj", 0, "/home/u/.prj.000"},
      // An unnamed project has no story files.
      {"", 0, ""},
  };
  for (const Case& c : cases) {
    project_.SetFilePath(c.projectPath);
    TevStory story("", &project_);
    story.SetNumber(c.number);
    story.MakeFileName();
    EXPECT_EQ(story.FileName(), c.expected) << c.projectPath << " " << c.number;
  }
}

TEST_F(StoryTest, NoTwoStoryNumbersShareAFile) {
  project_.SetFilePath("/ev/plan.prj");
  std::set<std::string> names;
  for (int32_t number = -1500; number <= 1500; ++number) {
    TevStory story("", &project_);
    story.SetNumber(number);
    story.MakeFileName();
    names.insert(story.FileName());
  }
  EXPECT_EQ(names.size(), 3001u);
}

TEST_F(StoryTest, HeightBelowZeroIsRefused) {
  TevStory& story = At(0);
  EXPECT_FALSE(story.SetHeight(-0.01));
  EXPECT_EQ(story.Height(), 2.8);
  EXPECT_TRUE(story.SetHeight(-5e-8)) << "within the tolerance";
  EXPECT_TRUE(story.SetHeight(3.2));
  EXPECT_EQ(story.Height(), 3.2);
}

TEST_F(StoryTest, MovingAFloorKeepsTheTopAndFeedsTheStoryBelow) {
  MakeThreeStories();
  ASSERT_EQ(At(1).Number(), 0);

  EXPECT_FALSE(At(1).SetElevation(3.0)) << "higher than the story is tall";
  EXPECT_EQ(At(1).Height(), 2.8);
  EXPECT_EQ(At(1).Elevation(), 0.0);

  ASSERT_TRUE(At(1).SetElevation(0.5));
  EXPECT_NEAR(At(1).Height(), 2.3, 1e-12);
  EXPECT_NEAR(At(2).Height(), 3.0, 1e-12);
  EXPECT_EQ(At(0).Height(), 3.0);
  EXPECT_NEAR(At(0).Elevation(), 2.8, 1e-12) << "the top stayed";
  EXPECT_NEAR(At(2).Elevation(), -2.5, 1e-12) << "the floor below stayed";
}

TEST_F(StoryTest, LoweringTheLowestFloorOnlyGrowsThatStory) {
  MakeThreeStories();
  ASSERT_TRUE(At(2).SetElevation(-3.5));
  EXPECT_NEAR(At(2).Height(), 3.5, 1e-12);
  EXPECT_EQ(At(1).Height(), 2.8);
  EXPECT_EQ(At(0).Height(), 3.0);
  EXPECT_NEAR(At(2).Elevation(), -3.5, 1e-12);
}

TEST_F(StoryTest, AMoveThatWouldCrushTheStoryBelowChangesNothing) {
  MakeThreeStories();
  // Lowering the top floor by 3 would leave the ground story -0.2 high.
  EXPECT_FALSE(At(0).SetElevation(-0.2));
  EXPECT_EQ(At(0).Height(), 3.0);
  EXPECT_EQ(At(1).Height(), 2.8);
  EXPECT_NEAR(At(0).Elevation(), 2.8, 1e-12);
}

TEST_F(StoryTest, PositionAndHeightAboveTheBase) {
  MakeThreeStories();
  EXPECT_EQ(At(0).NumberFromBottom(), 3);
  EXPECT_EQ(At(2).NumberFromBottom(), 1);
  TevStory loose("", nullptr);
  EXPECT_EQ(loose.NumberFromBottom(), 1);

  SetStructuralBase(-1);  // the basement is the structural base
  EXPECT_NEAR(At(0).HeightAboveBase(true), 5.8, 1e-12);
  EXPECT_NEAR(At(0).HeightAboveBase(false), 8.3, 1e-12);
  SetStructuralBase(-5);  // no story at or below it
  EXPECT_NEAR(At(0).HeightAboveBase(true), 8.3, 1e-12);
}

TEST_F(StoryTest, EarthquakeForcesFollowTheAnalysisMethod) {
  TevStory& story = At(0);
  story.parameters[TevStoryParameter::kQuakeForceX] = 11;
  story.parameters[TevStoryParameter::kQuakeForceY] = 12;
  story.modalX.equivalentStaticForce = 21;
  story.modalX.combinedModalForce = 31;
  story.modalY.equivalentStaticForce = 22;
  story.modalY.combinedModalForce = 32;
  struct Case {
    int method;
    double x, y;
  } cases[] = {{0, 11, 12}, {1, 31, 32}, {2, 21, 22}, {3, 11, 12}};
  for (const Case& c : cases) {
    project_.analysisMethod = c.method;
    EXPECT_EQ(story.EarthquakeForceX(), c.x) << c.method;
    EXPECT_EQ(story.EarthquakeForceY(), c.y) << c.method;
  }
}

TEST_F(StoryTest, BasementsTakeTheLoadOfTheirWeight) {
  project_.InsertStory(1);  // a basement, number -1
  TevStory& ground = At(0);
  TevStory& basement = At(1);
  for (TevStory* story : {&ground, &basement}) {
    story->parameters[TevStoryParameter::kDeadWeight] = 100;
    story->parameters[TevStoryParameter::kLiveLoad] = 50;
    story->parameters[TevStoryParameter::kQuakeForceX] = 7;
    story->parameters[TevStoryParameter::kQuakeForceY] = 8;
    story->modalX.equivalentStaticForce = 17;
  }
  TevByteView materials = TevStructSubView(TevSS(), TevStructSub::kMaterials);
  materials.SetInt(TevMaterials::kSeismicZone, 3);  // Ao 0.2
  materials.SetDouble(TevMaterials::kQuake176, 1.5);
  SetStructuralBase(-1);
  project_.analysisMethod = 0;
  const double basementLoad = 0.2 * 1.5 * (100 + 0.3 * 50) * 2.0 / 3.0;

  EXPECT_EQ(ground.LateralLoadX(), 7);
  EXPECT_EQ(ground.LateralLoadY(), 8);
  EXPECT_NEAR(basement.LateralLoadX(), basementLoad, 1e-12);
  EXPECT_NEAR(basement.LateralLoadY(), basementLoad, 1e-12);
  EXPECT_EQ(basement.SeismicLoadX(), 7) << "method 0 takes the story's own force";

  project_.analysisMethod = 1;
  EXPECT_EQ(ground.SeismicLoadX(), 17);
  EXPECT_NEAR(basement.SeismicLoadX(), basementLoad, 1e-12);
}

TEST_F(StoryTest, WindowTitleShowsTheCeilingInTheFormworkPlan) {
  TevStory& story = *project_.InsertStory(0);  // above the 2.8 m ground story
  story.SetName("1. KAT");
  project_.UpdateElevations();
  ASSERT_NEAR(story.Elevation(), 2.8, 1e-12);
  EXPECT_EQ(story.WindowTitle(), "1. KAT");
  project_.SetFormworkMode();
  EXPECT_EQ(story.WindowTitle(), "1. KAT TAVANI,  5.60 KOTU");
}

TEST_F(StoryTest, OpeningReadsTheStoryFileThroughItsFormat) {
  RecordingWindows windows;
  FakeStoryFiles files;
  project_.SetFilePath(folder_ / "ev.prj");
  TevStory& story = At(0);
  story.MakeFileName();
  folder_.Write("ev.000", "12345");

  ASSERT_TRUE(story.OpenWindow(true, true));
  ASSERT_TRUE(story.IsOpen());
  EXPECT_EQ(files.loaded, std::vector<std::string>{folder_ / "ev.000"});
  EXPECT_EQ(story.Drawing()->NamingCounter(TEV_NAME_COLUMN), 5) << "read from the file";
  EXPECT_TRUE(story.OpenWindow(false, true)) << "already open";
  story.CloseWindow();
  EXPECT_FALSE(story.IsOpen());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"open ZEMİN KAT max shown", "close ZEMİN KAT"}));
}

TEST_F(StoryTest, AStoryFileThatCannotBeReadLeavesTheStoryClosed) {
  RecordingWindows windows;
  project_.SetFilePath(folder_ / "ev.prj");
  TevStory& story = At(0);
  story.MakeFileName();
  folder_.Write("ev.000", "x");
  EXPECT_FALSE(story.OpenWindow(false, true)) << "no format to read it with";
  {
    FakeStoryFiles files;
    files.failLoads = true;
    EXPECT_FALSE(story.OpenWindow(false, true));
  }
  EXPECT_FALSE(story.IsOpen());
  EXPECT_TRUE(windows.calls.empty());
}

TEST_F(StoryTest, AStoryWithoutAFileOpensEmptyWithTheProjectCounters) {
  TevStory& story = At(0);
  ASSERT_TRUE(story.OpenWindow(false, false));
  TevDrawing* drawing = story.Drawing();
  EXPECT_EQ(ListCount(drawing->Entities()), 0);
  EXPECT_EQ(&drawing->Counters(), &project_.Counters());
  AddLine(*drawing, 0, 0, 1, 1);
  EXPECT_EQ(project_.Counters().nextHandle, 2);
  EXPECT_EQ(project_.Counters().nextNodeNumber, 3);
}

TEST_F(StoryTest, CopyCarriesEveryValueAndSharesTheDrawing) {
  TevStory& source = At(0);
  source.SetName("KAT");
  source.SetHeight(3.1);
  source.parameters[20] = 5;
  source.loadCaseValues[2][13] = 6;
  source.codeText = "K1";
  source.flag = 0;
  source.factors[3] = 0.5;
  source.flagBytes[5] = 1;
  source.modalY.Resize(2);
  source.modalY.shape[1] = 0.75;
  ASSERT_TRUE(source.OpenWindow(false, false));

  TevStory copy("", nullptr);
  source.CopyTo(copy);
  EXPECT_EQ(copy.Name(), "KAT");
  EXPECT_EQ(copy.Height(), 3.1);
  EXPECT_EQ(copy.Project(), &project_);
  EXPECT_EQ(copy.parameters[20], 5);
  EXPECT_EQ(copy.loadCaseValues[2][13], 6);
  EXPECT_EQ(copy.codeText, "K1");
  EXPECT_EQ(copy.flag, 0);
  EXPECT_EQ(copy.factors[3], 0.5);
  EXPECT_EQ(copy.flagBytes[5], 1);
  EXPECT_EQ(copy.modalY.shape[1], 0.75);
  EXPECT_EQ(copy.Drawing(), source.Drawing());
}

}  // namespace
