/*
 * Records the drawing's working mode at construction, 0 without a drawing, and toggles back when
 * an undo or redo finds another.
 */
#include "model/undo_action.h"

#include "model/drawing.h"

TEV_ACTION_BASE::TEV_ACTION_BASE(TevDrawing* owner)
    : drawing(owner), workingMode(owner ? owner->WorkingMode() : 0) {}

void TEV_ACTION_BASE::Undo() { RestoreWorkingMode(); }

void TEV_ACTION_BASE::Redo() { RestoreWorkingMode(); }

void TEV_ACTION_BASE::RestoreWorkingMode() {
  if (drawing && drawing->WorkingMode() != workingMode) drawing->ToggleWorkingMode();
}
