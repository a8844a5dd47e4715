/*
 * Runs the structural analysis of a project in stages: loads, earthquake, frame, foundation and
 * rafts, either in one go or each on its own. An entry point checks the model, may ask the user,
 * then borrows the stories' drawings and hands them to the stage. The stages write into the
 * drawings, the story parameters and the project's analysis flags, then tell the listeners. The
 * slab stage does the same for a single story without touching the flags. The exports and the
 * views of selected members are thin calls into other modules.
 */
#include "stages/analysis_driver.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "analysis/beam_link_export.h"
#include "analysis/beam_load_sharing.h"
#include "analysis/cantilever_ends.h"
#include "analysis/footing_disp_view.h"
#include "analysis/slab_force_view.h"
#include "analysis/story_loads.h"
#include "core/messages.h"
#include "core/program_directory.h"
#include "design/column_continuity.h"
#include "design/footing_design.h"
#include "design/frame_sections.h"
#include "design/model_check.h"
#include "model/analysis_abort.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/entity.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_counts.h"
#include "model/structural_settings.h"
#include "model/undo_list.h"
#include "model/user_policy.h"
#include "stages/design_stages.h"
#include "stages/foundation_stage.h"
#include "stages/frame_builder.h"
#include "stages/frame_export.h"
#include "stages/raft_analyzer.h"
#include "stages/slab_analysis.h"
#include "stages/slab_plate_stage.h"
#include "stages/stage_band_progress.h"
#include "structure/load_entity.h"

namespace {

// Any value but zero in this settings byte turns the question on.
bool AskBeforeAnalysis(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials).Byte(TevMaterials::kRunFlag308) != 0;
}

// Runs an analysis story by story; one that refused its results stops the
// walk, what it stored for the stories before staying.
template <class Run>
bool EachStory(const std::vector<TevStoryDrawing>& stories, Run run) {
  for (const TevStoryDrawing& s : stories)
    if (!run(s)) return false;
  // A project without stories passes, as nothing refused.
  return true;
}

// With the question turned off in the settings this counts as a yes, and the policy is not called.
bool Confirmed(TevAnalysisContext& context) {
  if (!AskBeforeAnalysis(context.settings)) return true;
  TevQuestion question;
  question.textId = TEV_STR_ANALYSIS_QUESTION;
  question.byDefault = true;
  return context.policy.Ask(question);
}

// Every story's drawing, lent for one run or stage and given back when it
// ends; a story that cannot be had stops it before anything is written.
class StoryLoan {
 public:
  explicit StoryLoan(TevAnalysisContext& context) : context_(context) {}
  // Everything is undone in reverse: first each drawing gets its own settings back, then the
  // drawings are released. The other way round, a settings loan would end on a drawing already
  // given back.
  ~StoryLoan() {
    while (!settingsLoans_.empty()) settingsLoans_.pop_back();  // the last first: a drawing may be held twice
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) context_.drawings.Release(*it->story);
  }
  // A copy would release the same drawings a second time.
  StoryLoan(const StoryLoan&) = delete;
  StoryLoan& operator=(const StoryLoan&) = delete;

  // On failure the stories acquired so far stay in held_, and the destructor gives them back. The
  // caller only has to leave its scope.
  bool AcquireAll() {
    TevProject& project = context_.project;
    for (int i = 0; i < project.StoryCount(); ++i) {
      TevStory* story = project.GetStory(i);
      // An empty slot is skipped, so an index into Stories() need not be the story's index in the
      // project.
      if (!story) continue;
      TevDrawing* drawing = context_.drawings.Acquire(*story);
      if (!drawing) {
        std::string text;
        TevFormatStringId(text, TEV_STR_STORY_UNREADABLE, story->Name().c_str());
        TevNotice notice;
        notice.text = text;
        notice.kind = TevNoticeKind::kWarning;
        context_.policy.Tell(notice);
        return false;
      }
      // Held before the settings loan is made, so the destructor releases the drawing even if
      // making the loan throws.
      held_.push_back({story, drawing});
      // Regenerated for the run, its entities compute with the run's settings.
      settingsLoans_.push_back(std::make_unique<TevDrawingSettingsLoan>(*drawing, context_.settings));
    }
    return true;
  }
  const std::vector<TevStoryDrawing>& Stories() const { return held_; }

 private:
  TevAnalysisContext& context_;
  std::vector<TevStoryDrawing> held_;
  std::vector<std::unique_ptr<TevDrawingSettingsLoan>> settingsLoans_;
};

