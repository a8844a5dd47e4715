#include "structure/structural_contour_command.h"

#include "model/drawing.h"
#include "model/project.h"
#include "model/story.h"
#include "structure/member_relations.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

bool TevComputeStructuralContour(CTevGraphWindow& window) {
  TevDrawing& drawing = window.Drawing();
  GeoBox all;
  if (!TevStructuralBox(drawing, &all)) return false;
  drawing.Contour() = {{all.x1, all.y1}, {all.x2, all.y1}, {all.x2, all.y2}, {all.x1, all.y2}};
  drawing.UpdateBorderRectangle();
  window.Regenerate(drawing);
  return true;
}

void TevComputeContourOfOpenStories(CTevGraphWindow& window) {
  TevStory* story = window.Story();
  TevProject* project = story ? story->Project() : nullptr;
  auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject());
  if (!project || !windows) {
    TevComputeStructuralContour(window);
    return;
  }
  for (int i = 0; i < project->StoryCount(); ++i) {
    CTevGraphWindow* open = windows->WindowOf(*project->GetStory(i));
    if (open) TevComputeStructuralContour(*open);
  }
}
