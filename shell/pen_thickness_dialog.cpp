/*
 * Shows and edits a private copy of the pen widths as a grid of colour swatches. OnInitDialog
 * copies the program's table into the preview button, clicks and loaded files change that copy,
 * and OnOK writes it back. Drawing and hit testing take their measures from the same GeometryOf,
 * so a click finds the swatch drawn at that point.
 */
#include "shell/pen_thickness_dialog.h"

#include <cstdlib>

#include "controls/color_button.h"
#include "controls/pen_width_edit.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "model/pen_file.h"
#include "model/program_settings.h"
#include "platform/file_dialog_folders.h"
#include "platform/system_colors.h"

namespace {

// Pixel measures of the grid: a swatch takes about the left half of its cell, and the width text
// goes to the right of it.
struct GridGeometry {
  int cellWidth, cellHeight, swatchWidth, swatchHeight, margin;
};

GridGeometry GeometryOf(const TevRect& client) {
  GridGeometry g{};
  // Sizes are made positive, so a rectangle with swapped edges gives the same grid. Divisions
  // round down: a client of 455 by 245 gives cells of 50 by 20, swatches of 25 by 16 and a margin
  // of 2, with 5 pixels left over at the right and at the bottom.
  int width = std::abs(client.Width()), height = std::abs(client.Height());
  g.cellWidth = width / TEV_PEN_GRID_COLUMNS;
  g.cellHeight = height / TEV_PEN_GRID_ROWS;
  g.swatchWidth = width / (2 * TEV_PEN_GRID_COLUMNS);
  g.swatchHeight = g.cellHeight * 4 / 5;
  g.margin = (g.cellHeight - g.swatchHeight) / 2;
  return g;
}

TevFileDialogSpec PenFileDialog(bool save) {
  TevFileDialogSpec spec;
  spec.save = save;
  TevLoadStringId(spec.title, save ? TEV_STR_PEN_FILE_SAVE_TITLE : TEV_STR_PEN_FILE_LOAD_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_PEN_FILE_FILTER);
  spec.defaultExtension = "KLM";
  return spec;
}

}  // namespace

// The index is row * 9 + column, counted from zero, and both SwatchRect and ColourAt rely on that
// order: cell 10, in row 1 and column 1, holds colour 48.
const std::array<int, TEV_PEN_GRID_COLUMNS * TEV_PEN_GRID_ROWS> CTevPenThicknessPreviewButton::kCells = {
    1,  2,   3,   4,   5,   6,   7,   8,   9,    //
    18, 48,  78,  108, 138, 168, 198, 228, 178,  //
    16, 46,  76,  106, 136, 166, 196, 226, 176,  //
    14, 44,  74,  104, 134, 164, 194, 224, 174,  //
    12, 42,  72,  102, 132, 162, 192, 222, 172,  //
    10, 40,  70,  100, 130, 160, 190, 220, 170,  //
    11, 41,  71,  101, 131, 161, 191, 221, 171,  //
    13, 43,  73,  103, 133, 163, 193, 223, 173,  //
    15, 45,  75,  105, 135, 165, 195, 225, 175,  //
    17, 47,  77,  107, 137, 167, 197, 227, 177,  //
    19, 49,  79,  109, 139, 169, 199, 229, 179,  //
    0,  235, 234, 233, 232, 230, 28,  26,  7,
};

TevRect CTevPenThicknessPreviewButton::SwatchRect(const TevRect& client, int cell) {
  GridGeometry g = GeometryOf(client);
  // In a client of 455 by 245, cell 10 gets left 50, top 20 + 2 = 22, right 75 and bottom 38.
  int left = (cell % TEV_PEN_GRID_COLUMNS) * g.cellWidth;
  int top = (cell / TEV_PEN_GRID_COLUMNS) * g.cellHeight + g.margin;
  return {left, top, left + g.swatchWidth, top + g.swatchHeight};
}

int CTevPenThicknessPreviewButton::ColourAt(const TevRect& client, int x, int y) {
  GridGeometry g = GeometryOf(client);
  // Checked before the divisions: a control under 9 pixels wide or 12 high has cells of size zero,
  // and dividing by them is undefined.
  if (g.cellWidth <= 0 || g.cellHeight <= 0 || x < 0 || y < 0) return -1;
  int column = x / g.cellWidth, row = y / g.cellHeight;
  // The strip right of the last column and below the last row is no cell.
  if (column >= TEV_PEN_GRID_COLUMNS || row >= TEV_PEN_GRID_ROWS) return -1;
  // In the same client, the point 60, 25 lies 10 pixels into column 1 and 3 below the swatch's
  // top, so it returns 48; at y = 21 the result here is -1, in the margin above the swatch.
  int inCell = y % g.cellHeight - g.margin;
  if (x % g.cellWidth >= g.swatchWidth || inCell < 0 || inCell >= g.swatchHeight) return -1;
  return kCells[row * TEV_PEN_GRID_COLUMNS + column];
}

