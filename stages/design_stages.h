#pragma once
// The earthquake and frame stages as the driver runs them
// (stages/analysis_driver.h): the equivalent static forces, or the modal
// analysis of X and then Y on one analyzer (its condensed stiffness and
// its progress window serve both directions); and the frame analysis: the
// frame built from the stories (stages/frame_builder.h), solved
// (analysis/frame_analyzer.h) and its results written back with the design
// passes (stages/frame_results.h): the continuity of the columns marked
// once the solution is known to be stored, then the member design after
// the end forces, the torsion and the earthquake-code checks. Each is false
// when it refused its results, having told why.
#include <vector>

#include "analysis/analysis_context.h"
#include "design/frame_sections.h"
#include "stages/frame_results.h"

// Text of the mechanism the frame analysis refuses.
constexpr int TEV_STR_FRAME_MECHANISM = 29981;
// The frame's results the analysis refuses to store, being infinite or not
// numbers.
constexpr int TEV_STR_FRAME_NOT_FINITE = 29970;
// A frame with nothing to solve: no member on the stories, or no memory
// for its equations.
constexpr int TEV_STR_FRAME_NO_MEMORY = 29979;
constexpr int TEV_STR_FRAME_NO_MEMBERS = 29983;
// The earthquake forces of stories without weight are not computed.
constexpr int TEV_STR_NO_STORY_WEIGHT = 29982;

// The design passes of one frame stage, on the context's project and
// progress.
TevFrameDesignPasses TevDesignFramePasses(TevAnalysisContext& context);

// The frame's analysis of the stories into a fresh frame (order 0), with
// the passes given: build, solve, and the results with the passes; false
// when nothing was stored (no member on the stories, no memory for the
// equations, a mechanism, a member whose stiffness or a solution that is
// not finite, each told through the policy, then refused is set when
// given). What the build writes into panels
// (their fixed-end values) is put back when nothing is stored.
bool TevAnalyzeFrame(TevAnalysisContext& context, TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories,
                     const TevFrameDesignPasses& passes = {}, bool* refused = nullptr);
// The same on a frame of the sections given and the context's settings.
bool TevAnalyzeFrame(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                     const TevFrameSections& sections, const TevFrameDesignPasses& passes = {},
                     bool* refused = nullptr);

bool TevRunEquivalentStaticAnalysis(TevAnalysisContext& context);
// False, with the modal records of the project and its stories as they
// were, when a direction's results are not finite or it has none: no mode
// found (told by the analysis, or no stiffness to find one in) or left by
// the user's stop in the direction before it.
bool TevRunModalAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode);
// The modal analysis as the earthquake stage runs it: should it store a
// number that is not finite anywhere in the project's or the stories'
// modal records, the records are put back as they were and it refuses
// (TEV_STR_EARTHQUAKE_NOT_FINITE).
bool TevRunModalStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode);
// False too when it stored nothing because the model check (with check)
// refused the project.
bool TevRunFrameAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check);
