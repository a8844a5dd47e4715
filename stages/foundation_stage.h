#pragma once
// The foundation stage of one story: its continuous foundations and tie
// beams analysed as one grid on elastic soil, then the foundation beams
// designed in four passes over the members (envelope with the span moment
// from the soil pressure, chain extremes, footing and span bars, support
// bars and stirrups), each pass for all members before the next. Each
// strip's flange plate is analysed across it from the grid's settlements
// (analysis/foundation_plate_analyzer.h); every single footing is analysed
// as a plate on the soil and designed (design/footing_design.h).
#include <string>

#include "analysis/analysis_context.h"

class TEV_FOUNDATION_ANALYZER;

// False when the grid refused its results (not finite), told through the
// context.
bool TevRunFoundationGrid(TevAnalysisContext& context, const TevStoryDrawing& story);
// The four passes on an analysed grid, with the settings it was built with.
void TevDesignFoundationGrid(TEV_FOUNDATION_ANALYZER& grid, const TevProject& project, const std::string& storyName,
                             TevAnalysisProgress* progress);
// Every single footing of the story analysed and designed.
void TevRunSingleFootings(TevAnalysisContext& context, const TevStoryDrawing& story);
