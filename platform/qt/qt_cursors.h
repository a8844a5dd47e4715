#pragma once
// The drawing surface's cursors by their resource numbers, drawn by us: a
// crosshair for drawing, with a small sign of what the mode makes beside
// it (a wall, an axis, a captured node, a node to pick), the pick box of
// selection, a magnifier for the zoom and a hand for the pan. Numbers we
// have no picture for show the plain crosshair.
#include <QCursor>

QCursor TevQtCursor(int resource);
