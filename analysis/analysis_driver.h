#pragma once
// The entry operations of the structural side: the full run and each of
// its stages (vertical loads, earthquake loads, frame, foundations, raft)
// and the slab stage of one drawing. They work on the stories of the
// project, store their results in the entities, the stories and the
// project, and reach the desktop only through what the caller passes: a
// user policy for the question, a progress sink for the progress window
// and a source of story drawings, which lends a closed story's drawing
// for the stage and takes it back after (keeping it loaded, unseen, when
// the stage wrote into it, so nothing is lost before the project is
// saved). Every stage runs headless on a
// project built in code.
//
// The analyses that come with later parts of the program (model check,
// story shear areas, load sharing, fixed-end forces, the earthquake, frame,
// foundation and raft analyses, the slab stage) are installed hooks. A
// stage whose analysis is not installed says so on the prompt line and
// reports TevStageResult::Missing; it writes nothing and sets no state
// byte. While no model check is installed the driver's check refuses
// nothing.
//
// A stage sets its state byte only when it got through: one whose check
// refuses, whose analysis refuses what it found (having told why) or is
// aborted sets none, and the full run stops there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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

// Texts of the driver.
constexpr int TEV_STR_ANALYSIS_QUESTION = 24870;  // "Analiz yapmak istiyor musunuz ?"
constexpr int TEV_STR_LOAD_STAGE_TITLE = 24420;   // "Yük analizi"
constexpr int TEV_STR_LOAD_STAGE_LINE = 24410;    // "Eleman : %s ; kat : %s için yükler hesaplanıyor."
constexpr int TEV_STR_SLAB_STAGE_TITLE = 22310;   // "Döşeme analizi"
constexpr int TEV_STR_LOAD_STAGE_DONE = 29992;    // the load stage ran; what of it is not there yet
constexpr int TEV_STR_EARTHQUAKE_MISSING = 29993;
constexpr int TEV_STR_FRAME_MISSING = 29994;
constexpr int TEV_STR_FOUNDATION_MISSING = 29995;
constexpr int TEV_STR_RAFT_MISSING = 29996;
constexpr int TEV_STR_SLAB_STAGE_MISSING = 29997;
constexpr int TEV_STR_LOAD_STAGE_COMPLETE = 29998;  // "Yük analizi tamamlandı."
constexpr int TEV_STR_STORY_UNREADABLE = 29999;     // "%s katı okunamadı; analiz yapılmadı."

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
  Missing,   // the stage's analysis is not installed yet
  Unreadable,  // a story's drawing could not be had
};

// The progress window of a stage: a title and three lines.
class TevAnalysisProgress {
 public:
  virtual ~TevAnalysisProgress() = default;
  virtual void Open(int titleId) = 0;
  virtual void SetLine(int line, const std::string& text) = 0;
  virtual void Close() = 0;
  // True when Escape was pressed since the last look (the modal analysis
  // polls it between its shifts and then asks whether to stop).
  virtual bool EscapePressed() { return false; }
};

// Lends the stories' drawings: an open story's own, a closed one's read
// for the time of the loan.
class TevStoryDrawings {
 public:
  virtual ~TevStoryDrawings() = default;
  // Null when the story's drawing cannot be had.
  virtual TevDrawing* Acquire(TevStory& story) = 0;
  virtual void Release(TevStory& story) = 0;
  // Rebuilds the drawing's derived geometry.
  virtual void Regenerate(TevStory& story, TevDrawing& drawing);
};

// Opens a closed story without showing it and closes it again when it is
// given back, unless the stage wrote into it: its drawing then stays open,
// unseen, so the project's next save writes it with the story sums. An
// open story is lent as it is.
class TevOpenStoryDrawings : public TevStoryDrawings {
 public:
  TevDrawing* Acquire(TevStory& story) override;
  void Release(TevStory& story) override;

 private:
  std::vector<TevStory*> opened_;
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
};

