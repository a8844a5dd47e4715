#pragma once
// Dialog templates measure in dialog units: a quarter of the average
// character width across and an eighth of the character height down. The
// program lays every dialog out from one fixed base unit (6 x 13 pixels), so
// a dialog has the same size on every desktop.
#include "platform/dialog_window.h"

constexpr int TEV_DIALOG_BASE_X = 6;
constexpr int TEV_DIALOG_BASE_Y = 13;

inline int TevDialogUnitsToPixelsX(int units) { return units * TEV_DIALOG_BASE_X / 4; }
inline int TevDialogUnitsToPixelsY(int units) { return units * TEV_DIALOG_BASE_Y / 8; }

// The pixel rectangle of a control or dialog given in dialog units.
inline TevRect TevDialogRect(int x, int y, int cx, int cy) {
  int left = TevDialogUnitsToPixelsX(x), top = TevDialogUnitsToPixelsY(y);
  return {left, top, left + TevDialogUnitsToPixelsX(cx), top + TevDialogUnitsToPixelsY(cy)};
}
