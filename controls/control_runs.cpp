/*
 * Gives a button's click handler its hit test and a modal run that locks the owner.
 */
#include "controls/control_runs.h"

#include "core/tev_dialog.h"

bool TevPointInItem(const TevDialogWindow& dialog, int id, const TevMouse& mouse) {
  TevRect rect = dialog.ItemRect(id);
  // Mouse coordinates are relative to the control, so only the rectangle's size counts.
  return mouse.x >= 0 && mouse.y >= 0 && mouse.x < rect.Width() && mouse.y < rect.Height();
}

int TevRunOverDialog(TevDialogWindow& owner, CTevDialog& dialog) {
  owner.EnableWindow(false);
  int result = dialog.RunModal();
  owner.EnableWindow(true);
  owner.FocusWindow();
  return result;
}
