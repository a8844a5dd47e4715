/*
 * Fills the drawing aids box from a drawing window and puts the user's choices back. The check
 * boxes go through the data exchange, straight to the window's aids and, for ortho and lock, to
 * the document header. The spacings are only shown there: OnOK reads them itself, redraws the grid
 * with them and writes the program defaults before it hands over to the base class.
 */
#include "view/drawing_aids_dialog.h"

#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "view/drawing_painter.h"
#include "view/graph_window.h"

namespace {

using F = TevDrawingAidsSettings;

bool Checked(const TevDialogWindow& window, int id) { return window.CheckState(id) == TEV_BST_CHECKED; }

}  // namespace

CTevDrawingAidsDialog::CTevDrawingAidsDialog(TevWindowHandle parent, CTevGraphWindow& window)
    : CTevDialog(parent, TEV_DLG_DRAWING_AIDS), graph_(window) {}

void CTevDrawingAidsDialog::DoDataExchange(bool save) {
  TevDialogWindow* window = Window();
  if (!window) return;
  TevDrawingAids& aids = graph_.Aids();
  DxfHeader& header = *graph_.Drawing().Document()->header;
  // The header keeps these two modes outside the aids, so bytes stand in for them during the
  // exchange; whatever nonzero value the header held comes back as the byte's value.
  uint8_t ortho = header.orthoMode != 0, lock = header.snapMode != 0;
  if (!save) {
    SetItemDouble(TEV_IDC_AIDS_GRID_X, aids.gridX);
    SetItemDouble(TEV_IDC_AIDS_GRID_Y, aids.gridY);
  }
  DdxCheckByte(save, TEV_IDC_AIDS_GRID, &aids.gridOn);
  DdxCheckByte(save, TEV_IDC_AIDS_LOCK_TO_GRID, &lock);
  DdxCheckByte(save, TEV_IDC_AIDS_ORTHO, &ortho);
  DdxCheckByte(save, TEV_IDC_AIDS_AXIS_BORDER, &aids.axisBorderShown);
  DdxCheckByte(save, TEV_IDC_AIDS_CONTOURS, &aids.contourShown);
  DdxCheckByte(save, TEV_IDC_AIDS_SHOW_NODES, &aids.showNodes);
  if (save) {
    header.orthoMode = ortho;
    header.snapMode = lock;
  }
}

void CTevDrawingAidsDialog::OnOK(TevDialogWindow& window) {
  TevDrawingAids& aids = graph_.Aids();
  // Both spacings are read before the grid changes: a refused box leaves
  // the window and the defaults as they were. A zero keeps the spacing.
  double gridX = aids.gridX, gridY = aids.gridY;
  // A refused box returns before the base OnOK is reached.
  if (!GetItemDouble(TEV_IDC_AIDS_GRID_X, &gridX, true, TevSizeRange()) ||
      !GetItemDouble(TEV_IDC_AIDS_GRID_Y, &gridY, true, TevSizeRange()))
    return;
  TevScreenOutput& screen = graph_.Screen();
  TevDrawingPainter painter(graph_, screen);
  // The order matters: DrawGrid takes its spacing from the aids, so the old lines can be painted
  // out only while the old values are still there.
  screen.BeginDraw();
  painter.EraseGrid();
  aids.gridX = gridX;
  aids.gridY = gridY;
  painter.DrawGridInColour();
  screen.EndDraw();

  TevByteView defaults = TevGS().DrawingAids();
  defaults.SetFlag(F::GridOn, Checked(window, TEV_IDC_AIDS_GRID));
  defaults.SetFlag(F::LockToGrid, Checked(window, TEV_IDC_AIDS_LOCK_TO_GRID));
  defaults.SetFlag(F::ContoursShown, Checked(window, TEV_IDC_AIDS_CONTOURS));
  defaults.SetFlag(F::AxisBorderShown, Checked(window, TEV_IDC_AIDS_AXIS_BORDER));
  defaults.SetFlag(F::NodesShown, Checked(window, TEV_IDC_AIDS_SHOW_NODES));
  defaults.SetFlag(F::Ortho, Checked(window, TEV_IDC_AIDS_ORTHO));
  // Read a second time because the fallback differs: a zero keeps the default's own spacing, not
  // the window's. With 0.5 in the window and 1.0 in the defaults, a zero leaves each as it is.
  double x = defaults.Double(F::GridX), y = defaults.Double(F::GridY);
  GetItemDouble(TEV_IDC_AIDS_GRID_X, &x, true, TevSizeRange());
  GetItemDouble(TEV_IDC_AIDS_GRID_Y, &y, true, TevSizeRange());
  defaults.SetDouble(F::GridX, x);
  defaults.SetDouble(F::GridY, y);

  CTevDialog::OnOK(window);
}