void RegenerateAll(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  for (const TevStoryDrawing& s : stories) context.drawings.Regenerate(*s.story, *s.drawing);
}

// What an analysis wrote into the drawings: their listeners repaint and
// the project is to be saved; no undo step is kept.
void TellResults(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  for (const TevStoryDrawing& s : stories) {
    TevDrawingChange change;
    change.drawing = s.drawing;
    change.cause = TevChangeCause::Results;
    change.whole = true;
    s.drawing->TellChange(change);
  }
  context.project.SetModified(true);
}

void SetState(TevProject& project, int which, bool on) { project.analysisFlags[which] = on ? 1 : 0; }

// The stories run from the top down, so the one above index 2 is index 1. The first has none and
// gives null.
const TevDrawing* DrawingAbove(const std::vector<TevStoryDrawing>& stories, size_t index) {
  return index > 0 ? stories[index - 1].drawing : nullptr;
}

// Story values (parameter index, value) of every story, reckoned before
// any is stored: a value that is not a number is told (of its story) and
// stores none.
using StoryValues = std::vector<std::vector<std::pair<int, double>>>;

// Takes one list of values per story, in the order of the stories. Two passes keep it all or
// nothing: if the third of three stories has a value that is not finite, the first two keep their
// old parameters as well.
bool StoreStoryValues(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                      const StoryValues& values) {
  for (size_t i = 0; i < stories.size(); ++i)
    for (const auto& [parameter, value] : values[i])
      if (!std::isfinite(value)) {
        TevTellUnfiniteResults(context, nullptr, stories[i].story);
        return false;
      }
  for (size_t i = 0; i < stories.size(); ++i)
    for (const auto& [parameter, value] : values[i]) stories[i].story->parameters[parameter] = value;
  return true;
}

// Reckons the dead weight, live load and centre of the vertical members of each story. The dead
// weight also needs the drawing above, so the order of the stories matters.
bool StoreSums(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  const TevStructSettings& settings = context.settings;
  namespace P = TevStoryParameter;
  StoryValues values;
  for (size_t i = 0; i < stories.size(); ++i) {
    TevDrawing& drawing = *stories[i].drawing;
    const GeoPoint2 centre = TevStoryVerticalMemberCentre(drawing);
    values.push_back({{P::kDeadWeight, TevStoryDeadWeight(settings, drawing, DrawingAbove(stories, i))},
                      {P::kLiveLoad, TevStoryLiveLoad(drawing)},
                      {P::kCentreX, centre.x},
                      {P::kCentreY, centre.y}});
  }
  return StoreStoryValues(context, stories, values);
}

// Stores the box around each story's members as four parameters; x2 and y2 are its upper bounds,
// x1 and y1 its lower ones.
bool StoreExtents(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories) {
  namespace P = TevStoryParameter;
  StoryValues values;
  for (const TevStoryDrawing& s : stories) {
    const GeoBox extents = TevStoryMemberExtents(*s.drawing);
    values.push_back({{P::kLargestX, extents.x2},
                      {P::kLargestY, extents.y2},
                      {P::kSmallestX, extents.x1},
                      {P::kSmallestY, extents.y1}});
  }
  return StoreStoryValues(context, stories, values);
}

