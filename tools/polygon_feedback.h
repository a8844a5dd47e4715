#pragma once
// The feedback of a polygon entered corner by corner (the contour, the
// area inquiry), inverted so that drawing it again erases it: a cross at
// the first corner, the sides so far and the rubber band to the cursor.
#include <vector>

#include "core/geometry2d.h"

class TevScreenOutput;

void TevDrawPolygonFeedback(TevScreenOutput& screen, const std::vector<GeoPoint2>& corners, const GeoPoint2& cursor);
