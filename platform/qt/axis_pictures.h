#pragma once
// The illustration of the axis border dialog (picture 13302 of control
// 12302): the building contour inside the dashed axis border, with the
// four margins the boxes below it edit.
#include "platform/image.h"

constexpr int TEV_PICTURE_AXIS_BORDER_MARGINS = 13302;
constexpr int TEV_AXIS_BORDER_PICTURE_WIDTH = 186;  // 124 x 72 dialog units
constexpr int TEV_AXIS_BORDER_PICTURE_HEIGHT = 117;

// The picture of that resource number; empty when it is none of these.
TevImage TevAxisPicture(int resource);