// Works in three steps: the sums of every story, then slab by slab the loads and their sharing
// between beams, and last the fixed-end forces and extents over all stories. A refusal or an abort
// still tells the listeners, because part of the results may already be in the drawings.
TevStageResult LoadStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate) {
  TevStructSettings& settings = context.settings;
  TevProject& project = context.project;
  // The earthquake and frame results rest on the loads, so their flags go off before any load
  // changes and stay off if this stage stops early.
  SetState(project, TevAnalysisState::kEarthquakeLoads, false);
  SetState(project, TevAnalysisState::kFrame, false);
  TevComputeStoryShearAreas(settings, stories);
  if (regenerate) RegenerateAll(context, stories);
  if (!StoreSums(context, stories)) {
    TellResults(context, stories);
    return TevStageResult::Refused;
  }
  for (const TevStoryDrawing& s : stories) TevMarkCantileverEnds(*s.drawing);
  context.progress.Open(TEV_STR_LOAD_STAGE_TITLE);
  for (size_t i = 0; i < stories.size(); ++i) {
    const TevStoryDrawing& s = stories[i];
    // Collected once per story, after any regeneration, and lent to each slab analysis below. The
    // pointers must stay valid until the story is through.
    const std::vector<const TEV_LOAD_ENTITY*> loads = TevPlacedLoads(*s.drawing);
    // The first callback shows the slab at hand in the progress window, the second analyses it
    // with the story's loads.
    TevPrepareStoryLoads(
        settings, *s.drawing, DrawingAbove(stories, i),
        [&](const std::string& slab) {
          std::string text;
          TevFormatStringId(text, TEV_STR_LOAD_STAGE_LINE, slab.c_str(), s.story->Name().c_str());
          context.progress.SetLine(0, text);
        },
        [&settings, &context, &loads](TEV_SLAB_ENTITY& slab) { TevAnalyseSlab(settings, context.policy, slab, &loads); });
    // Looked at once per story, before its loads are shared. An abort in the second story leaves
    // the first one's beams loaded, while the second's loads are not shared and the fixed-end
    // forces are not computed.
    if (TevAnalysisAborted()) {
      // Taken back here, so the request does not stop a later run too.
      TevSetAnalysisAbort(false);
      context.progress.Close();
      TellResults(context, stories);
      return TevStageResult::Aborted;
    }
    TevShareLoadsBetweenBeams(*s.drawing);
  }
  context.progress.Close();
  // Needs all stories at once, so it waits until the last one has shared its loads.
  TevComputeBeamFixedEndForces(stories, TevDesignFrameSections(context.settings), context.settings);
  if (!StoreExtents(context, stories)) {
    TellResults(context, stories);
    return TevStageResult::Refused;
  }
  // Set only when every value has been stored; no early return above reaches it.
  SetState(project, TevAnalysisState::kVerticalLoads, true);
  TellResults(context, stories);
  std::string complete;
  context.progress.Prompt(TevLoadStringId(complete, TEV_STR_LOAD_STAGE_COMPLETE));
  return TevStageResult::Done;
}

// Chooses the analysis by the project's method. The frame flag goes off first, since the frame
// results rest on the earthquake loads.
TevStageResult EarthquakeStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                               bool regenerate) {
  TevProject& project = context.project;
  int32_t method = project.analysisMethod;
  bool modal = method == TEV_ANALYSIS_MODAL || method == TEV_ANALYSIS_MODAL_ONE_MODE;
  SetState(project, TevAnalysisState::kFrame, false);
  if (regenerate) RegenerateAll(context, stories);
  bool done = true;
  if (method == TEV_ANALYSIS_EQUIVALENT_STATIC) {
    done = TevRunEquivalentStaticAnalysis(context);
  } else if (modal) {
    // Both modal methods share one runner; the last argument limits it to one mode.
    done = TevRunModalStage(context, stories, method == TEV_ANALYSIS_MODAL_ONE_MODE);
  }
  if (!done) {
    TellResults(context, stories);
    return TevStageResult::Refused;
  }
  // Any other method analyses nothing, yet the stage counts as run.
  SetState(project, TevAnalysisState::kEarthquakeLoads, true);
  TellResults(context, stories);
  return TevStageResult::Done;
}

// The check argument is handed to the frame analysis, which makes the model check itself when
// asked to.
TevStageResult FrameStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate,
                          bool check) {
  if (regenerate) RegenerateAll(context, stories);
  // Refused by the check or by the analysis: nothing was stored.
  if (!TevRunFrameAnalysis(context, stories, check)) return TevStageResult::Refused;
  SetState(context.project, TevAnalysisState::kFrame, true);
  TellResults(context, stories);
  return TevStageResult::Done;
}