void CTevPenThicknessPreviewButton::DrawItem(TevCanvas& canvas, const TevRect& client, bool, bool) {
  canvas.FillRect(client, TEV_COLOR_BUTTON_FACE);
  GridGeometry g = GeometryOf(client);
  TevCanvasFont font{"MS Sans Serif", g.swatchHeight, 400};
  for (size_t cell = 0; cell < kCells.size(); ++cell) {
    int colour = kCells[cell];
    TevRect swatch = SwatchRect(client, static_cast<int>(cell));
    TevFrameColorRect(canvas, swatch, TEV_COLOR_BLACK, TevIndexColor(colour));
    std::string width = TevFormatTrimmed(widths.Width(colour), "%f");
    // The font is as high as the swatch, so a bottom edge half that height below the middle sets
    // the text level with the swatch.
    canvas.DrawText(swatch.right + 3, swatch.top + swatch.Height() / 2 + g.swatchHeight / 2, width, font,
                    TEV_COLOR_BLACK, TEV_TEXT_LEFT | TEV_TEXT_BOTTOM);
  }
}

void CTevPenThicknessPreviewButton::OnLButtonDown(TevDialogWindow& dialog, const TevMouse& mouse) {
  TevRect item = dialog.ItemRect(TEV_IDC_PEN_PREVIEW);
  int colour = ColourAt({0, 0, item.Width(), item.Height()}, mouse.x, mouse.y);
  if (colour < 0) return;
  double width = widths.Width(colour);
  // When no new width is given, the copy and the picture stay as they are.
  if (!TevAskPenWidth(&width, dialog.Handle())) return;
  widths.SetWidth(colour, width);
  dialog.RedrawItem(TEV_IDC_PEN_PREVIEW);
}

CTevPenThicknessDialog::CTevPenThicknessDialog(TevWindowHandle parent)
    : CTevDialog(parent, TEV_DLG_PEN_THICKNESS) {}

void CTevPenThicknessDialog::OnInitDialog(TevDialogWindow& window) {
  CTevDialog::OnInitDialog(window);
  // Copied before the drawer is attached, so the first drawing already has the program's widths.
  preview_.widths = TevPens();
  window.SetItemDrawer(TEV_IDC_PEN_PREVIEW, &preview_);
}

void CTevPenThicknessDialog::OnCommand(TevDialogWindow& window, int id, int notification) {
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_PEN_SAVE) return OnSavePens(window);
  if (notification == TEV_BN_CLICKED && id == TEV_IDC_PEN_LOAD) return OnLoadPens(window);
  CTevDialog::OnCommand(window, id, notification);
}

void CTevPenThicknessDialog::OnOK(TevDialogWindow& window) {
  TevPens() = preview_.widths;
  window.EndDialog(TEV_IDOK);
}

void CTevPenThicknessDialog::OnSavePens(TevDialogWindow& window) {
  std::string path;
  if (!TevChooseFile(PenFileDialog(true), &path)) return;
  if (!TevWritePenFile(path, preview_.widths))
    TevMessageBoxIdEx(window.Handle(), TEV_STR_CANNOT_OPEN_FILE, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

void CTevPenThicknessDialog::OnLoadPens(TevDialogWindow& window) {
  std::string path;
  if (!TevChooseFile(PenFileDialog(false), &path)) return;
  // The file is read into the preview's copy only; the program's table does not change until OnOK.
  switch (TevReadPenFile(path, &preview_.widths)) {
    case TevPenFileResult::Ok: window.RedrawItem(TEV_IDC_PEN_PREVIEW); break;
    case TevPenFileResult::NotAPenFile:
      TevMessageBoxIdEx(window.Handle(), TEV_STR_CANNOT_OPEN_FILE, TEV_MB_OK | TEV_MB_ICONINFORMATION);
      break;
    case TevPenFileResult::CannotOpen: break;  // the open dialog offered it; it went meanwhile
  }
}
