#pragma once
// The frame's results written back into what it was built from
// (stages/frame_builder.h): the floors' displacements into the stories,
// each member's end forces of the 18 load columns into the result table of
// its beam, column or panel (the earthquake columns scaled up to the
// minimum base shear, and the basement's forces combined, as the project's
// switches ask), then the design passes the frame stage hands in.
#include <functional>

#include "analysis/analysis_context.h"
#include "stages/frame_builder.h"

// The progress window of the end forces and the design.
constexpr int TEV_STR_DESIGN_TITLE = 23430;     // "Betonarme hesabı"
constexpr int TEV_STR_END_FORCES_LINE = 23460;  // "Uç kuvvetleri hesaplanıyor."

// What the frame stage runs with the results: what the design marks once
// the solution is known to be stored, before the first result goes in (the
// continuity of the columns, which the end forces' minimum base shear and
// the design read); the torsion check after the displacements; the member
// design after the end forces and the code checks at the end. Each may be
// empty; without them the end forces alone are stored.
struct TevFrameDesignPasses {
  std::function<void(TevStoryFrame&)> beforeResults;
  std::function<void(TevStoryFrame&)> designMembers;
  std::function<void(TevStoryFrame&)> codeChecks;
  std::function<void(TevStoryFrame&)> torsionCheck;
};

// The floors' displacements of the solved model into the stories' load
// case values.
void TevStoreStoryDisplacements(TevStoryFrame& frame);
// The members' end forces into their entities' result tables.
void TevStoreMemberResults(TevStoryFrame& frame);
// Every result of a solved frame, in order: the passes before the results,
// the stories' factors put back to 1, the displacements, the torsion
// check, the end forces and the member design in the design's progress
// window, then the code checks.
void TevStoreFrameResults(TevAnalysisContext& context, TevStoryFrame& frame, const TevFrameDesignPasses& passes);
