// The drawing window's share of the undo history: the Undo and Redo
// commands, which restore the drawing through its actions, and what the
// window does when its drawing tells of a change (an edit, an undo or a
// redo, a regeneration): extents, entity index and the repaint.
#include <memory>
#include <vector>

#include "model/drawing.h"
#include "model/undo_action.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"
#include "view/base_mode.h"
#include "view/graph_window.h"
#include "view/window_commands.h"

bool CTevGraphWindow::CanUndo() const { return drawing_->UndoList().CanUndo(); }

bool CTevGraphWindow::CanRedo() const { return drawing_->UndoList().CanRedo(); }

void CTevGraphWindow::OnDrawingChanged(const TevDrawingChange& change) {
  ComputeExtents();
  InvalidateEntityIndex();
  if (hidden_ || !host_) return;
  GeoBox visible = VisibleRect();
  const GeoBox& box = change.box;
  bool meets = box.x1 <= visible.x2 && box.x2 >= visible.x1 && box.y1 <= visible.y2 && box.y2 >= visible.y1;
  if (change.whole || box.x1 > box.x2 || meets) host_->Invalidate();
}

void CTevGraphWindow::RedrawArea(const GeoBox& area) {
  if (area.x1 <= area.x2 && host_) host_->Invalidate();
}

void CTevGraphWindow::Undo() {
  TevWaitCursor wait;
  // Older actions still redraw what they restore: with pens chosen afresh.
  screen_.ReleaseGdiObjects();
  drawing_->UndoList().Undo();
}

void CTevGraphWindow::Redo() {
  screen_.ReleaseGdiObjects();
  drawing_->UndoList().Redo();
}

bool CTevGraphWindow::CommandEnabled(int command) const {
  switch (command) {
    case TEV_CMD_UNDO: return CanUndo();
    case TEV_CMD_REDO: return CanRedo();
    case TEV_CMD_LOCAL_UNDO: return modes_.Current() && modes_.Current()->localUndoAvailable;
    default: {
      if (TevWindowCommandRegistered(command)) return TevWindowCommandEnabled(command, *this);
      bool checked = false;
      return CommandState(command, &checked) && WindowCommandEnabled(command);
    }
  }
}
