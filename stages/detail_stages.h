#pragma once
// The detail drawings as the desktop asks for them, run like the stages on
// a context: its settings, its policy for what they tell and its lender
// for the story's drawing. The rib details of a story's ribbed or waffle
// slabs go onto numbered sheets opened through the host; the foundation
// beams' detail blocks of a story are handed back for the sheets.
#include <memory>
#include <vector>

#include "analysis/analysis_context.h"

class TEV_BLOCK_ENTITY;
class TevDrawing;
class TevSheetHost;
class TevStory;

// The rib details of the story's ribbed slabs, or its waffle slabs.
void TevRunRibDetails(TevAnalysisContext& context, TevStory& story, TevSheetHost& sheets, bool waffle);

// The foundation beams' detail blocks of the story, its drawing
// regenerated first; the blocks are built in work, which holds them until
// they are placed. The beams left out for want of bars and the members
// without a stirrup spacing are told by name.
std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> TevRunFoundationDetails(TevAnalysisContext& context, TevStory& story,
                                                                       TevDrawing& work);
