/*
 * Runs the structural analysis as a chain of stages (vertical loads, earthquake, frame,
 * foundations, raft), going on only while each one reports Done. A full run passes the model check
 * and the question first, then borrows the story drawings once and hands the same list to each
 * stage. The stages call hooks kept in one table for the whole process and write into the
 * drawings, the story parameters and the project's state bytes. The hooks a stage needs must be
 * installed before it starts, because it works from a copy of the table. Drawings go back only
 * after the results have been told to their listeners.
 */
#include "analysis/analysis_driver.h"

#include <algorithm>
#include <utility>

#include "analysis/cantilever_ends.h"
#include "analysis/frame_analyzer.h"
#include "analysis/story_loads.h"
#include "core/messages.h"
#include "core/program_directory.h"
#include "core/prompt_line.h"
#include "model/analysis_abort.h"
#include "model/drawing.h"
#include "model/drawing_change.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/story.h"
#include "model/structural_counts.h"
#include "model/undo_list.h"
#include "model/user_policy.h"

namespace {

// The local static is built at the first call, so hooks can be installed even during another
// file's static initialisation. The reference lets the installer replace the table in place.
TevAnalysisStages& Installed() {
  static TevAnalysisStages stages;
  return stages;
}

// A zero byte here makes Confirmed answer yes without reaching the user policy.
bool AskBeforeAnalysis() {
  return TevStructSubView(TevSS(), TevStructSub::kMaterials).Byte(TevMaterials::kRunFlag308) != 0;
}

// The model check; none installed refuses nothing.
bool Analysable(TevAnalysisContext& context) {
  const auto& check = Installed().modelCheck;
  return !check || check(context);
}

bool Confirmed(TevAnalysisContext& context) {
  if (!AskBeforeAnalysis()) return true;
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
  ~StoryLoan() {
    // Only the drawings that were really lent go back, the last one first. If the third story
    // fails, the two before it are released here.
    for (auto it = held_.rbegin(); it != held_.rend(); ++it) context_.drawings.Release(*it->story);
  }
  // A copy would release the same drawings a second time.
  StoryLoan(const StoryLoan&) = delete;
  StoryLoan& operator=(const StoryLoan&) = delete;

  bool AcquireAll() {
    TevProject& project = context_.project;
    for (int i = 0; i < project.StoryCount(); ++i) {
      TevStory* story = project.GetStory(i);
      // Empty slots are skipped, so a position in the list can differ from the project's story
      // index: with slot 1 empty, the story of slot 2 stands at position 1.
      if (!story) continue;
      TevDrawing* drawing = context_.drawings.Acquire(*story);
      if (!drawing) {
        std::string text;
        TevFormatStringId(text, TEV_STR_STORY_UNREADABLE, story->Name().c_str());
        TevNotice notice;
        notice.text = text;
        notice.kind = TevNoticeKind::kWarning;
        context_.policy.Tell(notice);
        // What was borrowed so far stays in held_ for the destructor to give back.
        return false;
      }
      held_.push_back({story, drawing});
    }
    return true;
  }
  const std::vector<TevStoryDrawing>& Stories() const { return held_; }

 private:
  TevAnalysisContext& context_;
  std::vector<TevStoryDrawing> held_;
};

// Goes through the drawing source rather than straight to the geometry code, so a source that
// overrides Regenerate is respected.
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

// The index is not checked, so it must be one of the TevAnalysisState constants.
void SetState(TevProject& project, int which, bool on) { project.analysisFlags[which] = on ? 1 : 0; }

// The list runs from the top down, so the story above is the entry before: index 2 gets the
// drawing of entry 1, and index 0 gets null.
const TevDrawing* DrawingAbove(const std::vector<TevStoryDrawing>& stories, size_t index) {
  return index > 0 ? stories[index - 1].drawing : nullptr;
}

// Only the dead weight looks at the story above; the live load and the centre come from this
// drawing alone. Earlier values are overwritten.
void StoreSums(TevStory& story, TevDrawing& drawing, const TevDrawing* above) {
  namespace P = TevStoryParameter;
  story.parameters[P::kDeadWeight] = TevStoryDeadWeight(drawing, above);
  story.parameters[P::kLiveLoad] = TevStoryLiveLoad(drawing);
  GeoPoint2 centre = TevStoryVerticalMemberCentre(drawing);
  story.parameters[P::kCentreX] = centre.x;
  story.parameters[P::kCentreY] = centre.y;
}

void StoreExtents(TevStory& story, TevDrawing& drawing) {
  namespace P = TevStoryParameter;
  GeoBox extents = TevStoryMemberExtents(drawing);
  story.parameters[P::kLargestX] = extents.x2;
  story.parameters[P::kLargestY] = extents.y2;
  story.parameters[P::kSmallestX] = extents.x1;
  story.parameters[P::kSmallestY] = extents.y1;
}

TevStageResult LoadStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate) {
  // The copy keeps the functions alive and unchanged even if the table is replaced while the stage
  // runs.
  const TevAnalysisStages stages = Installed();
  TevProject& project = context.project;
  // New loads make earlier earthquake and frame results stale, so their bytes fall before anything
  // is written and stay down if the stage is aborted.
  SetState(project, TevAnalysisState::kEarthquakeLoads, false);
  SetState(project, TevAnalysisState::kFrame, false);
  if (stages.storyShearAreas) stages.storyShearAreas(context, stories);
  if (regenerate) RegenerateAll(context, stories);
  // A loop of its own, ahead of the loads: preparing a story's loads is given the drawing above as
  // well, and both then have their cantilever ends marked.
  for (size_t i = 0; i < stories.size(); ++i) {
    StoreSums(*stories[i].story, *stories[i].drawing, DrawingAbove(stories, i));
    TevMarkCantileverEnds(*stories[i].drawing);
  }
  context.progress.Open(TEV_STR_LOAD_STAGE_TITLE);
  for (size_t i = 0; i < stories.size(); ++i) {
    const TevStoryDrawing& s = stories[i];
    TevPrepareStoryLoads(*s.drawing, DrawingAbove(stories, i), [&](const std::string& slab) {
      std::string text;
      TevFormatStringId(text, TEV_STR_LOAD_STAGE_LINE, slab.c_str(), s.story->Name().c_str());
      context.progress.SetLine(0, text);
    });
    // The flag is looked at once for each story, after its loads are prepared and before they are
    // shared. It is lowered here so that it does not stay up after the stage has ended. Listeners
    // are still told, because sums and loads have already been written.
    if (TevAnalysisAborted()) {
      TevSetAnalysisAbort(false);
      context.progress.Close();
      TellResults(context, stories);
      return TevStageResult::Aborted;
    }
    if (stages.shareLoads) stages.shareLoads(context, s);
  }
  context.progress.Close();
  // Takes the whole list at once, so it waits until the last story's loads have been shared.
  if (stages.beamFixedEnds) stages.beamFixedEnds(context, stories);
  for (const TevStoryDrawing& s : stories) StoreExtents(*s.story, *s.drawing);
  SetState(project, TevAnalysisState::kVerticalLoads, true);
  TellResults(context, stories);
  // The parts of the stage that come later say so rather than pass for run.
  TevShowPrompt(stages.shareLoads && stages.beamFixedEnds ? TEV_STR_LOAD_STAGE_COMPLETE : TEV_STR_LOAD_STAGE_DONE);
  return TevStageResult::Done;
}

