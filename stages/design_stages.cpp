#include "stages/design_stages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "analysis/dynamic_analyzer.h"
#include "analysis/equivalent_static.h"
#include "core/messages.h"
#include "design/column_continuity.h"
#include "design/drift_checks.h"
#include "design/earthquake_checks.h"
#include "design/member_design.h"
#include "design/model_check.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/modal_results.h"
#include "model/project.h"
#include "model/story.h"
#include "model/user_policy.h"
#include "stages/frame_builder.h"
#include "structure/beam_entity.h"

namespace {

void Tell(TevAnalysisContext& context, int textId) {
  TevNotice notice;
  notice.textId = textId;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
}

// The frame's build writes the panels' fixed-end values; a run that stores
// nothing puts them back as they were.
class PanelEndsKept {
 public:
  explicit PanelEndsKept(const std::vector<TevStoryDrawing>& stories) {
    for (const TevStoryDrawing& s : stories)
      if (s.drawing)
        for (TEV_BEAM_ENTITY* beam : TevEntitiesOf<TEV_BEAM_ENTITY>(s.drawing->Entities()))
          if (beam->IsPanel()) kept_.push_back({beam, beam->fixedEnd});
  }
  void PutBack() const {
    for (const auto& [panel, ends] : kept_) panel->fixedEnd = ends;
  }

 private:
  std::vector<std::pair<TEV_BEAM_ENTITY*, decltype(TEV_BEAM_ENTITY::fixedEnd)>> kept_;
};

// The modal records of the project and its stories as a modal run found
// them, put back when the stage stores nothing: one direction's results
// are no run's, and a number that is not finite is no result.
class ModalRecordsKept {
 public:
  explicit ModalRecordsKept(TevProject& project) : project_(project), x_(project.modalX), y_(project.modalY) {
    for (int i = 0; i < project.StoryCount(); ++i)
      if (const TevStory* story = project.GetStory(i)) stories_.push_back({story->modalX, story->modalY});
  }
  bool StoredFinite() const {
    auto finite = [](const std::vector<double>& values) {
      return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
    };
    for (const TEV_MODAL_SUMMARY* s : {&project_.modalX, &project_.modalY})
      if (!finite(s->period) || !finite(s->spectrumCoefficient) || !finite(s->eigenvalue) ||
          !finite(s->sqrtGeneralisedMass) || !finite(s->participationFactor))
        return false;
    for (int i = 0; i < project_.StoryCount(); ++i) {
      const TevStory* story = project_.GetStory(i);
      for (const TEV_STORY_MODAL_RESULTS* r : {&story->modalX, &story->modalY})
        if (!std::isfinite(r->equivalentStaticForce) || !std::isfinite(r->combinedModalForce) || !finite(r->s) ||
            !finite(r->unreducedForce) || !finite(r->reducedAcceleration) || !finite(r->storyForce) ||
            !finite(r->shape) || !finite(r->normalisedShape) || !finite(r->participationShape))
          return false;
    }
    return true;
  }
  void PutBack() const {
    project_.modalX = x_, project_.modalY = y_;
    for (size_t i = 0; i < stories_.size(); ++i) {
      TevStory* story = project_.GetStory(static_cast<int>(i));
      story->modalX = stories_[i].first, story->modalY = stories_[i].second;
    }
  }

 private:
  TevProject& project_;
  TEV_MODAL_SUMMARY x_, y_;
  std::vector<std::pair<TEV_STORY_MODAL_RESULTS, TEV_STORY_MODAL_RESULTS>> stories_;
};

}  // namespace

TevFrameDesignPasses TevDesignFramePasses(TevAnalysisContext& context) {
  TevFrameDesignPasses passes;
  // Marked once the run is known to store its results: a refused run
  // leaves the marks as they were.
  passes.beforeResults = [](TevStoryFrame& frame) { TevMarkContinuousColumns(frame.stories); };
  passes.designMembers = [&context](TevStoryFrame& frame) {
    TevDesignFrameMembers(context.settings, frame.model, frame.entities, frame.stories, context.project, &context.progress);
    // Tie beams are no frame members: they take the axial forces the
    // run has just left on the columns they tie.
    for (const TevStoryDrawing& story : frame.stories)
      if (story.drawing) TevDesignStoryTieBeams(context.settings, *story.drawing, context.project);
  };
  passes.torsionCheck = [&context](TevStoryFrame& frame) {
    TevCheckTorsionalIrregularity({context.project, frame.stories, context.settings}, nullptr);
  };
  passes.codeChecks = [&context](TevStoryFrame& frame) {
    TevRunEarthquakeChecks({context.project, frame.stories, context.settings}, &context.progress);
  };
  return passes;
}