// A story with its lent drawing, in the project's order (the top first).
struct TevStoryDrawing {
  TevStory* story;
  TevDrawing* drawing;
};

// The analyses of later parts of the program, installed by them.
struct TevAnalysisStages {
  // True when the project can be analysed; it tells the user why not.
  std::function<bool(TevAnalysisContext&)> modelCheck;
  // True when what the analyses read of the story (of every story when
  // null) can be analysed at all; it tells the user why not. The model
  // check holds it: a stage run without the model check runs it instead.
  std::function<bool(TevAnalysisContext&, TevStory* only)> inputCheck;
  std::function<void(TevAnalysisContext&, const std::vector<TevStoryDrawing>&)> storyShearAreas;
  std::function<void(TevAnalysisContext&, const TevStoryDrawing&)> shareLoads;
  std::function<void(TevAnalysisContext&, const std::vector<TevStoryDrawing>&)> beamFixedEnds;
  // The earthquake analyses; false when one refused its results (it told
  // why), which stops the stage. direction 0 X, 1 Y; oneMode with method 2.
  std::function<bool(TevAnalysisContext&, const std::vector<TevStoryDrawing>&)> equivalentStatic;
  std::function<bool(TevAnalysisContext&, const std::vector<TevStoryDrawing>&, int direction, bool oneMode)> modal;
  // False when it stored nothing: the model check refused the project, or
  // the analysis refused what it found (a mechanism); it told why.
  std::function<bool(TevAnalysisContext&, const std::vector<TevStoryDrawing>&, bool check)> frame;
  // The foundation and raft analyses of a story; false when one refused
  // its results (it told why), which stops the stage.
  std::function<bool(TevAnalysisContext&, const TevStoryDrawing&)> foundationGrid;
  std::function<bool(TevAnalysisContext&, const TevStoryDrawing&)> footings;
  std::function<bool(TevAnalysisContext&, const TevStoryDrawing&)> raftSummary;
  std::function<bool(TevAnalysisContext&, const TevStoryDrawing&)> raft;
  std::function<void(TevAnalysisContext&, const TevStoryDrawing&)> slabStage;
};

// Tells that an analysis refused to store its results, having found them
// infinite or not numbers: the member's when one is named (selected for
// the user to see), else the story's.
void TevTellUnfiniteResults(TevAnalysisContext& context, TEV_ENTITY* member, const TevStory* story);

// Installs the stages and returns those they replace.
TevAnalysisStages TevInstallAnalysisStages(TevAnalysisStages stages);

TevStageResult TevRunAnalysis(TevAnalysisContext& context);
TevStageResult TevRunLoadStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunEarthquakeStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunFrameStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunFoundationStage(TevAnalysisContext& context, bool regenerate);
TevStageResult TevRunRaftStage(TevAnalysisContext& context, bool regenerate);
// The slab stage of one story's drawing (the active window's).
TevStageResult TevRunSlabStage(TevAnalysisContext& context, TevStory& story);

// Texts of the frame exports.
constexpr int TEV_STR_BAD_FILE = 20130;           // "Hatalı dosya."
constexpr int TEV_STR_SAP90_FILTER = 23600;       // " (*.)|*.|"
constexpr int TEV_STR_SAP90_TITLE = 23610;        // "Text Dosyası Olarak Kaydet"
constexpr int TEV_STR_SAP90_PANELS = 24770;       // panels cannot be written as bars

// The frame viewer export: the model check, then "frame.3d" in the program
// directory and the viewer started on it.
TevStageResult TevRunFrameViewerExport(TevAnalysisContext& context);
// True (having said why, with message 24770) when the project holds panels,
// which the SAP90 file cannot take as bars.
bool TevSap90Refused(TevAnalysisContext& context);
// The SAP90 file of the project's frame to path; a file that cannot be
// written is told with message 20130.
TevStageResult TevRunSap90Export(TevAnalysisContext& context, const std::string& path);
