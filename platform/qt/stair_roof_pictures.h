#pragma once
// The illustrations of the stair and roof settings dialogs, the sizes the
// boxes beside them edit measured in red. The stair types in plan: a straight
// flight with its story landing (picture 13084 of control 12084); two
// flights side by side turning round the well on winders, the outer side
// of the turn an arc (13089 of 12089); the same two flights joined by a
// half landing (13090 of 12090); and a spiral round its inner circle, its
// angle marked (13091 of 12091). Arrows on the walking line show the way
// up. Beside them the roof settings' section through an eave (22740 of
// control 21740): the sloping roof of its thickness on the wall at the
// roof's level, the overhang past the wall, and the gutter's width and
// depth at the eave.
#include "platform/image.h"

constexpr int TEV_PICTURE_STAIR_STRAIGHT = 13084;
constexpr int TEV_PICTURE_STAIR_WINDERS = 13089;
constexpr int TEV_PICTURE_STAIR_HALF_LANDING = 13090;
constexpr int TEV_PICTURE_STAIR_SPIRAL = 13091;
constexpr int TEV_PICTURE_ROOF_EAVE = 22740;

// The picture of that resource number, the size of its control; empty
// when it is none of these.
TevImage TevStairRoofPicture(int resource);