bool TevAnalyzeFrame(TevAnalysisContext& context, TevStoryFrame& frame, const std::vector<TevStoryDrawing>& stories,
                     const TevFrameDesignPasses& passes, bool* refusedOut) {
  bool refused = false;
  const PanelEndsKept panels(stories);
  const TevBandResult result = TevSolveFrame(frame, stories);
  // Nothing is stored, nor anything marked, before the solution is known to
  // be one: a mechanism gives displacements without meaning.
  if (const TevFrameMember* member = frame.model.unfiniteMember) {
    TevTellUnfiniteResults(context, frame.Entity(*member), frame.StoryOf(*member));
    refused = true;
  } else if (!result.finite) {
    Tell(context, TEV_STR_FRAME_NOT_FINITE);
    refused = true;
  } else if (result.ok && result.mechanismEquation) {
    Tell(context, TEV_STR_FRAME_MECHANISM);
    refused = true;
  } else if (!result.ok) {
    Tell(context, frame.model.equationCount > 0 ? TEV_STR_FRAME_NO_MEMORY : TEV_STR_FRAME_NO_MEMBERS);
    refused = true;
  }
  if (refusedOut) *refusedOut = refused;
  if (!result.ok || refused) {
    panels.PutBack();
    return false;
  }
  TevStoreFrameResults(context, frame, passes);
  return true;
}

bool TevAnalyzeFrame(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                     const TevFrameSections& sections, const TevFrameDesignPasses& passes, bool* refused) {
  TevStoryFrame frame(0, sections, context.settings);
  return TevAnalyzeFrame(context, frame, stories, passes, refused);
}

bool TevRunEquivalentStaticAnalysis(TevAnalysisContext& context) {
  TevEquivalentStatic results[2];
  if (!TevAnalyzeEarthquakeStatic(context.project, context.settings, results)) {
    Tell(context, TEV_STR_EARTHQUAKE_NOT_FINITE);
    return false;
  }
  if (results[0].weightless || results[1].weightless) {
    std::string text;
    context.progress.Prompt(TevLoadStringId(text, TEV_STR_NO_STORY_WEIGHT));
  }
  return true;
}

bool TevRunModalAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode) {
  const ModalRecordsKept records(context.project);
  bool analysed = true, unfinite = false;
  {
    // The floors' equations numbered last, as the condensation needs.
    TevStoryFrame frame(1, TevDesignFrameSections(context.settings), context.settings);
    TevPrepareFrameModel(frame, stories);
    // Closes its progress window as it goes, before a refusal is told.
    TEV_DYNAMIC_ANALYZER analyzer(context, frame.model, oneMode);
    // A direction without a mode has no earthquake forces (the analysis
    // told which), nor has one the user's stop left: nothing is designed
    // on the other direction's alone.
    for (int direction : {0, 1}) {
      analysed = analyzer.Analyze(direction);
      unfinite = analyzer.Unfinite();
      if (!analysed) break;
    }
  }
  if (analysed) return true;
  records.PutBack();
  if (unfinite) Tell(context, TEV_STR_EARTHQUAKE_NOT_FINITE);
  return false;
}

bool TevRunModalStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool oneMode) {
  const ModalRecordsKept kept(context.project);
  if (!TevRunModalAnalysis(context, stories, oneMode)) return false;
  if (kept.StoredFinite()) return true;
  kept.PutBack();
  Tell(context, TEV_STR_EARTHQUAKE_NOT_FINITE);
  return false;
}

bool TevRunFrameAnalysis(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check) {
  if (check && !TevCheckProjectAnalysable(context)) return false;
  bool refused = false;
  TevAnalyzeFrame(context, stories, TevDesignFrameSections(context.settings), TevDesignFramePasses(context), &refused);
  return !refused;
}
