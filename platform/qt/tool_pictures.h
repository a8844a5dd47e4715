#pragma once
// The illustrations of the editing tools' dialogs: beside the array
// dialog's two spacing types, a row of three copies with the spacing
// measured between neighbours (picture 13001 of control 12001) and from
// the first copy to the last (picture 13002 of control 12002).
#include "platform/image.h"

constexpr int TEV_PICTURE_ARRAY_PER_COPY = 13001;
constexpr int TEV_PICTURE_ARRAY_TO_LAST = 13002;
constexpr int TEV_ARRAY_PICTURE_WIDTH = 66;  // 44 x 26 dialog units
constexpr int TEV_ARRAY_PICTURE_HEIGHT = 42;

// The picture of that resource number; empty when it is none of these.
TevImage TevToolPicture(int resource);
