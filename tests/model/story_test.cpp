#include "model/story.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/project.h"
#include "model/undo_list.h"
#include "tests/model/project_test_support.h"

namespace {

// The project starts with a single story, number 0, 2.8 high. It is at index 0 until a test
// inserts another one above it.
class StoryTest : public ProjectTestBase {
 protected:
  // Stories of heights 3.0, 2.8 (the ground story at elevation 0) and 2.5.
  void MakeThreeStories() {
    // Inserting at 0 moves the ground story to index 1, so the next insertion at 2 adds the
    // basement at the bottom.
    project_.InsertStory(0)->SetHeight(3.0);
    project_.InsertStory(2)->SetHeight(2.5);
    project_.GetStory(0)->SetName("1. KAT");
    project_.GetStory(2)->SetName("BODRUM");
    // The floors now lie at 2.8, 0 and -2.5 from the top story down. The tests that move floors
    // start from these values.
    project_.UpdateElevations();
  }
  // Indexes run from the top story down, unlike story numbers, which grow upwards.
  TevStory& At(int index) { return *project_.GetStory(index); }
  // The ground story, with a story file of these bytes beside the project.
  TevStory& GroundWithStoryFile(const std::string& bytes) {
    // The path must be set before the name is made, since the name is derived from it: ev.prj and
    // number 0 give ev.000, the file written below.
    project_.SetFilePath(folder_ / "ev.prj");
    TevStory& story = At(0);
    story.MakeFileName();
    folder_.Write("ev.000", bytes);
    return story;
  }

