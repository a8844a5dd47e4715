/*
 * Routes clicks on the OK and Cancel ids to their overridable handlers.
 */
#include "platform/dialog_window.h"

void TevDialogHandler::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification != TEV_BN_CLICKED) return;
  if (id == TEV_IDOK) OnOK(window);
  else if (id == TEV_IDCANCEL) OnCancel(window);
}