TevStageResult Missing(int textId) {
  TevShowPrompt(textId);
  return TevStageResult::Missing;
}

TevStageResult EarthquakeStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                               bool regenerate) {
  const TevAnalysisStages stages = Installed();
  TevProject& project = context.project;
  int32_t method = project.analysisMethod;
  bool modal = method == TEV_ANALYSIS_MODAL || method == TEV_ANALYSIS_MODAL_ONE_MODE;
  // Both hook checks come before the first write, so a missing analysis leaves the frame byte and
  // the drawings as they were.
  if (method == TEV_ANALYSIS_EQUIVALENT_STATIC && !stages.equivalentStatic) return Missing(TEV_STR_EARTHQUAKE_MISSING);
  if (modal && !stages.modal) return Missing(TEV_STR_EARTHQUAKE_MISSING);
  SetState(project, TevAnalysisState::kFrame, false);
  if (regenerate) RegenerateAll(context, stories);
  if (method == TEV_ANALYSIS_EQUIVALENT_STATIC) {
    stages.equivalentStatic(context, stories);
  } else if (modal) {
    bool oneMode = method == TEV_ANALYSIS_MODAL_ONE_MODE;
    // One call for each direction, 0 then 1. Method 2 gives (0, true) and (1, true); method 1
    // gives the same pair with false.
    stages.modal(context, stories, 0, oneMode);
    stages.modal(context, stories, 1, oneMode);
  }
  // Any other method analyses nothing, yet the stage counts as run.
  SetState(project, TevAnalysisState::kEarthquakeLoads, true);
  TellResults(context, stories);
  return TevStageResult::Done;
}

