#pragma once
// The pen widths of the 108 colours of the palette, shown as a 9 x 12 grid
// of swatches with their widths; a click on a swatch edits that width. The
// dialog works on a copy of the whole pen table (all 501 widths), saves and
// loads it as a pen file and puts it in the program's table on OK only.
#include <array>

#include "core/tev_dialog.h"
#include "model/pen_table.h"

constexpr int TEV_DLG_PEN_THICKNESS = 10290;
enum : int {
  TEV_IDC_PEN_PREVIEW = 10012,
  TEV_IDC_PEN_SAVE = 10013,
  TEV_IDC_PEN_LOAD = 10014,
};
enum : int {
  TEV_STR_CANNOT_OPEN_FILE = 20140,  // "Dosya Açılamadı."
  TEV_STR_PEN_FILE_FILTER = 23820,
  TEV_STR_PEN_FILE_SAVE_TITLE = 23830,
  TEV_STR_PEN_FILE_LOAD_TITLE = 23840,
};

constexpr int TEV_PEN_GRID_COLUMNS = 9;
constexpr int TEV_PEN_GRID_ROWS = 12;

// The swatch grid: the colour index of each cell, row by row.
class CTevPenThicknessPreviewButton : public TevOwnerDraw {
 public:
  static const std::array<int, TEV_PEN_GRID_COLUMNS * TEV_PEN_GRID_ROWS> kCells;

  TevPenTable widths;

  // The colour whose swatch holds the point of a control of that size,
  // or -1 beside the swatches.
  static int ColourAt(const TevRect& client, int x, int y);
  // Where a cell's swatch lies in a control of that size.
  static TevRect SwatchRect(const TevRect& client, int cell);

  void DrawItem(TevCanvas& canvas, const TevRect& client, bool selected, bool focus) override;
  // A press on a swatch asks for that colour's new width.
  void OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) override;
};

class CTevPenThicknessDialog : public CTevDialog {
 public:
  explicit CTevPenThicknessDialog(TevWindowHandle parent);

  void OnInitDialog(TevDialogWindow& window) override;
  void OnCommand(TevDialogWindow& window, int id, int notification) override;
  void OnOK(TevDialogWindow& window) override;

  const TevPenTable& Widths() const { return preview_.widths; }

 private:
  void OnSavePens(TevDialogWindow& window);
  void OnLoadPens(TevDialogWindow& window);

  CTevPenThicknessPreviewButton preview_;
};
