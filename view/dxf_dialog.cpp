/*
 * Carries two yes/no options between the general settings' drawing aids and two pairs of radio
 * buttons, the save flag choosing the direction.
 */
#include "view/dxf_dialog.h"

#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

using F = TevDrawingAidsSettings;

// A pair of radio buttons over one byte option: first checked for 1.
void ExchangeChoice(TevDialogWindow& window, bool save, size_t offset, int first, int second) {
  TevByteView options = TevGS().DrawingAids();
  if (save) {
    // Only the first button is read; a pair with neither checked is therefore stored as off.
    options.SetFlag(offset, window.CheckState(first) == TEV_BST_CHECKED);
    return;
  }
  bool on = options.Flag(offset);
  window.SetCheck(first, on ? TEV_BST_CHECKED : TEV_BST_UNCHECKED);
  window.SetCheck(second, on ? TEV_BST_UNCHECKED : TEV_BST_CHECKED);
}

}  // namespace

CTevDXFDialog::CTevDXFDialog(TevWindowHandle parent) : CTevDialog(parent, TEV_DLG_DXF_OPTIONS) {}

void CTevDXFDialog::DoDataExchange(bool save) {
  TevDialogWindow* window = Window();
  // Without a window there are no buttons to read, so the settings stay as they are.
  if (!window) return;
  ExchangeChoice(*window, save, F::DxfBlocks, TEV_IDC_DXF_AS_BLOCKS, TEV_IDC_DXF_AS_LINES);
  ExchangeChoice(*window, save, F::DxfTextOutlines, TEV_IDC_DXF_TEXT_OUTLINES, TEV_IDC_DXF_TEXT_RECORDS);
}
