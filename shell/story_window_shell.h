#pragma once
// Shows the story windows of the open project in the main frame: each
// becomes a child window with the drawing surface, and a child the user
// closes closes its story.
#include <map>
#include <memory>
#include <vector>

#include "view/story_windows.h"

class CTevGraphChild;
class CTevMainFrame;

class CTevStoryWindowShell final : public TevGraphWindowShell {
 public:
  explicit CTevStoryWindowShell(CTevMainFrame& frame);
  ~CTevStoryWindowShell() override;

  void ShowWindow(CTevGraphWindow& window, bool maximize) override;
  // The frame hears of every change of a loaded story drawing, shown in a
  // window or not, until the story drops it.
  void DrawingLoaded(TevDrawing& drawing) override;
  void DrawingDropped(TevDrawing& drawing) override;
  void WindowClosing(CTevGraphWindow& window) override;
  void WorkingModeChanged(int mode) override;

  // The child showing the window, or null.
  CTevGraphChild* ChildOf(const CTevGraphWindow& window) const;

 private:
  void ClosedByUser(CTevGraphWindow& window);

  CTevMainFrame& frame_;
  std::map<const CTevGraphWindow*, std::unique_ptr<CTevGraphChild>> children_;
  // Children whose close is still running: freed at the next change.
  std::vector<std::unique_ptr<CTevGraphChild>> closed_;
};