  TevProject project_{"EV"};
};

TEST_F(StoryTest, NewStoryHasTheDefaults) {
  // This story knows its project but is not inserted in it, so nothing has changed its initial
  // values.
  TevStory story("KAT", &project_);
  EXPECT_EQ(story.Height(), 2.8);
  EXPECT_EQ(story.Elevation(), 0.0);
  for (int i = 0; i < TEV_STORY_PARAMETERS; ++i)
    EXPECT_EQ(story.parameters[i], i == TevStoryParameter::kLiveLoadFactor ? 0.3 : 0.0) << i;
  for (double factor : story.factors) EXPECT_EQ(factor, 1.0);
  EXPECT_EQ(story.flag, 1);
  EXPECT_EQ(story.modalX.modeCount, 0);
  EXPECT_FALSE(story.HasDrawing());
}

TEST_F(StoryTest, FileNamesFollowTheProjectFile) {
  // Numbers from 0 up fill three digits and negative ones take N and two digits. Below -99 a zero
  // follows the N before the whole number, so -100 gives N0100. INT32_MIN has no positive
  // counterpart in 32 bits, so its digits need a wider type. In a file called just .prj the
  // leading dot starts the name and is no extension.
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

// The range holds 1500 numbers on each side of zero and zero itself, 3001 in all. A set drops
// duplicates, so one shared name would lower its size.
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

// A refused height leaves the old one in place. The tolerance lets rounding noise just below zero
// through, such as -5e-8, while -0.01 is a real negative height.
TEST_F(StoryTest, HeightBelowZeroIsRefused) {
  TevStory& story = At(0);
  EXPECT_FALSE(story.SetHeight(-0.01));
  EXPECT_EQ(story.Height(), 2.8);
  EXPECT_TRUE(story.SetHeight(-5e-8)) << "within the tolerance";
  EXPECT_TRUE(story.SetHeight(3.2));
  EXPECT_EQ(story.Height(), 3.2);
}

// The floor rises by 0.5 under a fixed top, so the story shrinks from 2.8 to 2.3 and the one below
// grows from 2.5 to 3.0. A floor at 3.0 would lie above the top at 2.8, so that move is refused
// and nothing changes.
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

// There is no story below to take up the difference: the floor drops by 1.0 from -2.5 and the
// height grows from 2.5 to 3.5.
TEST_F(StoryTest, LoweringTheLowestFloorOnlyGrowsThatStory) {
  MakeThreeStories();
  ASSERT_TRUE(At(2).SetElevation(-3.5));
  EXPECT_NEAR(At(2).Height(), 3.5, 1e-12);
  EXPECT_EQ(At(1).Height(), 2.8);
  EXPECT_EQ(At(0).Height(), 3.0);
  EXPECT_NEAR(At(2).Elevation(), -3.5, 1e-12);
}

// The moved story itself would stay valid at a height of 6.0. The refusal comes from its
// neighbour, so both must be checked before either is written.
TEST_F(StoryTest, AMoveThatWouldCrushTheStoryBelowChangesNothing) {
  MakeThreeStories();
  // Lowering the top floor by 3 would leave the ground story -0.2 high.
  EXPECT_FALSE(At(0).SetElevation(-0.2));
  EXPECT_EQ(At(0).Height(), 3.0);
  EXPECT_EQ(At(1).Height(), 2.8);
  EXPECT_NEAR(At(0).Elevation(), 2.8, 1e-12);
}

// Positions count from 1 at the lowest story, and a story without a project counts as the lowest.
TEST_F(StoryTest, PositionAndHeightAboveTheBase) {
  MakeThreeStories();
  EXPECT_EQ(At(0).NumberFromBottom(), 3);
  EXPECT_EQ(At(2).NumberFromBottom(), 1);
  TevStory loose("", nullptr);
  EXPECT_EQ(loose.NumberFromBottom(), 1);

  SetStructuralBase(-1);  // the basement is the structural base
  // Measured to the top of the story: 2.8 for the ground story plus 3.0 for this one. The
  // basement's own 2.5 lies below and is left out.
  EXPECT_NEAR(At(0).HeightAboveBase(TevSS()), 5.8, 1e-12);
  EXPECT_NEAR(At(0).HeightAboveLowest(), 8.3, 1e-12);
  // With no story to serve as the base, the height falls back to the full stack, 2.5 + 2.8 + 3.0 =
  // 8.3.
  SetStructuralBase(-5);  // no story at or below it
  EXPECT_NEAR(At(0).HeightAboveBase(TevSS()), 8.3, 1e-12);
}

// Each source holds a different number, so a wrong choice shows at once. Method 1 takes the
// combined modal force and method 2 the equivalent static one. Methods 0 and 3 take the story's
// own parameters.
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
  // The basement has number -1, so this puts it at the base and the ground story above it.
  SetStructuralBase(-1);
  project_.analysisMethod = 0;
  // The weight is 100 + 0.3 * 50 = 115, where 0.3 is the default live load factor. The load is
  // then 0.2 * 1.5 * 115 * 2 / 3 = 23.
  const double basementLoad = 0.2 * 1.5 * (100 + 0.3 * 50) * 2.0 / 3.0;

  EXPECT_EQ(ground.LateralLoadX(TevSS()), 7);
  EXPECT_EQ(ground.LateralLoadY(TevSS()), 8);
  EXPECT_NEAR(basement.LateralLoadX(TevSS()), basementLoad, 1e-12);
  EXPECT_NEAR(basement.LateralLoadY(TevSS()), basementLoad, 1e-12);
  EXPECT_EQ(basement.SeismicLoadX(TevSS()), 7) << "method 0 takes the story's own force";

  project_.analysisMethod = 1;
  // Under method 1 the seismic load is the equivalent static force, 17, whereas EarthquakeForceX
  // takes the combined modal force for the same method.
  EXPECT_EQ(ground.SeismicLoadX(TevSS()), 17);
  EXPECT_NEAR(basement.SeismicLoadX(TevSS()), basementLoad, 1e-12);
}

TEST_F(StoryTest, WindowTitleShowsTheCeilingInTheFormworkPlan) {
  TevStory& story = *project_.InsertStory(0);  // above the 2.8 m ground story
  story.SetName("1. KAT");
  project_.UpdateElevations();
  ASSERT_NEAR(story.Elevation(), 2.8, 1e-12);
  EXPECT_EQ(story.WindowTitle(), "1. KAT");
  project_.SetFormworkMode();
  // The ceiling is the floor's elevation plus the story's height, 2.8 + 2.8 = 5.60.
  EXPECT_EQ(story.WindowTitle(), "1. KAT TAVANI,  5.60 KOTU");
}

TEST_F(StoryTest, OpeningReadsTheStoryFileThroughItsFormat) {
  RecordingWindows windows;
  FakeStoryFiles files;
  TevStory& story = GroundWithStoryFile("12345");

  ASSERT_TRUE(story.OpenWindow(true));
  ASSERT_TRUE(story.HasDrawing());
  EXPECT_EQ(files.loaded, std::vector<std::string>{folder_ / "ev.000"});
  // The file of five bytes gives a counter of 5, so the value shows that the drawing came from the
  // file and not from the project's defaults.
  EXPECT_EQ(story.Drawing()->NamingCounter(TEV_NAME_COLUMN), 5) << "read from the file";
  EXPECT_TRUE(story.OpenWindow(false)) << "already open: shown again";
  EXPECT_EQ(files.loaded.size(), 1u) << "and not read again";
  story.DropDrawing();
  EXPECT_FALSE(story.HasDrawing());
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"open ZEMİN KAT max", "open ZEMİN KAT", "close ZEMİN KAT"}));
}

