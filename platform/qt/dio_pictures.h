#pragma once
// The illustrations of the door and window dialogs: beside the five boxes
// of the settings, what each measures (the distance along the wall, the
// sill, the height, the width and the thickness: pictures 13093 to 13097
// of controls 12093 to 12097); in the label settings, the label with its
// circle, leaders and figures (13006) and the two sides it may take
// (13007).
#include "platform/image.h"

constexpr int TEV_PICTURE_DIO_DISTANCE = 13093;
constexpr int TEV_PICTURE_DIO_SILL = 13094;
constexpr int TEV_PICTURE_DIO_HEIGHT = 13095;
constexpr int TEV_PICTURE_DIO_WIDTH = 13096;
constexpr int TEV_PICTURE_DIO_THICKNESS = 13097;
constexpr int TEV_DIO_MEASURE_WIDTH = 36;  // 24 x 14 dialog units
constexpr int TEV_DIO_MEASURE_HEIGHT = 23;

constexpr int TEV_PICTURE_DIO_LABEL = 13006;
constexpr int TEV_DIO_LABEL_WIDTH = 186;  // 124 x 82 dialog units
constexpr int TEV_DIO_LABEL_HEIGHT = 133;
constexpr int TEV_PICTURE_DIO_LABEL_SIDES = 13007;
constexpr int TEV_DIO_LABEL_SIDES_WIDTH = 180;  // 120 x 36 dialog units
constexpr int TEV_DIO_LABEL_SIDES_HEIGHT = 59;

// The picture of that resource number; empty when it is none of these.
TevImage TevDioPicture(int resource);
