#pragma once
// Irregularities of the vertical structure between stories: the story
// shear areas, which flag weak stories and set the R multiplier, and the
// columns and panels that stand on a beam of the story below instead of on
// a column, which are marked with the beams under them.
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_NODE;
class TevDrawing;

// The sums of one story per direction (0 X, 1 Y), in m²: columns,
// wall-like members, infill walls, the effective area ΣAe = columns +
// wall-like + 0.15 infill, and its ratio to the story above (0 when the
// story above has none, or for the top story).
struct TevStoryShearAreas {
  int story = -1;  // the index whose sums are asked for
  double columns[2] = {0, 0};
  double wallLike[2] = {0, 0};
  double infill[2] = {0, 0};
  double effective[2] = {0, 0};
  double ratio[2] = {0, 0};
};

// The shear area pass over the stories (top first): clears and sets the
// weak-story flags, and writes the R multiplier (1.25 ηmin when the least
// ratio lies in 0.6 ... 0.8, else 1) into the settings of the run, which
// the later earthquake passes read. The sums of report->story go into
// the report when one is given.
void TevComputeStoryShearAreas(TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                               TevStoryShearAreas* report = nullptr);

// The drawing below has a node at the node's plan position with no column
// and no panel, and at least one ordinary beam.
bool TevColumnStandsOnBeam(const TEV_NODE& node, const TevDrawing& below);
// The continuity pass: clears state bit 4096 everywhere, then marks the
// columns and panels standing on a beam, the beams under them and their
// story's column-on-a-beam flag.
void TevMarkContinuousColumns(const std::vector<TevStoryDrawing>& stories);
