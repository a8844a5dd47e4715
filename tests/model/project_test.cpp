/*
 * Holds a project's story array to its rules: how story numbers, base index and elevations follow
 * from an insertion or a removal, what a copy takes over and what it shares with its source, and
 * how a change of working mode reaches the stories and their windows. The array runs from the top
 * story at index 0 down to the lowest. Each test builds its own projects and compares their state
 * after the calls. The base fixture puts the program-wide settings back after a test, so a test
 * may change the structural base.
 */
#include "model/project.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/entity.h"
#include "model/story.h"
#include "tests/model/project_test_support.h"

namespace {

class ProjectTest : public ProjectTestBase {
 protected:
  // Walks the array from index 0, so the numbers come out from top to bottom and fall by one at
  // each step.
  std::vector<int32_t> Numbers(const TevProject& project) const {
    std::vector<int32_t> numbers;
    for (int i = 0; i < project.StoryCount(); ++i) numbers.push_back(project.GetStory(i)->Number());
    return numbers;
  }
  std::vector<std::string> Names(const TevProject& project) const {
    std::vector<std::string> names;
    for (int i = 0; i < project.StoryCount(); ++i) names.push_back(project.GetStory(i)->Name());
    return names;
  }
};

TEST_F(ProjectTest, NewProjectHasItsGroundStory) {
  TevProject project("EV");
  EXPECT_EQ(project.Name(), "EV");
  ASSERT_EQ(project.StoryCount(), 1);
  const TevStory* ground = project.GetStory(0);
  EXPECT_EQ(ground->Name(), "ZEMİN KAT");
  EXPECT_EQ(ground->Number(), 0);
  EXPECT_EQ(ground->Elevation(), 0.0);
  EXPECT_EQ(ground->Height(), 2.8);
  EXPECT_EQ(ground->Project(), &project);
  EXPECT_EQ(project.BaseStoryIndex(), 0);
  EXPECT_EQ(project.WorkingMode(), TEV_MODE_ARCHITECTURAL);
  EXPECT_EQ(project.Counters().nextHandle, 1);
  EXPECT_EQ(project.Counters().nextNodeNumber, 1);
  EXPECT_EQ(project.totalStories, 1);
  EXPECT_EQ(project.storiesAboveGround, 1);
  EXPECT_EQ(project.analysisMethod, 1);
  // The outer parentheses keep the comma between the braces from splitting the macro's arguments.
  EXPECT_EQ(project.designSettings, (std::array<int32_t, 2>{1, 1}));
  EXPECT_TRUE(project.sections.empty());
  EXPECT_TRUE(project.FilePath().empty());
  EXPECT_FALSE(project.Modified());
}

TEST_F(ProjectTest, InsertingAndRemovingKeepTheNumbersInStep) {
  struct Step {
    bool insert;
    int index;
    std::vector<int32_t> numbers;
    int base;
  };
  // The rows share one project, so each starts from the numbers the row before it left. A story's
  // number is the base index minus its own index: with base 2 the indices 0 to 3 carry 2, 1, 0,
  // -1. An insertion at or above the ground story's index moves the base up by one; one below it
  // leaves the base alone.
  const Step steps[] = {
      {true, 0, {1, 0}, 1},           // above the ground story
      {true, 2, {1, 0, -1}, 1},       // after the last: a basement
      {true, 1, {2, 1, 0, -1}, 2},    // at the ground story's place: it moves down
      {false, 0, {1, 0, -1}, 1},      // the top story
      {false, 2, {1, 0}, 1},          // the basement
      {true, 99, {1, 0, -1}, 1},      // an index past the end appends
      {true, -5, {2, 1, 0, -1}, 2},   // a negative index puts it on top
  };
  TevProject project("EV");
  for (const Step& step : steps) {
    if (step.insert) {
      TevStory* story = project.InsertStory(step.index);
      // A null result ends the test here, before the pointer is used.
      ASSERT_NE(story, nullptr);
      EXPECT_EQ(story->Height(), 2.8);
      EXPECT_EQ(story->Project(), &project);
    } else {
      ASSERT_TRUE(project.RemoveStoryAt(step.index));
    }
    EXPECT_EQ(Numbers(project), step.numbers) << step.insert << " " << step.index;
    EXPECT_EQ(project.BaseStoryIndex(), step.base);
  }
  EXPECT_TRUE(project.Modified());
}

TEST_F(ProjectTest, RemovingKeepsTheGroundStoryInsideTheArray) {
  TevProject project("EV");
  project.InsertStory(0);
  ASSERT_EQ(project.BaseStoryIndex(), 1);
  // The ground story is the lowest: the story above it becomes the ground.
  ASSERT_TRUE(project.RemoveStoryAt(1));
  // The base was 1 and one story is left, at index 0. Left at 1 the base would point past the
  // array, so it drops to 0 and the remaining story is renumbered from 1 to 0.
  EXPECT_EQ(project.BaseStoryIndex(), 0);
  EXPECT_EQ(Numbers(project), std::vector<int32_t>{0});

  // With one story left a removal is refused for the valid index 0 as well as for the indices just
  // outside the array on either side.
  EXPECT_FALSE(project.RemoveStoryAt(0)) << "the only story";
  EXPECT_FALSE(project.RemoveStoryAt(-1));
  EXPECT_FALSE(project.RemoveStoryAt(1));
  EXPECT_EQ(project.StoryCount(), 1);
}

TEST_F(ProjectTest, AGivenStoryJoinsTheProject) {
  TevProject project("EV"), other("BAŞKA");
  // The story starts out belonging to another project, so the check below shows that inserting it
  // sets its owner anew.
  auto story = std::make_unique<TevStory>("ÇATI", &other);
  story->SetHeight(4.0);
  TevStory* inserted = project.InsertStory(0, std::move(story));
  EXPECT_EQ(inserted->Project(), &project);
  // The 4.0 set before the insertion does not survive it. A caller who wants another height sets
  // it on the inserted story.
  EXPECT_EQ(inserted->Height(), 2.8);
  EXPECT_EQ(project.GetStory(0), inserted);
}

TEST_F(ProjectTest, ElevationsStackFromTheGroundStory) {
  TevProject project("EV");
  project.InsertStory(0)->SetHeight(3.0);
  project.InsertStory(2)->SetHeight(2.5);
  project.UpdateElevations();
  // A story's elevation is the sum of the heights between it and the ground floor, its own not
  // counted going up: the upper story stands at the ground story's 2.8, not at its own 3.0. A
  // basement lies lower by its own height, here 2.5. The total is 3.0 + 2.8 + 2.5 = 8.3.
  EXPECT_NEAR(project.GetStory(0)->Elevation(), 2.8, 1e-12);
  EXPECT_EQ(project.GetStory(1)->Elevation(), 0.0);
  EXPECT_NEAR(project.GetStory(2)->Elevation(), -2.5, 1e-12);
  EXPECT_NEAR(project.TotalHeight(), 8.3, 1e-12);

  // Counting from the bottom starts at 1, so of three stories number 1 is index 2 and number 3 is
  // index 0. Numbers outside 1 to 3 give null.
  EXPECT_EQ(project.GetStoryFromBottom(1), project.GetStory(2));
  EXPECT_EQ(project.GetStoryFromBottom(3), project.GetStory(0));
  EXPECT_EQ(project.GetStoryFromBottom(0), nullptr);
  EXPECT_EQ(project.GetStoryFromBottom(4), nullptr);
  EXPECT_EQ(project.GetStory(3), nullptr);
  EXPECT_EQ(project.GetStory(-1), nullptr);
}

TEST_F(ProjectTest, StructuralBaseIsTheFirstStoryAtOrBelowItsNumber) {
  TevProject project("EV");
  project.InsertStory(0);
  project.InsertStory(2);
  project.InsertStory(3);  // numbers 1, 0, -1, -2
  // The search goes from the top down. For -1 it passes 1 and 0 and stops at index 2; for 5 the
  // top story already qualifies; for -3 even the lowest story, -2, is too high and the result is
  // null.
  SetStructuralBase(-1);
  EXPECT_EQ(project.FindStoryAtOrBelow(TevSS()), project.GetStory(2));
  SetStructuralBase(5);
  EXPECT_EQ(project.FindStoryAtOrBelow(TevSS()), project.GetStory(0));
  SetStructuralBase(-3);
  EXPECT_EQ(project.FindStoryAtOrBelow(TevSS()), nullptr);
}

TEST_F(ProjectTest, CopyHasExactlyTheSourceStories) {
  TevProject source("EV");
  source.InsertStory(0)->SetName("1. KAT");
  source.InsertStory(2)->SetName("BODRUM");
  source.SetInfo(TEV_INFO_PROVINCE, "İzmir");
  source.constructionArea = 120;
  source.totalStories = 3;
  source.sections.emplace_back();
  source.sections[0].points = {{1, 2}, {3, 4}};
  source.modalX.Resize(2);
  source.analysisMethod = 2;
  source.analysisFlags = {1, 0, 1};
  source.SetFilePath("/ev/ev.prj");

  TevProject target("ESKİ");
  // The target holds more stories than the source, so a copy that only overwrote stories in place
  // would leave one over.
  target.InsertStory(0);
  target.InsertStory(0);
  target.InsertStory(0);  // four stories of its own
  source.CopyTo(target);
  EXPECT_EQ(Names(target), Names(source));
  EXPECT_EQ(Numbers(target), (std::vector<int32_t>{1, 0, -1}));
  EXPECT_EQ(target.BaseStoryIndex(), 1);
  for (int i = 0; i < target.StoryCount(); ++i) {
    EXPECT_EQ(target.GetStory(i)->Project(), &target);
    EXPECT_NE(target.GetStory(i), source.GetStory(i));
  }
  EXPECT_EQ(target.Name(), "EV");
  EXPECT_EQ(target.FilePath(), "/ev/ev.prj");
  EXPECT_EQ(target.Info(TEV_INFO_PROVINCE), "İzmir");
  EXPECT_EQ(target.constructionArea, 120);
  EXPECT_EQ(target.totalStories, 3);
  EXPECT_EQ(target.sections, source.sections);
  EXPECT_EQ(target.modalX.modeCount, 2);
  EXPECT_EQ(target.analysisMethod, 2);
  EXPECT_EQ(target.analysisFlags, source.analysisFlags);

  std::unique_ptr<TevProject> fresh = source.Copy();
  EXPECT_EQ(fresh->StoryCount(), 3) << "no extra story of the new project";
  source.sections[0].points[0].x = 9;
  EXPECT_EQ(fresh->sections[0].points[0].x, 1) << "sections are copied, not shared";
}

TEST_F(ProjectTest, CopiesCountOnTogetherSoHandlesStayUnique) {
  TevProject source("EV");
  ASSERT_TRUE(source.GetStory(0)->LoadDrawing());
  AddLine(*source.GetStory(0)->Drawing(), 0, 0, 1, 0);
  std::unique_ptr<TevProject> copy = source.Copy();
  // The copied story is a new object, but the drawing behind it is the same one.
  EXPECT_EQ(copy->GetStory(0)->Drawing(), source.GetStory(0)->Drawing());
  // The story settings put the copy in place: the old project goes.
  std::unique_ptr<TevProject> replacement = copy->Copy();
  // The drawing has to outlive this project and go on numbering with counters that still exist.
  copy.reset();
  TevDrawing* drawing = replacement->GetStory(0)->Drawing();
  TEV_LINE_ENTITY* second = AddLine(*drawing, 0, 1, 1, 1);
  // The first line took handle 1 in the source, so counting on gives 2 here; starting afresh would
  // hand out 1 twice.
  EXPECT_EQ(second->handle, 2);
  EXPECT_EQ(replacement->Counters().nextHandle, 3);
  EXPECT_EQ(replacement->FindEntityByHandle(2), second);
  EXPECT_EQ(replacement->FindEntityByHandle(7), nullptr);
}

TEST_F(ProjectTest, ModeSwitchGoesThroughTheOpenWindows) {
  // Declared before the project, so it is still installed while the project is destroyed.
  RecordingWindows windows;
  TevProject project("EV");
  project.InsertStory(1)->SetName("BODRUM");
  ASSERT_TRUE(project.GetStory(1)->OpenWindow(false));
  // Drops what opening the window recorded, leaving only the calls of the mode switch.
  windows.calls.clear();

  project.SetArchitecturalMode();
  EXPECT_TRUE(windows.calls.empty()) << "already in the architectural plan";
  project.SetFormworkMode();
  EXPECT_EQ(project.WorkingMode(), TEV_MODE_FORMWORK);
  EXPECT_EQ(project.GetStory(1)->Drawing()->WorkingMode(), TEV_MODE_FORMWORK);
  // Only the story with an open window is asked to enter the mode; the ground story does not
  // appear. The general notice follows once the windows have switched.
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"enter BODRUM 1 from 0", "mode 1"}));

  windows.calls.clear();
  project.ToggleWorkingMode();
  EXPECT_EQ(project.WorkingMode(), TEV_MODE_ARCHITECTURAL);
  // The way back to the architectural plan also regenerates the open story, after the mode notice.
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"enter BODRUM 0 from 1", "mode 0", "regenerate BODRUM"}));
}

TEST_F(ProjectTest, ModeSwitchWorksWithoutWindows) {
  TevProject project("EV");
  // The test installs no windows object, so the mode must reach the open story's drawing without
  // one.
  ASSERT_TRUE(project.GetStory(0)->OpenWindow(false));
  project.ToggleWorkingMode();
  EXPECT_EQ(project.WorkingMode(), TEV_MODE_FORMWORK);
  EXPECT_EQ(project.GetStory(0)->Drawing()->WorkingMode(), TEV_MODE_FORMWORK);
  project.ToggleWorkingMode();
  EXPECT_EQ(project.WorkingMode(), TEV_MODE_ARCHITECTURAL);
}

}  // namespace