// Walks the stories three times: foundation grids, single footings, rafts. A walk starts only when
// the one before it went through, so a grid refused in the second of three stories leaves the
// third untouched and no footing or raft is run. The single footings never refuse.
TevStageResult FoundationStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                               bool regenerate) {
  if (regenerate) RegenerateAll(context, stories);
  const bool done =
      EachStory(stories,
                [&](const TevStoryDrawing& s) {
                  TevMarkCantileverEnds(*s.drawing);
                  return TevRunFoundationGrid(context, s);
                }) &&
      EachStory(stories,
                [&](const TevStoryDrawing& s) {
                  TevRunSingleFootings(context, s);
                  return true;
                }) &&
      EachStory(stories, [&](const TevStoryDrawing& s) { return TevRunRaftAnalysis(context, s, true); });
  // Told even after a refusal, since the stories before the refused one keep what was stored.
  TellResults(context, stories);
  return done ? TevStageResult::Done : TevStageResult::Refused;
}

// Uses the same raft analysis as the last walk of the foundation stage, but with its last argument
// false. A failure can mean two things, and the abort flag tells them apart.
TevStageResult RaftStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate) {
  if (regenerate) RegenerateAll(context, stories);
  const bool done = EachStory(stories, [&](const TevStoryDrawing& s) { return TevRunRaftAnalysis(context, s, false); });
  TellResults(context, stories);
  if (done) return TevStageResult::Done;
  // A raft slab that could not be meshed asked the run to stop.
  if (TevAnalysisAborted()) {
    TevSetAnalysisAbort(false);
    return TevStageResult::Aborted;
  }
  return TevStageResult::Refused;
}

// Check, question and loan, in that order, before a stage of its own.
template <class Run>
TevStageResult Entry(TevAnalysisContext& context, bool check, bool confirm, Run run) {
  // The model check holds the input check; without it the input check
  // still refuses what no analysis can use.
  if (check ? !TevCheckProjectAnalysable(context) : !TevCheckAnalysisInput(context)) return TevStageResult::Refused;
  // Asked before the loan, so a user who declines has no drawing loaded for nothing.
  if (confirm && !Confirmed(context)) return TevStageResult::Declined;
  // The loan lives until the stage has returned, so the list passed to it must not be kept beyond
  // the call.
  StoryLoan loan(context);
  if (!loan.AcquireAll()) return TevStageResult::Unreadable;
  return run(loan.Stories());
}

}  // namespace

// Makes one check, asks one question and takes one loan for all five stages. The first stage that
// is not done ends the run and gives its result; what earlier stages stored stays.
TevStageResult TevRunAnalysis(TevAnalysisContext& context) {
  TevSetAnalysisAbort(false);
  if (!TevCheckProjectAnalysable(context)) return TevStageResult::Refused;
  if (!Confirmed(context)) return TevStageResult::Declined;
  StoryLoan loan(context);
  if (!loan.AcquireAll()) return TevStageResult::Unreadable;
  const std::vector<TevStoryDrawing>& stories = loan.Stories();
  // Done once for the whole run, which is why each stage below gets false for regenerate.
  RegenerateAll(context, stories);
  TevStageResult result = LoadStage(context, stories, false);
  if (result == TevStageResult::Done) result = EarthquakeStage(context, stories, false);
  // The second false skips the model check, which already ran at the top.
  if (result == TevStageResult::Done) result = FrameStage(context, stories, false, false);
  if (result == TevStageResult::Done) result = FoundationStage(context, stories, false);
  if (result == TevStageResult::Done) result = RaftStage(context, stories, false);
  return result;
}

TevStageResult TevRunLoadStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  // The stage reads the abort flag, so a request left from before must not end it at its first
  // story.
  TevSetAnalysisAbort(false);
  return Entry(context, check, confirm,
               [&](const std::vector<TevStoryDrawing>& stories) { return LoadStage(context, stories, regenerate); });
}

TevStageResult TevRunEarthquakeStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  return Entry(context, check, confirm, [&](const std::vector<TevStoryDrawing>& stories) {
    return EarthquakeStage(context, stories, regenerate);
  });
}

// Entry makes only the input check here and the caller's check goes on to the stage, so the user
// is asked before the model check runs.
TevStageResult TevRunFrameStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  // The frame analysis runs the model check itself.
  return Entry(context, false, confirm, [&](const std::vector<TevStoryDrawing>& stories) {
    return FrameStage(context, stories, regenerate, check);
  });
}