TEST_F(StoryTest, AStoryFileThatCannotBeReadLeavesTheStoryClosed) {
  RecordingWindows windows;
  TevStory& story = GroundWithStoryFile("x");
  EXPECT_FALSE(story.OpenWindow(false)) << "no format to read it with";
  {
    // The format exists only within this block. The first attempt fails for want of a format and
    // this one because the format reports a failure. Neither reaches the windows, so the load has
    // to succeed before a window is asked for.
    FakeStoryFiles files;
    files.failLoads = true;
    EXPECT_FALSE(story.OpenWindow(false));
  }
  EXPECT_FALSE(story.HasDrawing());
  EXPECT_TRUE(windows.calls.empty());
}

// The story loads its drawing itself: the windows hear of it only when the
// user opens the story, and then show the drawing already loaded.
TEST_F(StoryTest, LoadingMakesNoWindowAndOpeningShowsTheLoadedDrawing) {
  RecordingWindows windows;
  FakeStoryFiles files;
  TevStory& story = GroundWithStoryFile("123");

  ASSERT_TRUE(story.LoadDrawing());
  EXPECT_TRUE(windows.calls.empty()) << "no window for a load";
  TevDrawing* loaded = story.Drawing();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Story(), &story);
  EXPECT_TRUE(loaded->HasAids());
  EXPECT_EQ(loaded->NamingCounter(TEV_NAME_COLUMN), 3);
  ASSERT_TRUE(story.LoadDrawing());
  EXPECT_EQ(files.loaded.size(), 1u) << "a loaded drawing is not read again";

  ASSERT_TRUE(story.OpenWindow(false));
  EXPECT_EQ(story.Drawing(), loaded) << "the window shows the loaded drawing, not a second copy";
  EXPECT_EQ(files.loaded.size(), 1u);
  story.DropDrawing();
  EXPECT_FALSE(story.HasDrawing());
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"open ZEMİN KAT", "close ZEMİN KAT"}));
}

// A new story's drawing starts where its first window started it: at the
// new story's limits.
TEST_F(StoryTest, ANewStorysDrawingStartsAtTheNewStoryLimits) {
  // No story file exists here, so the limits come from the defaults for a new story and not from a
  // file.
  ASSERT_TRUE(At(0).LoadDrawing());
  const DxfHeader& header = *At(0).Drawing()->Document()->header;
  EXPECT_EQ(header.limitsMin.x, -4);
  EXPECT_EQ(header.limitsMin.y, -5);
  EXPECT_EQ(header.limitsMax.x, 26);
  EXPECT_EQ(header.limitsMax.y, 21);
}

