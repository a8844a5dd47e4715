#pragma once
// The fixed colours of the program's own controls. They are not taken from
// the desktop's theme: the picture buttons and frames are drawn to match
// their bitmaps, which were made on the classic light-grey face.
#include "platform/canvas.h"

constexpr TevColor TEV_COLOR_BLACK = TevArgb(0x00, 0x00, 0x00);
constexpr TevColor TEV_COLOR_WHITE = TevArgb(0xFF, 0xFF, 0xFF);
// Face of buttons and owner-drawn controls: the light grey of the 16-colour
// system palette.
constexpr TevColor TEV_COLOR_BUTTON_FACE = TevArgb(0xC0, 0xC0, 0xC0);
