// Story windows made when the user opens a story and dropped with its
// drawing, and the story files read and written with no window: a project
// saved with loaded stories reopens to the same bytes, whether windows
// show them or not; a damaged story file keeps its story unloaded; the
// keyword file writes unloaded stories with no window and shows the
// stories it reads.
#include <gtest/gtest.h>

#include <set>

#include "core/list.h"
#include "model/binary_file.h"
#include "model/drawing.h"
#include "model/gpd_file.h"
#include "model/entity.h"
#include "model/fixed_answers.h"
#include "model/gpd_project_file.h"
#include "model/project.h"
#include "model/story.h"
#include "tests/view/view_test_support.h"
#include "view/story_windows.h"

namespace {

// Listens to every loaded story drawing as the program's shell does.
class ListeningShell final : public TevGraphWindowShell, public TevDrawingListener {
 public:
  void ShowWindow(CTevGraphWindow&, bool) override {}
  void DrawingLoaded(TevDrawing& drawing) override { drawing.AddListener(this); }
  void DrawingDropped(TevDrawing& drawing) override { drawing.RemoveListener(this); }
  void WindowClosing(CTevGraphWindow&) override {}
  void OnDrawingChanged(const TevDrawingChange& change) override {
    if (change.cause == TevChangeCause::Regeneration) regenerated.insert(change.drawing);
  }
  std::set<const TevDrawing*> regenerated;
};

class StoryWindowsTest : public ViewTest {
 protected:
  // A project of two stories, both open, with lines in each.
  void Fill(TevProject& project) {
    project.InsertStory(0)->SetName("1. KAT");
    for (int i = 0; i < project.StoryCount(); ++i) {
      TevStory& story = *project.GetStory(i);
      ASSERT_TRUE(story.LoadDrawing());
      AddLine(*story.Drawing(), i, 0, 10 + i, 5);
      AddLine(*story.Drawing(), 10 + i, 5, 3, 8);
    }
  }

  ListeningShell shell_;  // outlives the windows
  TevStoryWindows windows_;
  TevFixedAnswers policy_;
};

}  // namespace

TEST_F(StoryWindowsTest, AStoryHasAWindowOnlyOnceOpenedUntilItsDrawingGoes) {
  TevProject project("Ev");
  TevStory& ground = *project.GetStory(0);
  ASSERT_TRUE(ground.LoadDrawing());
  EXPECT_EQ(windows_.WindowOf(ground), nullptr) << "loaded with no window";
  TevDrawing* loaded = ground.Drawing();
  ASSERT_TRUE(ground.OpenWindow(false));
  CTevGraphWindow* window = windows_.WindowOf(ground);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->Hidden());
  EXPECT_TRUE(window->Document().IsStory());
  EXPECT_EQ(window->Title(), ground.Name());
  EXPECT_EQ(&window->Drawing(), loaded) << "the loaded drawing, not a second copy";
  EXPECT_EQ(window->Viewport().Transform().ZoomStack()[0].x1, -4) << "a new story's limits";
  EXPECT_EQ(window->Viewport().Transform().ZoomStack()[0].y2, 21);
  ground.DropDrawing();
  EXPECT_EQ(windows_.Count(), 0);
}

TEST_F(StoryWindowsTest, AProjectSavedWithOpenStoriesReopensByteIdentical) {
  std::string path = folder_ / "ev.prj";
  std::vector<std::string> files;
  std::vector<std::string> first;
  {
    TevProject project("Ev");
    Fill(project);
    ASSERT_TRUE(project.Save(path, true, policy_));
    for (int i = 0; i < project.StoryCount(); ++i) files.push_back(project.GetStory(i)->FileName());
  }
  first.push_back(TevTempFolder::Read(path));
  for (const std::string& file : files) first.push_back(TevTempFolder::Read(file));
  ASSERT_EQ(first.size(), 3u);
  EXPECT_FALSE(first[1].empty());

  // The aids the file keeps go back with the drawing, window or none.
  TevProject reopened("");
  ASSERT_TRUE(reopened.Load(path, policy_));
  for (int i = 0; i < reopened.StoryCount(); ++i) {
    TevStory& story = *reopened.GetStory(i);
    ASSERT_TRUE(story.LoadDrawing()) << story.FileName();
    EXPECT_EQ(ListCount(story.Drawing()->Entities()), 2);
  }
  ASSERT_TRUE(reopened.GetStory(0)->OpenWindow(false));
  ASSERT_TRUE(reopened.Save(path, true, policy_));
  EXPECT_EQ(TevTempFolder::Read(path), first[0]);
  for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(TevTempFolder::Read(files[i]), first[i + 1]) << files[i];
}

