/*
 * Fits a story's contour to the box around its structural elements, for one window or for each
 * story of the project that has a window open. The one-window function measures, compares and
 * records the undo step; the other only picks windows and calls it.
 */
#include "structure/structural_contour_command.h"

#include <algorithm>

#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/project.h"
#include "model/story.h"
#include "model/undo_action.h"
#include "structure/member_relations.h"
#include "view/graph_window.h"
#include "view/story_windows.h"

namespace {

// Exact comparison, corner by corner from the first: the same rectangle listed from another corner
// counts as different.
bool SameContour(const std::vector<GeoPoint2>& a, const std::vector<GeoPoint2>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const GeoPoint2& p, const GeoPoint2& q) { return p.x == q.x && p.y == q.y; });
}

}  // namespace

bool TevComputeStructuralContour(CTevGraphWindow& window) {
  TevDrawing& drawing = window.Drawing();
  GeoBox all;
  if (!TevStructuralBox(drawing, &all)) return false;
  std::vector<GeoPoint2> fitted = {{all.x1, all.y1}, {all.x2, all.y1}, {all.x2, all.y2}, {all.x1, all.y2}};
  // A contour already fitted is no step of the user's.
  if (SameContour(fitted, drawing.Contour())) return true;
  // One undo step per story: the commit rebuilds the axes that stop at
  // the contour and stretch to the border.
  TevEditTransaction edit(drawing, TEV_STR_UNDO_CONTOUR);
  edit.ChangeDrawingState();
  drawing.Contour() = std::move(fitted);
  // The border follows the new contour, so this comes after the assignment and before the commit.
  drawing.UpdateBorderRectangle();
  edit.Commit();
  return true;
}

void TevComputeContourOfOpenStories(CTevGraphWindow& window) {
  TevStory* story = window.Document().Story();
  TevProject* project = story ? story->Project() : nullptr;
  auto* windows = dynamic_cast<TevStoryWindows*>(TevWindowsOfProject());
  if (!project || !windows) {
    TevComputeStructuralContour(window);
    return;
  }
  for (int i = 0; i < project->StoryCount(); ++i) {
    // A story with no open window is passed over and keeps its contour.
    CTevGraphWindow* open = windows->WindowOf(*project->GetStory(i));
    if (open) TevComputeStructuralContour(*open);
  }
}