// Loans: the first loads an unloaded drawing, the last return drops it
// again unless it was written into or the user opened the story meanwhile.
TEST_F(StoryTest, TheLastReturnOfALoanDropsOnlyAnUntouchedLoadedDrawing) {
  struct Case {
    const char* name;
    bool written;
    bool opened;
    bool kept;
  };
  // The three cases differ only in what happens while the drawing is lent, and either a write or
  // an opening is enough to keep it.
  for (const Case& c : {Case{"untouched", false, false, false}, Case{"written", true, false, true},
                        Case{"opened by the user", false, true, true}}) {
    SCOPED_TRACE(c.name);
    RecordingWindows windows;
    TevStory& story = At(0);
    ASSERT_FALSE(story.HasDrawing());
    ASSERT_TRUE(story.BorrowDrawing());
    ASSERT_TRUE(story.BorrowDrawing()) << "a second loan of the same drawing";
    TevDrawing* lent = story.Drawing();
    ASSERT_NE(lent, nullptr);
    // Noting results in the undo list marks the drawing as written, so dropping it would lose
    // work.
    if (c.written) lent->UndoList().NoteResults();
    if (c.opened) {
      ASSERT_TRUE(story.OpenWindow(false));
    }
    story.ReturnDrawing();
    EXPECT_EQ(story.Drawing(), lent) << "still lent once";
    story.ReturnDrawing();
    EXPECT_EQ(story.HasDrawing(), c.kept);
    story.ReturnDrawing();  // a return too many changes nothing
    EXPECT_EQ(story.HasDrawing(), c.kept);
    EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "open ZEMİN KAT"), c.opened ? 1 : 0)
        << "a window only for the user";
    // The kept cases leave a drawing behind. It must go before the next round, which starts by
    // requiring a story without one.
    story.DropDrawing();
  }
}

// The drawing was there before the loan, so the loan did not load it and its return must not drop
// it.
TEST_F(StoryTest, ALoanOfALoadedDrawingLeavesItLoaded) {
  TevStory& story = At(0);
  ASSERT_TRUE(story.LoadDrawing());
  TevDrawing* loaded = story.Drawing();
  ASSERT_TRUE(story.BorrowDrawing());
  story.ReturnDrawing();
  EXPECT_EQ(story.Drawing(), loaded);
}

TEST_F(StoryTest, ADrawingDroppedDuringALoanIsLoadedAfreshByTheNextLoan) {
  TevStory& story = At(0);
  ASSERT_TRUE(story.BorrowDrawing());
  story.DropDrawing();
  // If the count outlived the drop, the next loan would be the second one and its single return
  // would leave the drawing loaded.
  story.ReturnDrawing();  // the loan ended with the drop
  ASSERT_TRUE(story.BorrowDrawing());
  ASSERT_TRUE(story.HasDrawing());
  story.ReturnDrawing();
  EXPECT_FALSE(story.HasDrawing()) << "a new count, dropped with its last return";
}

TEST_F(StoryTest, AStoryWithoutAFileOpensEmptyWithTheProjectCounters) {
  TevStory& story = At(0);
  ASSERT_TRUE(story.LoadDrawing());
  TevDrawing* drawing = story.Drawing();
  EXPECT_EQ(ListCount(drawing->Entities()), 0);
  EXPECT_EQ(&drawing->Counters(), &project_.Counters());
  AddLine(*drawing, 0, 0, 1, 1);
  // The line takes one handle and a node number for each of its two ends. The counts appear in the
  // project because the drawing uses the project's counters and not a copy.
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
  // The mode shape must be sized before an element of it is written.
  source.modalY.Resize(2);
  source.modalY.shape[1] = 0.75;
  ASSERT_TRUE(source.LoadDrawing());

  // The copy starts without a project, so the one found below can only have come from CopyTo.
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
  EXPECT_EQ(copy.Drawing()->Story(), &source) << "the drawing still names the story that loaded it";
}

// A drawing shared with a copy outlives the story that loaded it, and no
// longer names it.
TEST_F(StoryTest, ADrawingOutlivingItsStoryNamesNone) {
  // Held by pointer so that it can be destroyed while the copy still holds the drawing.
  auto source = std::make_unique<TevStory>("KAT", &project_);
  ASSERT_TRUE(source->LoadDrawing());
  TevStory copy("", nullptr);
  source->CopyTo(copy);
  source.reset();
  ASSERT_NE(copy.Drawing(), nullptr);
  // The drawing's link to its story has to be cleared when that story dies, or it would point at
  // freed memory.
  EXPECT_EQ(copy.Drawing()->Story(), nullptr);
}

}  // namespace
