// Story windows in the frame: shown as children with the frame's drawing
// state, their commands, and the question before a modified drawing
// closes, whose answers save, drop or keep it.
#include "shell/graph_child.h"

#include <gtest/gtest.h>

#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/story_window_shell.h"
#include "tests/shell/shell_fixture.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

class GraphChildTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    frame_ = app_->MainFrame();
    project_ = std::make_unique<TevProject>("Ev");
  }
  void TearDown() override {
    project_.reset();
    ShellTest::TearDown();
  }
  TevStoryWindows& Windows() { return *app_->StoryWindows(); }
  CTevStoryWindowShell& Shell() { return *app_->WindowShell(); }

  // The ground story opened and shown; its window.
  CTevGraphWindow& OpenGround() {
    TevStory& story = *project_->GetStory(0);
    EXPECT_TRUE(story.OpenWindow(false, true));
    return *Windows().WindowOf(story);
  }
  // A change the drawing counts: a zoom recorded as an undo step.
  static void Change(CTevGraphWindow& window) { window.ZoomWindow(1, 1, 5, 4, true); }

  CTevMainFrame* frame_ = nullptr;
  std::unique_ptr<TevProject> project_;
};

}  // namespace

TEST_F(GraphChildTest, AShownStoryBecomesTheFramesActiveDrawing) {
  CTevGraphWindow& window = OpenGround();
  CTevGraphChild* child = Shell().ChildOf(window);
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 1);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), child);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  ASSERT_EQ(FrameWindow().Children().size(), 1u);
  EXPECT_EQ(FrameWindow().Children()[0]->Title(), project_->GetStory(0)->Name());
  EXPECT_EQ(window.Host(), nullptr) << "no screen in memory";

  EXPECT_TRUE(frame_->OnCommand(TEV_CMD_SNAP_ENDPOINT)) << "the active child sees it first";
  EXPECT_TRUE(window.SnapOn(TEV_SNAP_ENDPOINT));
  TevCommandState state;
  EXPECT_TRUE(child->CommandState(TEV_CMD_SNAP_ENDPOINT, &state));
  EXPECT_TRUE(state.enabled);
}

TEST_F(GraphChildTest, AnUnchangedDrawingClosesWithoutAQuestion) {
  OpenGround();
  FrameWindow().Children()[0]->Close();
  EXPECT_TRUE(ui_.Boxes().empty());
  EXPECT_FALSE(project_->GetStory(0)->IsOpen()) << "the story closes with its window";
  EXPECT_EQ(Windows().Count(), 0);
  EXPECT_EQ(frame_->OpenDrawingWindows(), 0);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), nullptr);
}

TEST_F(GraphChildTest, TheCloseQuestionKeepsDropsOrSaves) {
  struct Case { int answer; bool hasPath; bool closes; bool saved; };
  for (Case c : {Case{TEV_IDCANCEL, true, false, false}, Case{TEV_IDNO, true, true, false},
                 Case{TEV_IDYES, true, true, true}, Case{TEV_IDYES, false, false, false}}) {
    project_ = std::make_unique<TevProject>("Ev");
    std::string path = dir_.Path().string() + "/ev" + std::to_string(c.answer) + (c.hasPath ? "p" : "") + ".prj";
    if (c.hasPath) project_->SetFilePath(path);
    CTevGraphWindow& window = OpenGround();
    Change(window);
    ASSERT_TRUE(window.IsModified());
    frame_->SetCloseCancelled(false);
    size_t boxes = ui_.Boxes().size();
    ui_.ExpectBox(c.answer);
    FrameWindow().Children().back()->Close();
    ASSERT_EQ(ui_.Boxes().size(), boxes + 1);
    EXPECT_EQ(ui_.Boxes().back().text, "Çizim " + project_->GetStory(0)->Name() + "\nDeğişti, kaydedilsin mi ?");
    std::string label = "answer " + std::to_string(c.answer) + (c.hasPath ? " with a path" : " without");
    EXPECT_EQ(!project_->GetStory(0)->IsOpen(), c.closes) << label;
    EXPECT_EQ(frame_->CloseCancelled(), !c.closes) << label;
    EXPECT_EQ(std::filesystem::exists(path), c.saved) << label;
    if (!c.closes) {
      window.MarkSaved();
      FrameWindow().Children().back()->Close();
    }
    EXPECT_EQ(Windows().Count(), 0) << label;
  }
}
