#pragma once
// What the drawing window and the project add to a drawing's whole-drawing
// operations: the story regeneration with its repaint, the switch of the
// project's working mode, which every story window follows, and the
// neighbours of the drawing's story. A drawing without a host regenerates
// nothing and switches only its counter. The drawing itself knows its
// story (TevDrawing::Story), window or none.
#include <functional>

class TevDrawing;

// The stories next to a drawing's own: above it or below it.
enum class TevNeighbourStory { kAbove, kBelow };

class TevDrawingView;

class TevDrawingHost {
 public:
  virtual ~TevDrawingHost() = default;

  // Rebuilds the drawing's derived geometry and shows it again.
  virtual void Regenerate(TevDrawing& drawing) = 0;
  // Switches the project to the other working mode (the shared counter
  // included) and regenerates every loaded story.
  virtual void ToggleWorkingMode(TevDrawing& drawing) = 0;

  // A picture an analysis leaves over the window's drawing (the slab
  // mesh), painted after the entities until the window's next
  // regeneration. A host without a window drops it.
  virtual void AddAnalysisOverlay(std::function<void(TevDrawingView&)> paint) { (void)paint; }

  // Lends the drawing of the story above or below to use (an unloaded
  // one is loaded for the while, with no window) and lets it go again;
  // false, use not called, when there is no such story or it cannot be
  // loaded.
  virtual bool UseNeighbourStory(TevNeighbourStory, const std::function<void(TevDrawing&)>&) { return false; }
};
