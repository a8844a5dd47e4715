#pragma once
// The entry operations of the structural side: the full run and each of
// its stages (vertical loads, earthquake loads, frame, foundations, raft)
// and the slab stage of one drawing. They work on the stories of the
// project, store their results in the entities, the stories and the
// project, and reach the desktop only through what the caller passes in
// the context (analysis/analysis_context.h): a user policy for the
// question and the messages, a progress sink for the progress window and
// the prompt line, and a source of story drawings. Every stage runs
// headless on a project built in code.
//
// Each stage calls the analyses and the design it runs: the model check
// and the input check (design/model_check.h), the story shear areas and
// the load sharing, the slab analyses (stages/slab_analysis.h), the
// earthquake and frame analyses (stages/design_stages.h), the foundation
// grid and footings (stages/foundation_stage.h), the raft
// (stages/raft_analyzer.h) and the slab stage (stages/slab_plate_stage.h).
//
// A stage sets its state byte only when it got through: one whose check
// refuses, whose analysis refuses what it found (having told why) or is
// aborted sets none, and the full run stops there. The analysis abort flag
// (model/analysis_abort.h), which a slab's load transfer sets when the
// slab cannot be meshed, stops the load stage after the story and the
// raft stage after the raft's slabs; the stage that stops clears it.
#include <memory>
#include <string>

#include "analysis/analysis_context.h"

class TevBandProgress;
class TevDrawing;
class TevFootingDispView;
class TevSlabForceView;

// Texts of the driver.
constexpr int TEV_STR_ANALYSIS_QUESTION = 24870;  // "Analiz yapmak istiyor musunuz ?"
constexpr int TEV_STR_LOAD_STAGE_TITLE = 24420;   // "Yük analizi"
constexpr int TEV_STR_LOAD_STAGE_LINE = 24410;    // "Eleman : %s ; kat : %s için yükler hesaplanıyor."
constexpr int TEV_STR_SLAB_STAGE_TITLE = 22310;   // "Döşeme analizi"
constexpr int TEV_STR_LOAD_STAGE_COMPLETE = 29998;  // "Yük analizi tamamlandı."
constexpr int TEV_STR_STORY_UNREADABLE = 29999;     // "%s katı okunamadı; analiz yapılmadı."

TevStageResult TevRunAnalysis(TevAnalysisContext& context);
TevStageResult TevRunLoadStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunEarthquakeStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunFrameStage(TevAnalysisContext& context, bool regenerate, bool check, bool confirm);
TevStageResult TevRunFoundationStage(TevAnalysisContext& context, bool regenerate);
TevStageResult TevRunRaftStage(TevAnalysisContext& context, bool regenerate);
// The slab stage of one story's drawing (the active window's).
TevStageResult TevRunSlabStage(TevAnalysisContext& context, TevStory& story);

// The commands on what is selected in a drawing (the active window's), each
// reading the context's settings and warning through its policy when
// nothing of its kind is selected: the first selected beam's loads to the
// beam program (false when none went), the displacement view of the first
// selected single footing and the force view of the first selected
// analysed floor slab (its elimination through the band progress when one
// is given); a view is null when there is none to show.
bool TevRunSelectedBeamExport(TevAnalysisContext& context, TevDrawing& drawing);
std::unique_ptr<TevFootingDispView> TevRunSelectedFootingDisplacements(TevAnalysisContext& context,
                                                                       TevDrawing& drawing);
std::unique_ptr<TevSlabForceView> TevRunSelectedSlabForces(TevAnalysisContext& context, TevDrawing& drawing,
                                                           TevBandProgress* progress = nullptr);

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
