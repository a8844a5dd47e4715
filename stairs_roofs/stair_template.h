#pragma once
// The plan templates stairs are placed from: the outline corners of a
// type, relative to the placement point, with the edges the stair is
// built of, as the current stair settings size them.
#include <utility>
#include <vector>

#include "core/geometry2d.h"
#include "model/byte_block.h"

struct TevStairTemplate {
  std::vector<GeoPoint2> corners;             // relative to the placement point
  std::vector<std::pair<int, int>> edges;     // corner pairs: the outline in order, then the inner lines
  std::vector<int> kinds, flights;            // per edge
  std::vector<int> referenceCorners;          // the corners that may lie on the placement point
};

// The template of a stair type (100, 101 or 102) from the stair settings:
// the corner reference[choice] (wrapped into the list) on the placement
// point, the template mirrored about the x axis and then about the y axis
// as asked. With the story landing on and one of the first two reference
// corners chosen, the placement point is the landing's front corner.
// Empty for any other type.
TevStairTemplate TevStairTemplateOf(TevByteView settings, int type, int choice, bool mirrorX, bool mirrorY);
