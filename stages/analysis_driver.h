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
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_context.h"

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