// Runs without a question and with the input check alone.
TevStageResult TevRunFoundationStage(TevAnalysisContext& context, bool regenerate) {
  return Entry(context, false, false, [&](const std::vector<TevStoryDrawing>& stories) {
    return FoundationStage(context, stories, regenerate);
  });
}

TevStageResult TevRunRaftStage(TevAnalysisContext& context, bool regenerate) {
  return Entry(context, false, false,
               [&](const std::vector<TevStoryDrawing>& stories) { return RaftStage(context, stories, regenerate); });
}

// Borrows the one drawing by hand instead of through StoryLoan. The order has to hold: acquire,
// lend the settings, regenerate, analyse, tell, return the settings, release.
TevStageResult TevRunSlabStage(TevAnalysisContext& context, TevStory& story) {
  const TevStructSettings& settings = context.settings;
  if (!TevCheckAnalysisInput(context, &story)) return TevStageResult::Refused;
  TevDrawing* drawing = context.drawings.Acquire(story);
  if (!drawing) return TevStageResult::Unreadable;
  // An optional, so that the loan can be ended before the release below and not only at the end of
  // the function.
  std::optional<TevDrawingSettingsLoan> loan(std::in_place, *drawing, settings);
  context.drawings.Regenerate(story, *drawing);
  TevStoryDrawing s{&story, drawing};
  context.progress.Open(TEV_STR_SLAB_STAGE_TITLE);
  bool analysed = false;
  {
    // The inner block ends this helper before the progress window it writes to is closed.
    TevStageBandProgress progress(context.progress);
    analysed = TevRunSlabPlateStage(settings, context.policy, *s.drawing, &progress);
  }
  context.progress.Close();
  TellResults(context, {s});
  loan.reset();  // back to the settings it had before it is given back
  context.drawings.Release(story);
  // A slab that could not be analysed was told; the stage is not done.
  return analysed ? TevStageResult::Done : TevStageResult::Refused;
}

// Works on the drawing the caller already has, so there is no loan, no regeneration and no
// question.
bool TevRunSelectedBeamExport(TevAnalysisContext& context, TevDrawing& drawing) {
  return TevExportSelectedBeam(context.settings, drawing, context.policy);
}

std::unique_ptr<TevFootingDispView> TevRunSelectedFootingDisplacements(TevAnalysisContext& context,
                                                                       TevDrawing& drawing) {
  return TevShowSelectedFootingDisplacements(context.settings, drawing, context.policy);
}

// Like the two above, it uses the caller's drawing as it is; the progress is passed on unchanged.
std::unique_ptr<TevSlabForceView> TevRunSelectedSlabForces(TevAnalysisContext& context, TevDrawing& drawing,
                                                           TevBandProgress* progress) {
  return TevShowSelectedSlabForces(context.settings, drawing, context.policy, progress);
}

// Makes the full model check but asks nothing, then writes the frame into the program directory.
// It sets no analysis flag and tells no results.
TevStageResult TevRunFrameViewerExport(TevAnalysisContext& context) {
  return Entry(context, true, false, [&context](const std::vector<TevStoryDrawing>& stories) {
    TevExportFrame3d(stories, TevDesignFrameSections(context.settings), context.settings, TevProgramDirectory());
    return TevStageResult::Done;
  });
}

// True when the project holds at least one panel, after telling the user so. The export below does
// not ask this itself, so a caller has to do it first.
bool TevSap90Refused(TevAnalysisContext& context) {
  if (TevCountPanels(context.settings, context.project) == 0) return false;
  TevNotice notice;
  notice.textId = TEV_STR_SAP90_PANELS;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
  return true;
}

TevStageResult TevRunSap90Export(TevAnalysisContext& context, const std::string& path) {
  return Entry(context, false, false, [&context, &path](const std::vector<TevStoryDrawing>& stories) {
    if (TevExportSap90(context.project, stories, TevDesignFrameSections(context.settings), context.settings, path) ==
        TevExportResult::Failed) {
      // A failed export reaches the user through this notice alone; the stage result does not show
      // it.
      TevNotice notice;
      notice.textId = TEV_STR_BAD_FILE;
      context.policy.Tell(notice);
    }
    return TevStageResult::Done;
  });
}