TevStageResult FrameStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate,
                          bool check) {
  const TevAnalysisStages stages = Installed();
  if (!stages.frame) return Missing(TEV_STR_FRAME_MISSING);
  if (regenerate) RegenerateAll(context, stories);
  // The check is passed on to the hook instead of being made here; the full run passes false,
  // having made it already.
  stages.frame(context, stories, check);
  SetState(context.project, TevAnalysisState::kFrame, true);
  TellResults(context, stories);
  return TevStageResult::Done;
}

TevStageResult FoundationStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories,
                               bool regenerate) {
  const TevAnalysisStages stages = Installed();
  // The three hooks are required together, so the stage never starts with a part of them.
  if (!stages.foundationGrid || !stages.footings || !stages.raftSummary) return Missing(TEV_STR_FOUNDATION_MISSING);
  if (regenerate) RegenerateAll(context, stories);
  for (const TevStoryDrawing& s : stories) {
    // Marked here again because this stage can be run alone, without the load stage before it.
    TevMarkCantileverEnds(*s.drawing);
    stages.foundationGrid(context, s);
  }
  // Separate passes: the grids of the whole list are ready before the first footing, and the
  // footings before the first raft summary.
  for (const TevStoryDrawing& s : stories) stages.footings(context, s);
  for (const TevStoryDrawing& s : stories) stages.raftSummary(context, s);
  TellResults(context, stories);
  return TevStageResult::Done;
}

TevStageResult RaftStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool regenerate) {
  const TevAnalysisStages stages = Installed();
  if (!stages.raft) return Missing(TEV_STR_RAFT_MISSING);
  if (regenerate) RegenerateAll(context, stories);
  for (const TevStoryDrawing& s : stories) stages.raft(context, s);
  TellResults(context, stories);
  return TevStageResult::Done;
}

// Check, question and loan, in that order, before a stage of its own.
template <class Run>
TevStageResult Entry(TevAnalysisContext& context, bool check, bool confirm, Run run) {
  // The check and the question come first so that a refusal or a No costs no loading of drawings.
  if (check && !Analysable(context)) return TevStageResult::Refused;
  if (confirm && !Confirmed(context)) return TevStageResult::Declined;
  StoryLoan loan(context);
  if (!loan.AcquireAll()) return TevStageResult::Unreadable;
  // The loan outlives this call: the stage finishes and tells its results before the destructor
  // gives the drawings back.
  return run(loan.Stories());
}

}  // namespace

void TevStoryDrawings::Regenerate(TevStory&, TevDrawing& drawing) { TevRegenerateStory(drawing); }

TevDrawing* TevOpenStoryDrawings::Acquire(TevStory& story) {
  // An open story is not noted in opened_, which is how Release knows to leave it open.
  if (story.IsOpen()) return story.Drawing();
  if (!story.OpenWindow(false, false) || !story.IsOpen()) return nullptr;
  // Loans are not counted: a second Acquire finds the story open and adds nothing, so the first
  // Release ends the loan for both.
  opened_.push_back(&story);
  return story.Drawing();
}

void TevOpenStoryDrawings::Release(TevStory& story) {
  auto it = std::find(opened_.begin(), opened_.end(), &story);
  if (it == opened_.end()) return;
  // The entry goes even when the story is kept open below. From then on it is lent like any open
  // story, and later releases leave it alone.
  opened_.erase(it);
  // Results written into it stay in memory, to go with the project's save.
  if (story.Drawing() && story.Drawing()->UndoList().IsModified()) return;
  story.CloseWindow();
}

// The whole table is replaced, not merged: a hook left empty in the argument is no longer
// installed. Passing the returned table back restores the earlier set.
TevAnalysisStages TevInstallAnalysisStages(TevAnalysisStages stages) {
  return std::exchange(Installed(), std::move(stages));
}

