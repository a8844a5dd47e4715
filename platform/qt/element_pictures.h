#pragma once
// The illustrations of the element settings dialogs, shown by their
// picture controls: the wall's four end offsets (picture 13301 of control
// 12301), a wall seen from its side with its top and bottom raised or
// lowered at either end; and a slab's label (picture 13065 of control
// 12065), its name in the circle whose diameter the slab dialog sets, with
// its thickness and loads beside it; a column's section with an arrow to
// each side it may grow towards (picture 13004 of control 12004).
#include "platform/image.h"

constexpr int TEV_PICTURE_WALL_OFFSETS = 13301;
constexpr int TEV_WALL_OFFSETS_WIDTH = 186;  // 124 x 80 dialog units
constexpr int TEV_WALL_OFFSETS_HEIGHT = 130;

constexpr int TEV_PICTURE_SLAB_LABEL = 13065;
constexpr int TEV_SLAB_LABEL_WIDTH = 186;  // 124 x 72 dialog units
constexpr int TEV_SLAB_LABEL_HEIGHT = 117;

constexpr int TEV_PICTURE_COLUMN_GROWTH = 13004;
constexpr int TEV_COLUMN_GROWTH_WIDTH = 78;  // 52 x 50 dialog units
constexpr int TEV_COLUMN_GROWTH_HEIGHT = 81;

// The picture of that resource number; empty when it is none of these.
TevImage TevElementPicture(int resource);
