#include "stages/design_stages.h"

#include "analysis/dynamic_analyzer.h"
#include "core/prompt_line.h"
#include "design/column_continuity.h"
#include "design/drift_checks.h"
#include "design/earthquake_checks.h"
#include "design/frame_sections.h"
#include "design/member_design.h"
#include "design/model_check.h"
#include "model/user_policy.h"

namespace {

void TellEarthquakeRefused(TevAnalysisContext& context) {
  TevNotice notice;
  notice.textId = TEV_STR_EARTHQUAKE_NOT_FINITE;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
}

}  // namespace

TevFrameDesignPasses TevDesignFramePasses(TevAnalysisContext& context) {
  TevFrameDesignPasses passes;
  // Marked once the run is known to store its results: a refused run
  // leaves the marks as they were.
  passes.beforeResults = [](TEV_FRAME_ANALYZER& frame) { TevMarkContinuousColumns(frame.storyDrawings); };
  passes.designMembers = [&context](TEV_FRAME_ANALYZER& frame) {
    TevDesignFrameMembers(context.settings, frame, context.project, &context.progress);
    // Tie beams are no frame members: they take the axial forces the
    // run has just left on the columns they tie.
    for (const TevStoryDrawing& story : frame.storyDrawings)
      if (story.drawing) TevDesignStoryTieBeams(context.settings, *story.drawing, context.project);
  };
  passes.torsionCheck = [&context](TEV_FRAME_ANALYZER& frame) {
    TevCheckTorsionalIrregularity({context.project, frame.storyDrawings, context.settings}, nullptr);
  };
  passes.codeChecks = [&context](TEV_FRAME_ANALYZER& frame) {
    TevRunEarthquakeChecks({context.project, frame.storyDrawings, context.settings}, &context.progress);
  };
  return passes;
}

bool TevRunEquivalentStaticAnalysis(TevAnalysisContext& context) {
  TevEquivalentStatic results[2];
  if (!TEV_FRAME_ANALYZER::AnalyzeEarthquakeStatic(context.project, results)) {
    TellEarthquakeRefused(context);
    return false;
  }
  if (results[0].weightless || results[1].weightless) TevShowPrompt(TEV_STR_NO_STORY_WEIGHT);
  return true;
}

bool TevRunModalAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode) {
  bool refused = false;
  {
    // Closes its progress window as it goes, before a refusal is told.
    TEV_DYNAMIC_ANALYZER analyzer(context, stories, oneMode, TevDesignFrameSections(context.settings));
    for (int direction : {0, 1}) {
      analyzer.Analyze(direction);
      refused = analyzer.Unfinite();
      if (refused) break;
    }
  }
  if (refused) TellEarthquakeRefused(context);
  return !refused;
}

bool TevRunFrameAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check) {
  if (check && !TevCheckProjectAnalysable(context)) return false;
  TEV_FRAME_ANALYZER frame(0, TevDesignFrameSections(context.settings), TevDesignFramePasses(context));
  frame.Analyze(context, stories);
  return !frame.refused;
}
