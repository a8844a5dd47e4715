// The drawing window's share of the undo history: recording steps, and
// the Undo and Redo commands, which restore the drawing through its
// actions and bring the window's caches and extents up to date.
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

void CTevGraphWindow::RecordViewStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions) {
  drawing_->UndoList().RecordStep(std::move(actions));
}

void CTevGraphWindow::Repaint(const GeoBox& touched) {
  if (touched.x1 > touched.x2) return;
  ComputeExtents();
  if (host_) host_->Invalidate();
}

void CTevGraphWindow::Undo() {
  TevWaitCursor wait;
  // Older actions still redraw what they restore: with pens chosen afresh.
  ReleaseGdiObjects();
  TevUndoList& list = drawing_->UndoList();
  bool any = list.CanUndo();
  GeoBox touched = list.Undo();
  if (any) ComputeExtents();
  Repaint(touched);
}

void CTevGraphWindow::Redo() {
  ReleaseGdiObjects();
  TevUndoList& list = drawing_->UndoList();
  bool any = list.CanRedo();
  GeoBox touched = list.Redo();
  if (any) ComputeExtents();
  Repaint(touched);
}

bool CTevGraphWindow::CommandEnabled(int command) const {
  switch (command) {
    case TEV_CMD_UNDO: return CanUndo();
    case TEV_CMD_REDO: return CanRedo();
    case TEV_CMD_LOCAL_UNDO: return CurrentMode() && CurrentMode()->localUndoAvailable;
    default: {
      if (TevWindowCommandRegistered(command)) return TevWindowCommandEnabled(command, *this);
      bool checked = false;
      return CommandState(command, &checked) && WindowCommandEnabled(command);
    }
  }
}
