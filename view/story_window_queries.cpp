/*
 * Stops at the first story that fails; a project without stories passes. Only an installed
 * TevStoryWindows adds the window test, for which a hidden window counts as not open.
 */
#include "view/story_window_queries.h"

#include "model/project.h"
#include "model/story.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

bool TevAllStoriesOpen(const TevProject& project) {
  auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject());
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory& story = *project.GetStory(i);
    if (!story.HasDrawing()) return false;
    // Headless, a loaded drawing counts as open.
    if (!windows) continue;
    CTevGraphWindow* window = windows->WindowOf(story);
    if (!window || window->Hidden()) return false;
  }
  return true;
}
