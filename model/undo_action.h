#pragma once
// The base of the undo actions: one recorded change of a drawing that the
// user can take back and give again. An edit is one TEV_EDIT_STEP_ACTION,
// made by its transaction; the window's view history adds its zooms and
// pans. An action knows its drawing, its place in its undo step (0 for the
// step's first action) and the working mode in which it was made. Actions
// name entities by handle and own only what is out of the drawing, so they
// stay valid while other steps are undone and redone.
#include <cstdint>

#include "core/geometry2d.h"

class TevDrawing;

class TEV_ACTION_BASE {
 public:
  // Takes the drawing's current working mode; place 0 (a step of its own).
  explicit TEV_ACTION_BASE(TevDrawing* drawing);
  virtual ~TEV_ACTION_BASE() = default;
  TEV_ACTION_BASE(const TEV_ACTION_BASE&) = delete;
  TEV_ACTION_BASE& operator=(const TEV_ACTION_BASE&) = delete;

  // The base switches the project back to the recorded working mode when it
  // differs; the subclasses call it first (but the message action, which
  // touches nothing).
  virtual void Undo();
  virtual void Redo();
  // The box the last undo or redo changed, for the window to repaint;
  // inverted (x1 > x2) where the action does not know it.
  virtual GeoBox Touched() const { return {1, 1, 0, 0}; }
  // False for an action that changes the view alone (a zoom): its undo
  // and redo are no change of the drawing.
  virtual bool ChangesDrawing() const { return true; }

  TevDrawing* drawing;  // set again when pushed on the drawing's undo list
  int32_t place = 0;    // place in the undo step
  int32_t workingMode;

 protected:
  void RestoreWorkingMode();
};

// Prompt texts of the actions: the undo text at n, the redo text at n + 10.
enum : int {
  TEV_STR_UNDO_CREATE = 3000,
  TEV_STR_UNDO_ERASE = 3020,
  TEV_STR_UNDO_MOVE = 3040,
  TEV_STR_UNDO_ROTATE = 3060,
  TEV_STR_UNDO_NODE_EDIT = 3080,
  TEV_STR_UNDO_OBJECT_EDIT = 3100,
  TEV_STR_UNDO_END_EDIT = 3120,
  TEV_STR_UNDO_CONTOUR = 3160,
  TEV_STR_UNDO_AXIS_BORDER = 3180,
  TEV_STR_UNDO_WALL_EDIT = 3260,
  TEV_STR_UNDO_OFFSET = 3600,
  TEV_STR_UNDO_ZOOM = 3620,
  TEV_STR_UNDO_MIRROR = 3680,
  TEV_STR_UNDO_CLONE = 3700,
  TEV_STR_UNDO_SCALE = 3940,
  TEV_STR_REDO_OFFSET = 10,
};
