#pragma once
// What every analysis is handed: the project, a user policy for the
// questions and messages, a progress sink for the progress window and the
// prompt line, and a source of story drawings, which lends an unloaded story's drawing for the stage, with no
// window, and takes it back after (keeping it loaded, unseen, when the
// stage wrote into it, so the project's next save writes it). With these the analyses
// run headless on a project built in code. The state bytes, the methods
// and the outcome of a stage are here too; the stages themselves are in
// stages/analysis_driver.h.
#include <cstdint>
#include <string>
#include <vector>

#include "model/structural_settings.h"

class TEV_ENTITY;
class TevDrawing;
class TevProject;
class TevStory;
class TevUserPolicy;

// The project's analysis state bytes (TevProject::analysisFlags).
namespace TevAnalysisState {
constexpr int kVerticalLoads = 0;
constexpr int kEarthquakeLoads = 1;
constexpr int kFrame = 2;
}  // namespace TevAnalysisState

// The analysis methods (TevProject::analysisMethod).
enum : int32_t {
  TEV_ANALYSIS_EQUIVALENT_STATIC = 0,
  TEV_ANALYSIS_MODAL = 1,
  TEV_ANALYSIS_MODAL_ONE_MODE = 2,
};

// Texts of the results an analysis refuses to store, being infinite or not
// numbers: a member's ("%s-%s": its name, its story's), a story's ("%s")
// and the earthquake analysis'.
constexpr int TEV_STR_MEMBER_NOT_FINITE = 29971;
constexpr int TEV_STR_STORY_NOT_FINITE = 29972;
constexpr int TEV_STR_EARTHQUAKE_NOT_FINITE = 29973;

enum class TevStageResult {
  Done,
  Refused,   // the model check or the analysis refused the project (it told why)
  Declined,  // No to the question
  Aborted,   // an analysis set the abort flag
  Unreadable,  // a story's drawing could not be had
};

// The progress window of a stage: a title and three lines; and the
// program's prompt line, for what a stage says in passing (its end, a
// member it left out).
class TevAnalysisProgress {
 public:
  virtual ~TevAnalysisProgress() = default;
  virtual void Open(int titleId) = 0;
  virtual void SetLine(int line, const std::string& text) = 0;
  virtual void Close() = 0;
  virtual void Prompt(const std::string& text) { (void)text; }
  // True when Escape was pressed since the last look (the modal analysis
  // polls it between its shifts and then asks whether to stop).
  virtual bool EscapePressed() { return false; }
};

// Lends the stories' drawings: a loaded story's own, an unloaded one's
// read for the time of the loan.
class TevStoryDrawings {
 public:
  virtual ~TevStoryDrawings() = default;
  // Null when the story's drawing cannot be had.
  virtual TevDrawing* Acquire(TevStory& story) = 0;
  virtual void Release(TevStory& story) = 0;
  // Rebuilds the drawing's derived geometry.
  virtual void Regenerate(TevStory& story, TevDrawing& drawing);
};

// Lends through the story (TevStory::BorrowDrawing), with no window: an
// unloaded drawing is loaded for the loan and dropped when it is given
// back, unless the stage wrote into it: it then stays loaded, unseen, so
// the project's next save writes it with the story sums. A loaded drawing
// is lent as it is.
class TevOpenStoryDrawings : public TevStoryDrawings {
 public:
  TevDrawing* Acquire(TevStory& story) override;
  void Release(TevStory& story) override;
};

// A progress sink that shows nothing.
class TevSilentProgress : public TevAnalysisProgress {
 public:
  void Open(int) override {}
  void SetLine(int, const std::string&) override {}
  void Close() override {}
};

struct TevAnalysisContext {
  TevProject& project;
  TevUserPolicy& policy;
  TevAnalysisProgress& progress;
  TevStoryDrawings& drawings;
  // The structural settings the analyses and the design read: the
  // project's as the program holds them, or a test's own. The story shear
  // pass writes the run's R multiplier into them.
  TevStructSettings& settings;
};

// A story with its lent drawing, in the project's order (the top first).
struct TevStoryDrawing {
  TevStory* story;
  TevDrawing* drawing;
};

// Tells that an analysis refused to store its results, having found them
// infinite or not numbers: the member's when one is named (selected for
// the user to see), else the story's.
void TevTellUnfiniteResults(TevAnalysisContext& context, TEV_ENTITY* member, const TevStory* story);
