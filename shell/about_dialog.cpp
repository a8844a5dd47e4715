/*
 * Puts the program's version into the about box after the base dialog has set itself up.
 */
#include "shell/about_dialog.h"

void CTevNorvaAboutDlg::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  window.SetItemText(TEV_IDC_ABOUT_VERSION, TEV_PROGRAM_VERSION);
}