TEST_F(StoryWindowsTest, ADamagedStoryFileKeepsTheStoryClosed) {
  std::string path = folder_ / "ev.prj";
  std::string storyFile;
  {
    TevProject project("Ev");
    Fill(project);
    ASSERT_TRUE(project.Save(path, true, policy_));
    storyFile = project.GetStory(1)->FileName();
  }
  std::string bytes = TevTempFolder::Read(storyFile);
  folder_.Write(std::filesystem::path(storyFile).filename().string(), bytes.substr(0, bytes.size() - 9));
  TevProject reopened("");
  ASSERT_TRUE(reopened.Load(path, policy_));
  ui_.ExpectBox(TEV_IDOK);
  EXPECT_FALSE(reopened.GetStory(1)->LoadDrawing());
  EXPECT_FALSE(reopened.GetStory(1)->HasDrawing());
  EXPECT_EQ(windows_.Count(), 0) << "no window left behind";
  EXPECT_TRUE(reopened.GetStory(0)->LoadDrawing()) << "the other story opens";
}

TEST_F(StoryWindowsTest, AProjectInTheKeywordFileGoesBackWithItsStoriesShown) {
  std::string prj = folder_ / "ev.prj";
  auto write = [](TevProject& project, const std::string& path) {
    GPD_FILE out(path, GPD_FILE_WRITE);
    bool ok = project.WriteGpd(out);
    return out.Close() && ok;
  };
  std::string first = folder_ / "first.gpd", second = folder_ / "second.gpd";
  {
    TevProject project("Ev");
    Fill(project);
    project.GetStory(0)->Drawing()->SetNamingCounter(4, 17);
    // One story unloaded with its drawing in its story file: the write
    // loads it with no window and drops it again.
    ASSERT_TRUE(project.Save(prj, true, policy_));
    ASSERT_TRUE(project.GetStory(0)->OpenWindow(false));
    project.GetStory(1)->DropDrawing();
    ASSERT_EQ(windows_.Count(), 1);
    ASSERT_TRUE(write(project, first));
    EXPECT_EQ(windows_.Count(), 1);
    EXPECT_FALSE(project.GetStory(1)->HasDrawing());
  }
  ASSERT_EQ(windows_.Count(), 0);

  TevProject read("");
  GPD_FILE in(first, GPD_FILE_READ);
  ASSERT_TRUE(read.ReadGpd(in));
  ASSERT_EQ(read.StoryCount(), 2);
  for (int i = 0; i < read.StoryCount(); ++i) {
    TevStory& story = *read.GetStory(i);
    CTevGraphWindow* window = windows_.WindowOf(story);
    ASSERT_NE(window, nullptr) << story.Name();
    EXPECT_EQ(&window->Drawing(), story.Drawing());
    EXPECT_EQ(window->Document().Story(), &story) << "the window follows the story into the project";
    EXPECT_EQ(ListCount(window->Drawing().Entities()), 2) << story.Name();
    EXPECT_EQ(window->Viewport().Transform().ZoomStack()[0].x1, -4) << "the file holds no limits: a new story's";
    EXPECT_EQ(window->Viewport().Transform().ZoomStack()[0].y2, 21);
  }
  EXPECT_EQ(read.GetStory(0)->Drawing()->NamingCounter(4), 17);
  ASSERT_TRUE(write(read, second));
  EXPECT_EQ(TevTempFolder::Read(second), TevTempFolder::Read(first));
}

// Every story read from a keyword file is regenerated in its window: its
// entities measured, the frame told.
TEST_F(StoryWindowsTest, AKeywordFileReadRegeneratesEveryStory) {
  std::string path = folder_ / "ev.gpd";
  {
    TevProject project("Ev");
    Fill(project);
    ASSERT_TRUE(TevSaveGpdFile(project, path, policy_));
  }
  windows_.SetShell(&shell_);
  TevProject read("");
  ASSERT_TRUE(TevLoadGpdFile(path, read, policy_));
  ASSERT_EQ(read.StoryCount(), 2);
  EXPECT_EQ(shell_.regenerated.size(), 2u);
  for (int i = 0; i < read.StoryCount(); ++i) {
    TevDrawing* drawing = read.GetStory(i)->Drawing();
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(windows_.WindowOf(*read.GetStory(i)), nullptr);
    auto* line = static_cast<TEV_ENTITY*>(drawing->Entities()->head->item);
    EXPECT_DOUBLE_EQ(line->box.x2 - line->box.x1, 10) << "story " << i;
  }
}
