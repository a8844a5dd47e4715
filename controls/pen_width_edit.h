#pragma once
// Changing the pen width of a colour index where the colour is chosen: a
// Shift+click on a colour button or in the colour palette offers the width
// in the one-line input dialog.
#include <cstdint>

#include "platform/user_interface.h"

constexpr int TEV_STR_NEW_PEN_WIDTH = 21770;  // "Yeni Kalınlık (mm) :"

// Offers the pen width of the colour index in millimetres ("%f" with its
// trailing zeros removed, at most 19 characters). After OK, a text that
// reads as a finite number above 1e-7 becomes the width; anything else
// leaves it.
void TevEditPenWidth(int32_t colour, TevWindowHandle parent);
// The same on a width of the caller's: true when *width changed.
bool TevAskPenWidth(double* width, TevWindowHandle parent);
