/*
 * Lays out a grid of colour indices, paints it and turns mouse positions back into cells. The
 * selected cell and the resulting colour are separate state: a click moves only the selection,
 * while a double click also copies the cell's colour into the result. That double click sets a
 * flag, and the button release that follows it ends the dialog.
 */
#include "controls/color_select_dialog.h"

#include <algorithm>

#include "controls/color_button.h"
#include "controls/pen_width_edit.h"
#include "platform/system_colors.h"

namespace {

// Rows 1 to 10 run through the shades of each hue: k is the step within
// the hue, darkest at the top, then the lighter ones.
constexpr int kShadeSteps[10] = {8, 6, 4, 2, 0, 1, 3, 5, 7, 9};
constexpr int32_t kFirstRow[TEV_PALETTE_COLUMNS] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int32_t kLastRow[TEV_PALETTE_COLUMNS] = {500, 235, 234, 233, 232, 230, 28, 26, 7};
constexpr int32_t kSelectionColour = 7;

}  // namespace

int32_t CTevColorSelectDlg::Cell(int row, int column) {
  if (row == 0) return kFirstRow[column];
  if (row == TEV_PALETTE_ROWS - 1) return kLastRow[column];
  // Row 1 has k = 8 and row 5 has k = 0, so column 0 gives 18 and 10 there, and column 7 gives 228
  // and 220. The last column breaks the step of 30 and takes 170 to 179.
  int k = kShadeSteps[row - 1];
  return column < 8 ? 30 * column + 10 + k : 170 + k;
}

TevRect CTevColorSelectDlg::CellRect(int row, int column) {
  // Cells are 22 by 20 pixels after a margin of 2; the last one ends at 200, 242, which leaves the
  // same margin within 202 by 244.
  return {22 * column + 2, 20 * row + 2, 22 * column + 24, 20 * row + 22};
}

CTevColorSelectDlg::CTevColorSelectDlg(TevWindowHandle parent, int32_t colour)
    : CTevDialog(parent, TEV_DLG_COLOR_SELECT), colour_(colour) {
  for (int row = 0; row < TEV_PALETTE_ROWS; ++row)
    for (int column = 0; column < TEV_PALETTE_COLUMNS; ++column)
      palette_[row][column] = Cell(row, column);
}

void CTevColorSelectDlg::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  bool found = false;
  // The search runs on after a match, which matters for colour 7: it stands in row 0, column 6 and
  // in row 11, column 8, and the latter is selected.
  for (int row = 0; row < TEV_PALETTE_ROWS; ++row)
    for (int column = 0; column < TEV_PALETTE_COLUMNS; ++column)
      if (palette_[row][column] == colour_) {
        row_ = row, column_ = column;
        found = true;
      }
  if (!found) {
    row_ = column_ = 0;
    colour_ = palette_[0][0];
  }
  int screenHeight = window.ScreenRect().Height();
  int x = parentRect_.right + 1;
  // On a screen 1080 high the limit is 720: a parent from 730 to 750 puts the top of the palette
  // at 750 - 244 = 506, so it opens upwards.
  int y = parentRect_.top >= 2 * screenHeight / 3 ? parentRect_.bottom - TEV_PALETTE_HEIGHT
                                                  : parentRect_.top;
  window.MoveWindow({x, y, x + TEV_PALETTE_WIDTH, y + TEV_PALETTE_HEIGHT});
  TevRect placed = window.WindowRect();
  window.MoveItem(TEV_IDC_PALETTE, {placed.left, placed.top, placed.left + TEV_PALETTE_WIDTH,
                                    placed.top + TEV_PALETTE_HEIGHT});
  window.SetItemDrawer(TEV_IDC_PALETTE, this);
}

void CTevColorSelectDlg::OnPaint(TevCanvas& canvas, const TevRect& client) {
  TevFrameColorRect(canvas, client, TEV_COLOR_BLACK, TEV_COLOR_WHITE);
  for (int row = 0; row < TEV_PALETTE_ROWS; ++row)
    for (int column = 0; column < TEV_PALETTE_COLUMNS; ++column)
      TevFrameColorRect(canvas, CellRect(row, column), TEV_COLOR_BLACK,
                        TevIndexColor(palette_[row][column]));
  // The selected cell again, one pixel in, in a frame two pixels wide.
  TevRect cell = CellRect(row_, column_);
  // For the cell at 2, 2 to 24, 22 the two frames cover x = 3 and 4 on the left and 22 and 23 on
  // the right. They paint over the cell's own black line at 23, so this has to follow the loop
  // over the cells.
  TevRect inset{cell.left + 1, cell.top + 1, cell.right, cell.bottom};
  TevColor frame = TevIndexColor(kSelectionColour);
  TevFrameColorRect(canvas, inset, frame, TevIndexColor(palette_[row_][column_]));
  TevFrameColorRect(canvas, {inset.left + 1, inset.top + 1, inset.right - 1, inset.bottom - 1},
                    frame, TevIndexColor(palette_[row_][column_]));
}

void CTevColorSelectDlg::SelectAt(const TevMouse& mouse) {
  // Clamping gives the margins and points outside to the nearest cell: x = 201 yields 199 / 22 =
  // 9, which becomes column 8.
  row_ = std::clamp((mouse.y - 2) / 20, 0, TEV_PALETTE_ROWS - 1);
  column_ = std::clamp((mouse.x - 2) / 22, 0, TEV_PALETTE_COLUMNS - 1);
}

void CTevColorSelectDlg::OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) {
  SelectAt(mouse);
  dialog.RedrawItem(TEV_IDC_PALETTE);
  // Takes the colour of the cell just selected, not the dialog's result, which stays as it was.
  if (mouse.shift) TevEditPenWidth(palette_[row_][column_], dialog.Handle());
}

void CTevColorSelectDlg::OnLButtonDblClk(TevDialogWindow& dialog, const TevMouse& mouse) {
  SelectAt(mouse);
  colour_ = palette_[row_][column_];
  chosen_ = 1;
  dialog.RedrawItem(TEV_IDC_PALETTE);
}

void CTevColorSelectDlg::OnLButtonUp(TevDialogWindow& dialog, const TevMouse&) {
  // The release of a single click finds the flag unset and leaves the palette open.
  if (chosen_) dialog.EndDialog(TEV_IDOK);
}

void CTevColorSelectDlg::OnRButtonDown(TevDialogWindow& dialog, const TevMouse&) {
  dialog.EndDialog(TEV_IDCANCEL);
}
