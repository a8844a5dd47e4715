/*
 * Checks that a project counts as fully open only once each of its two stories has been opened in
 * a window, a borrowed drawing not being enough.
 */
#include "view/story_window_queries.h"

#include <gtest/gtest.h>

#include "model/project.h"
#include "model/story.h"
#include "tests/view/view_test_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

using StoryWindowQueriesTest = ViewTest;

// Inserting at 0 moves the project's first story to index 1, hence ground there. The borrow is
// returned before the upper story opens, so the final true rests on its window alone; windows,
// declared first, outlives the project.
TEST_F(StoryWindowQueriesTest, AllStoriesOpenOnlyWhenShownToTheUser) {
  TevStoryWindows windows;
  TevProject project("Ev");
  project.InsertStory(0);
  TevStory& upper = *project.GetStory(0);
  TevStory& ground = *project.GetStory(1);
  ASSERT_TRUE(ground.OpenWindow(false));
  EXPECT_FALSE(TevAllStoriesOpen(project)) << "the upper story is closed";
  ASSERT_TRUE(upper.BorrowDrawing());
  EXPECT_FALSE(TevAllStoriesOpen(project)) << "the upper story is loaded for use only";
  upper.ReturnDrawing();
  ASSERT_TRUE(upper.OpenWindow(false));
  EXPECT_TRUE(TevAllStoriesOpen(project));
}

}  // namespace