TevStageResult TevRunAnalysis(TevAnalysisContext& context) {
  TevSetAnalysisAbort(false);
  if (!Analysable(context)) return TevStageResult::Refused;
  if (!Confirmed(context)) return TevStageResult::Declined;
  StoryLoan loan(context);
  if (!loan.AcquireAll()) return TevStageResult::Unreadable;
  const std::vector<TevStoryDrawing>& stories = loan.Stories();
  // Rebuilt once for the whole run, which is why the stages below are called with regenerate
  // false.
  RegenerateAll(context, stories);
  TevStageResult result = LoadStage(context, stories, false);
  // A result other than Done ends the run and is returned as it is; what earlier stages stored
  // remains. Without a frame hook, for example, the run returns Missing with the loads and
  // earthquake bytes set.
  if (result == TevStageResult::Done) result = EarthquakeStage(context, stories, false);
  if (result == TevStageResult::Done) result = FrameStage(context, stories, false, false);
  if (result == TevStageResult::Done) result = FoundationStage(context, stories, false);
  if (result == TevStageResult::Done) result = RaftStage(context, stories, false);
  return result;
}

TevStageResult TevRunLoadStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  // A flag left up from before would stop the stage after its first story.
  TevSetAnalysisAbort(false);
  return Entry(context, check, confirm,
               [&](const std::vector<TevStoryDrawing>& stories) { return LoadStage(context, stories, regenerate); });
}

TevStageResult TevRunEarthquakeStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  return Entry(context, check, confirm, [&](const std::vector<TevStoryDrawing>& stories) {
    return EarthquakeStage(context, stories, regenerate);
  });
}

TevStageResult TevRunFrameStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm) {
  // The frame analysis runs the model check itself.
  return Entry(context, false, confirm, [&](const std::vector<TevStoryDrawing>& stories) {
    return FrameStage(context, stories, regenerate, check);
  });
}

TevStageResult TevRunFoundationStage(TevAnalysisContext& context, bool regenerate) {
  return Entry(context, false, false, [&](const std::vector<TevStoryDrawing>& stories) {
    return FoundationStage(context, stories, regenerate);
  });
}

TevStageResult TevRunRaftStage(TevAnalysisContext& context, bool regenerate) {
  return Entry(context, false, false,
               [&](const std::vector<TevStoryDrawing>& stories) { return RaftStage(context, stories, regenerate); });
}

// Borrows a single story by hand instead of through StoryLoan, so a return added after Acquire
// must release the story itself. No state byte is touched.
TevStageResult TevRunSlabStage(TevAnalysisContext& context, TevStory& story) {
  const TevAnalysisStages stages = Installed();
  if (!stages.slabStage) return Missing(TEV_STR_SLAB_STAGE_MISSING);
  TevDrawing* drawing = context.drawings.Acquire(story);
  if (!drawing) return TevStageResult::Unreadable;
  context.drawings.Regenerate(story, *drawing);
  TevStoryDrawing s{&story, drawing};
  context.progress.Open(TEV_STR_SLAB_STAGE_TITLE);
  stages.slabStage(context, s);
  context.progress.Close();
  // Told before the release, since the drawing may be closed by it.
  TellResults(context, {s});
  context.drawings.Release(story);
  return TevStageResult::Done;
}

TevStageResult TevRunFrameViewerExport(TevAnalysisContext& context) {
  // Makes the model check but asks no question. As an export it tells no results and does not mark
  // the project modified.
  return Entry(context, true, false, [](const std::vector<TevStoryDrawing>& stories) {
    TEV_FRAME_ANALYZER(0).ExportFrame3d(stories, TevProgramDirectory());
    return TevStageResult::Done;
  });
}

// The export below does not ask this itself, so its caller has to do so first.
bool TevSap90Refused(TevAnalysisContext& context) {
  if (TevCountPanels(context.project) == 0) return false;
  TevNotice notice;
  notice.textId = TEV_STR_SAP90_PANELS;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
  return true;
}

TevStageResult TevRunSap90Export(TevAnalysisContext& context, const std::string& path) {
  return Entry(context, false, false, [&context, &path](const std::vector<TevStoryDrawing>& stories) {
    // A failed write is told to the user here, and the stage still returns Done, so the caller
    // cannot read the failure from the result.
    if (TEV_FRAME_ANALYZER(0).ExportSap90(context.project, stories, path) == TevExportResult::Failed) {
      TevNotice notice;
      notice.textId = TEV_STR_BAD_FILE;
      context.policy.Tell(notice);
    }
    return TevStageResult::Done;
  });
}
