#pragma once
// The cross dimension: the distances between points along a line (clicked
// points and the places a picked line crosses lines, axes and wall faces)
// and their total, built as one block in the look of the dimension
// settings. The block is a plain drawing: it does not follow what it
// measured.
#include <vector>

#include "core/geometry2d.h"
#include "model/byte_block.h"

class TEV_BLOCK_ENTITY;
class TEV_ENTITY;
class TevDrawing;

// Where the segment crosses the entity: a line's or axis's segment once,
// a member's outline faces (a wall's) each; nothing for other kinds.
std::vector<GeoPoint2> TevCrossDimensionCrossings(TEV_ENTITY& entity, const GeoSegment2& line);

// The block of the points in the settings' look (TevDimensionSettings),
// not yet in the drawing; null with fewer than two points or with both the
// detail and the total row off.
TEV_BLOCK_ENTITY* TevBuildCrossDimension(TevDrawing& drawing, std::vector<GeoPoint2> points, TevByteView settings);
