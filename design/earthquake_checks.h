#pragma once
// The end of the frame stage: the earthquake-code checks and the capacity
// design in their order (weak columns, story shear share, the transverse
// redesign, column shears and stirrups, beam-column joints, panel shears
// and web bars), and the column and panel drivers of the capacity design.
#include "design/check_stories.h"

// Column shears, then every column that is not wall-like gets its
// stirrups and every column-like panel its capacity design and stirrups
// through a column standing in for it.
void TevDesignColumnCapacityShear(const TevCheckStories& scope, TevAnalysisProgress* progress);
// Panel shears, then web bars of wall-like columns and the other panels.
void TevDesignPanelCapacityShear(const TevCheckStories& scope, TevAnalysisProgress* progress);

void TevRunEarthquakeChecks(const TevCheckStories& scope, TevAnalysisProgress* progress);
