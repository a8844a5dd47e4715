#pragma once
// The earthquake and frame stages as the driver runs them
// (stages/analysis_driver.h): the equivalent static forces, or the modal
// analysis of X and then Y on one analyzer (its condensed stiffness and
// its progress window serve both directions); and the frame analysis with
// the design passes, the continuity of the columns marked once the solution
// is known to be stored, then the member design after the end forces, the
// torsion and the earthquake-code checks. Each is false when it refused
// its results, having told why.
#include <vector>

#include "analysis/analysis_context.h"
#include "analysis/frame_analyzer.h"

// The design passes of one frame stage, on the context's project and
// progress.
TevFrameDesignPasses TevDesignFramePasses(TevAnalysisContext& context);

bool TevRunEquivalentStaticAnalysis(TevAnalysisContext& context);
bool TevRunModalAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode);
// False too when it stored nothing because the model check (with check)
// refused the project.
bool TevRunFrameAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check);
