#pragma once
// The illustrations of the stair settings dialog, each a stair seen in
// plan with the sizes the boxes beside it edit measured in red: a straight
// flight with its story landing (picture 13084 of control 12084); two
// flights side by side turning round the well on winders, the outer side
// of the turn an arc (13089 of 12089); the same two flights joined by a
// half landing (13090 of 12090); and a spiral round its inner circle, its
// angle marked (13091 of 12091). Arrows on the walking line show the way
// up.
#include "platform/image.h"

constexpr int TEV_PICTURE_STAIR_STRAIGHT = 13084;
constexpr int TEV_PICTURE_STAIR_WINDERS = 13089;
constexpr int TEV_PICTURE_STAIR_HALF_LANDING = 13090;
constexpr int TEV_PICTURE_STAIR_SPIRAL = 13091;

// The picture of that resource number, the size of its control; empty
// when it is none of these.
TevImage TevStairPicture(int resource);
