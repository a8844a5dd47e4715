/*
 * Fills the dialog's controls from two drawing-aid flags when it opens and writes those flags back
 * in OnOK.
 */
#include "tools/mirror_dialog.h"

#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/user_interface.h"

CTevMirrorDialog::CTevMirrorDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_MIRROR) {}

void CTevMirrorDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  TevByteView settings = TevGS().DrawingAids();
  const bool turn = settings.Flag(TevDrawingAidsSettings::MirrorTurnsTexts);
  // One flag drives two controls that must show opposite states, so both are set from it.
  window.SetCheck(TEV_IDC_MIRROR_TURN_TEXTS, turn ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(TEV_IDC_MIRROR_KEEP_TEXTS, turn ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
  window.SetCheck(TEV_IDC_MIRROR_ERASE,
                  settings.Flag(TevDrawingAidsSettings::MirrorDeletes) ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
}

void CTevMirrorDialog::OnOK(TevDialogWindow& window) {
  TevByteView settings = TevGS().DrawingAids();
  // Only the turning control is read, since the keeping one is its opposite. Both flags are stored
  // before the dialog ends, so whoever reads the settings after RunModal finds the new choice.
  settings.SetFlag(TevDrawingAidsSettings::MirrorTurnsTexts,
                   window.CheckState(TEV_IDC_MIRROR_TURN_TEXTS) == TEV_BST_CHECKED);
  settings.SetFlag(TevDrawingAidsSettings::MirrorDeletes, window.CheckState(TEV_IDC_MIRROR_ERASE) == TEV_BST_CHECKED);
  window.EndDialog(TEV_IDOK);
}

int TevRunMirrorSettings() {
  CTevMirrorDialog dialog(TevUI().MainWindow());
  return dialog.RunModal();
}
