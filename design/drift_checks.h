#pragma once
// The story checks of the earthquake code on the floor displacements of
// the frame solution: torsional irregularity (the largest corner drift
// above 1.2 times the average), the drift ratio to the story above (above
// 1.5), the drift limit (0.0035, or 0.02 / R) and members that do not lie
// at a multiple of 90 degrees. Each sets a flag byte of the story.
#include "design/check_stories.h"
#include "core/geometry2d.h"

class TevStory;

// One story's values per earthquake case 0 to 3; corners in the order 1,
// 2, 4, 3.
struct TevDriftCheckRecord {
  int32_t story = -1;
  double corner[4][4] = {};       // the larger of dx and dy of the story's corner, [corner][case]
  double cornerBelow[4][4] = {};  // the same for the story below
  double average[4] = {};         // governing direction
  double averageAbove[4] = {};    // the story above, in the case's direction
  double eta[4] = {};
  double largest[4] = {}, smallest[4] = {};
  double ratioX[4] = {}, ratioY[4] = {};
};

// The displacement (dx, dy) of the four corners of the story's member
// extents in a load case: (xmin, ymin), (xmax, ymin), (xmin, ymax),
// (xmax, ymax); all (0, 0) without a story.
void TevStoryCornerDisplacements(int loadCase, const TevStory* story, GeoPoint2 corners[4]);

// Sets the four flags of every story. With a record the values of its
// story go there and the non-orthogonal pass is left out.
void TevCheckTorsionalIrregularity(const TevCheckStories& scope, TevDriftCheckRecord* record);
