#pragma once
// "Poligon Kolona Dönüştür": a closed chain of selected lines becomes one
// polygon column standing on a node, in one undo step.
class CTevGraphWindow;

enum : int {
  TEV_CMD_POLYGON_COLUMN = 1275,
  TEV_STR_NO_SELECTED_LINE = 23690,     // "Seçili çizgi bulunamadı."
  TEV_STR_COLUMN_NOT_MADE = 23700,      // "Kolon oluşturulamadı."
  TEV_STR_COLUMN_ALREADY_HERE = 23710,  // "Burada zaten bir kolon var !"
  TEV_STR_TO_COLUMN_UNDONE = 3800,      // "Kolona dönüştürme geri alındı."
};

// Chains the selected lines from the last selected one in list order; a
// chain that does not close within 50 points, or closes with fewer than 3,
// and an insertion node that already carries a column are refused with a
// message box, leaving the drawing and the selection as they were.
// Returns true when the column was made.
bool TevMakePolygonColumn(CTevGraphWindow& window);
