#pragma once
// What a story's formwork plan shows and captures of the story above it:
// the faces of the walls and the outlines of the slabs standing on walls,
// each in its entity's colour, drawn under the plan while the grid is on
// (the window's document keeps them), and the end nodes of those walls,
// which the cursor captures as it does the story's own nodes (the window's
// snapper keeps them). Gathered when the story window enters the formwork
// plan; the architectural plan has none.
#include <vector>

#include "core/geometry2d.h"

class TevDrawing;

// A segment of the story above, in its colour.
struct TevReferenceSegment {
  GeoSegment2 segment;
  int color;
};

// Adds what the drawing of the story above gives to segments and points.
void TevCollectFormworkReferences(const TevDrawing& above, std::vector<TevReferenceSegment>& segments,
                                  std::vector<GeoPoint2>& points);
