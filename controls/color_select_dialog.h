#pragma once
// The colour palette: a small borderless window of 12 x 9 colour cells that
// opens beside the window that asked for it. A click selects a cell, a
// double click chooses its colour and closes the palette with OK; a right
// click or Escape closes it with Cancel, and Enter with OK and the colour
// it started from. Shift+click edits the pen width of the cell's colour.
#include <array>
#include <cstdint>

#include "core/tev_dialog.h"

constexpr int TEV_DLG_COLOR_SELECT = 10100;
constexpr int TEV_IDC_PALETTE = 10101;  // the owner-drawn area of the cells
constexpr int TEV_PALETTE_ROWS = 12;
constexpr int TEV_PALETTE_COLUMNS = 9;
constexpr int TEV_PALETTE_WIDTH = 202;
constexpr int TEV_PALETTE_HEIGHT = 244;

class CTevColorSelectDlg : public CTevDialog, public TevOwnerDraw {
 public:
  // The palette for a window (beside which it opens) and a start colour.
  CTevColorSelectDlg(TevWindowHandle parent, int32_t colour);

  // Where the window beside which the palette opens lies on the screen.
  void SetParentRect(const TevRect& rect) { parentRect_ = rect; }

  // Selects the cell of the start colour (the last one holding it, else
  // the first cell, whose colour then becomes the colour) and places the
  // palette right of the parent window, level with its top, or with its
  // bottom when the parent lies in the lowest third of the screen.
  void OnInitDialog(TevDialogWindow& window) override;

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) override {
    OnPaint(canvas, client);
  }
  // The white ground, every cell framed in black, and the selected cell
  // again one pixel in with a frame two pixels wide in colour 7.
  void OnPaint(TevCanvas& canvas, const TevRect& client);
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnLButtonDblClk(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnLButtonUp(TevDialogWindow& dialog, const TevMouse& mouse) override;
  void OnRButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;

  // The colour chosen (after a run that returned OK), or the start colour.
  int32_t Color() const { return colour_; }
  int SelectedRow() const { return row_; }
  int SelectedColumn() const { return column_; }
  bool Chosen() const { return chosen_ != 0; }

  // The colour index of a cell.
  static int32_t Cell(int row, int column);
  // The cell rectangle in client pixels.
  static TevRect CellRect(int row, int column);

 private:
  void SelectAt(const TevMouse& mouse);

  uint8_t chosen_ = 0;
  std::array<std::array<int32_t, TEV_PALETTE_COLUMNS>, TEV_PALETTE_ROWS> palette_;
  int row_ = 0, column_ = 0;
  int32_t colour_;
  TevRect parentRect_;
};
