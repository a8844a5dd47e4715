#pragma once
// What the drawing window and the project add to a drawing's whole-drawing
// operations: the story regeneration with its repaint, and the switch of
// the project's working mode, which every open story window follows. A
// drawing without a host regenerates nothing and switches only its counter.
class TevDrawing;

class TevDrawingHost {
 public:
  virtual ~TevDrawingHost() = default;

  // Rebuilds the drawing's derived geometry and shows it again.
  virtual void Regenerate(TevDrawing& drawing) = 0;
  // Switches the project to the other working mode (the shared counter
  // included) and regenerates every open story window.
  virtual void ToggleWorkingMode(TevDrawing& drawing) = 0;
};
