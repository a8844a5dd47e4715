#include "view/story_window_queries.h"

#include <gtest/gtest.h>

#include "model/project.h"
#include "model/story.h"
#include "tests/view/view_test_support.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

using StoryWindowQueriesTest = ViewTest;

TEST_F(StoryWindowQueriesTest, AllStoriesOpenOnlyWhenShownToTheUser) {
  TevStoryWindows windows;
  TevProject project("Ev");
  project.InsertStory(0);
  TevStory& upper = *project.GetStory(0);
  TevStory& ground = *project.GetStory(1);
  ASSERT_TRUE(ground.OpenWindow(false, true));
  EXPECT_FALSE(TevAllStoriesOpen(project)) << "the upper story is closed";
  CTevGraphWindow* held = TevStoryAcquireWindow(upper);
  ASSERT_NE(held, nullptr);
  EXPECT_FALSE(TevAllStoriesOpen(project)) << "the upper story is open for use only";
  TevStoryReleaseWindow(held);
  ASSERT_TRUE(upper.OpenWindow(false, true));
  EXPECT_TRUE(TevAllStoriesOpen(project));
}

}  // namespace
