// The drawing window's side of the coordinate input bar.
#include "view/graph_window.h"

void CTevGraphWindow::ResetInputLocks() { TevResetInputLocks(inputLocks_); }

void CTevGraphWindow::ApplyInputLocks() {
  cursor_ = TevApplyInputLocks(inputLocks_, cursor_);
  MoveCursorTo(cursor_);
}
