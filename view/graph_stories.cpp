// The drawing window's undo history, its neighbouring stories and the
// keyword record of its story.
#include <memory>

#include "model/drawing.h"
#include "model/gpd_story_drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_list.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

// The window of the story `step` places from this one in the project's
// list (top story first), held for use.
CTevGraphWindow* NeighbourWindow(TevStory* story, int step) {
  TevProject* project = story ? story->Project() : nullptr;
  if (!project) return nullptr;
  int index = project->IndexOf(story);
  TevStory* neighbour = index < 0 ? nullptr : project->GetStory(index + step);
  return neighbour ? TevStoryAcquireWindow(*neighbour) : nullptr;
}

}  // namespace

void CTevGraphWindow::ClearUndo() { drawing_->UndoList().Clear(); }

CTevGraphWindow* CTevGraphWindow::GetPreviousStory() { return NeighbourWindow(story_, -1); }

CTevGraphWindow* CTevGraphWindow::GetNextStory() { return NeighbourWindow(story_, +1); }

bool CTevGraphWindow::UseNeighbourStory(TevNeighbourStory which, const std::function<void(TevDrawing&)>& use) {
  CTevGraphWindow* window = which == TevNeighbourStory::kAbove ? GetPreviousStory() : GetNextStory();
  if (!window) return false;
  std::unique_ptr<CTevGraphWindow, void (*)(CTevGraphWindow*)> held(window, TevStoryReleaseWindow);
  use(window->Drawing());
  return true;
}

void CTevGraphWindow::WriteGpdEntities(GPD_FILE& gpd) const { TevWriteGpdStoryDrawing(gpd, *drawing_); }

int CTevGraphWindow::ReadGpdStory(GPD_FILE& gpd) { return TevReadGpdStoryDrawing(gpd, *drawing_); }
