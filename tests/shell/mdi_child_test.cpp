/*
 * Drives MDI children against the fixture's memory windows and checks what the main frame records
 * about them: the child list, the active child, the active drawing window and the current button
 * set. The fixture starts the application first and takes its main frame, which each child
 * receives by reference. Create opens and activates a child's window; closing that window, or
 * destroying the child while it is open, must take the child out of the frame's records again.
 */
#include "shell/mdi_child.h"

#include <gtest/gtest.h>

#include "shell/main_frame.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Kind and toolbar set are stored during construction, so they are in place before Create
// activates the window and the frame picks its buttons.
class Child final : public CTevMDIChild {
 public:
  Child(CTevMainFrame& frame, int kind, int set) : CTevMDIChild(frame) {
    SetKind(kind);
    SetToolbarSet(set);
  }
  int activations = 0;
  void OnActivateView() override { ++activations; }
};

class ChildTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    StartApp();
    frame_ = app_->MainFrame();
  }
  CTevMainFrame* frame_ = nullptr;
};

TEST_F(ChildTest, ActivationShowsTheChildsButtonSet) {
  Child plan(*frame_, TEV_CHILD_STORY_PLAN, TEV_SET_STORY_PLAN);
  Child drawing(*frame_, TEV_CHILD_GENERAL_DRAWING, TEV_SET_GENERAL_DRAWING);
  Child picture(*frame_, TEV_CHILD_PICTURE, TEV_SET_PICTURE);
  ASSERT_TRUE(plan.Create("Kat 1", true));
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  EXPECT_EQ(frame_->ActiveChild(), &plan);
  ASSERT_TRUE(drawing.Create("2D", false));
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_GENERAL_DRAWING);
  ASSERT_TRUE(picture.Create("resim.bmp", false));
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_PICTURE);
  EXPECT_EQ(frame_->Children(), (std::vector<CTevMDIChild*>{&plan, &drawing, &picture}));

  plan.Window()->Activate();
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
  EXPECT_EQ(frame_->ActiveChild(), &plan);
  // Create gave the first activation and the explicit Activate the second; opening the other two
  // children adds nothing to this counter.
  EXPECT_EQ(plan.activations, 2) << "the hook runs at every activation";
  EXPECT_TRUE(plan.Window()->IsMaximized());
}

TEST_F(ChildTest, ClosingTheLastChildLeavesNoActiveChild) {
  Child plan(*frame_, TEV_CHILD_STORY_PLAN, TEV_SET_STORY_PLAN);
  ASSERT_TRUE(plan.Create("Kat 1", false));
  // Set by hand so that the null check after the close has a pointer to see cleared.
  frame_->SetActiveDrawingWindow(&plan);
  plan.Window()->Close();
  EXPECT_FALSE(plan.Window()->IsOpen());
  EXPECT_EQ(frame_->ActiveChild(), nullptr);
  EXPECT_EQ(frame_->ActiveDrawingWindow(), nullptr);
  EXPECT_TRUE(frame_->Children().empty());
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN)
      << "the set stays until a project closes";
}

TEST_F(ChildTest, ClosingTheActiveChildActivatesAnother) {
  Child first(*frame_, TEV_CHILD_STORY_PLAN, TEV_SET_STORY_PLAN);
  Child second(*frame_, TEV_CHILD_PICTURE, TEV_SET_PICTURE);
  ASSERT_TRUE(first.Create("Kat 1", false));
  ASSERT_TRUE(second.Create("resim", false));
  // The second child was created last and is therefore the active one when it closes.
  second.Window()->Close();
  EXPECT_EQ(frame_->ActiveChild(), &first);
  EXPECT_EQ(frame_->CurrentButtonSet(), TEV_SET_STORY_PLAN);
}

TEST_F(ChildTest, FixedSizeChildCannotGrowBeyondItsClientSize) {
  Child picture(*frame_, TEV_CHILD_PICTURE, TEV_SET_PICTURE);
  Child plain(*frame_, TEV_CHILD_STORY_PLAN, TEV_SET_STORY_PLAN);
  // The limit is given before Create. It counts the client area, so the window's maximum is 640 by
  // 480 plus the frame's own width and height.
  picture.SetFixedSize(640, 480);
  ASSERT_TRUE(picture.Create("resim", false));
  ASSERT_TRUE(plain.Create("Kat", false));
  EXPECT_TRUE(picture.FixedSize());
  TevRect max = picture.Window()->MaximumRect();
  EXPECT_EQ(max.Width(), 640 + TevMemoryChildWindow::kFrameWidth);
  EXPECT_EQ(max.Height(), 480 + TevMemoryChildWindow::kFrameHeight);
  EXPECT_EQ(plain.Window()->MaximumRect(), TevRect{}) << "no limit without the flag";
}

TEST_F(ChildTest, ChildDestroyedWithItsWindowOpenLeavesTheFrameClean) {
  {
    // The inner scope runs the destructor while the window is still open, without a Close
    // beforehand.
    Child plan(*frame_, TEV_CHILD_STORY_PLAN, TEV_SET_STORY_PLAN);
    ASSERT_TRUE(plan.Create("Kat 1", false));
  }
  EXPECT_TRUE(frame_->Children().empty());
  EXPECT_EQ(frame_->ActiveChild(), nullptr);
  EXPECT_EQ(FrameWindow().ActiveChild(), nullptr);
}

}  // namespace
