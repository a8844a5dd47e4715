#pragma once
// The "Analiz" menu of the formwork plan: the full run, each stage, the
// slab stage of the active story and the choice of the analysis method,
// which the project stores, the frame's exports (the frame viewer's file
// and the SAP90 file) and the rib details of the active story. The desktop lends the stories through their
// windows (a closed story opens hidden for the stage), asks through
// message boxes and shows the stage's progress in a message box window.
#include <memory>

class CTevNorvaApp;
class TevAnalysisProgress;
class TevCommandTable;
struct TevAnalysisContext;

enum : int {
  TEV_CMD_ANALYSIS_FULL = 1330,
  TEV_CMD_ANALYSIS_LOADS = 1331,
  TEV_CMD_ANALYSIS_EARTHQUAKE = 1332,
  TEV_CMD_ANALYSIS_FRAME = 1333,
  TEV_CMD_ANALYSIS_FOUNDATIONS = 1334,
  TEV_CMD_ANALYSIS_RAFT = 1335,
  TEV_CMD_ANALYSIS_SLABS = 1336,
  TEV_CMD_ANALYSIS_METHOD_STATIC = 1337,  // methods 0, 1 and 2 in a row
  TEV_CMD_ANALYSIS_METHOD_MODAL = 1338,
  TEV_CMD_ANALYSIS_METHOD_ONE_MODE = 1339,
  TEV_CMD_ANALYSIS_FRAME_VIEW = 1340,  // "frame.3d" and the frame viewer
  TEV_CMD_ANALYSIS_SAP90 = 1341,       // the SAP90 file, to a name chosen
  TEV_CMD_ANALYSIS_BEAM_LINK = 1342,   // the selected beam's loads to the beam program
  TEV_CMD_ANALYSIS_SLAB_FORCES = 1345,  // the force window of the selected slab
  TEV_CMD_ANALYSIS_FOOTING_DISP = 1346,  // the displacement window of the selected footing (any plan)
  TEV_CMD_RIB_DETAILS = 1352,     // the rib details of the active story's ribbed slabs, on sheets
  TEV_CMD_WAFFLE_DETAILS = 1353,  // the same for its waffle slabs
  // The foundation details of the active story, or of every story, on
  // sheets in new general-drawing windows.
  TEV_CMD_ANALYSIS_FOUNDATION_DETAILS = 1356,
  TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL = 1357,
};

void TevAddAnalysisCommands(TevCommandTable& commands, CTevNorvaApp& app);

// An analysis command as the menu runs it, its progress shown through the
// progress given; the menu gives the message box's (TevMessageBoxProgress),
// which a test may wrap to look at each line as it is shown.
void TevRunAnalysisCommand(CTevNorvaApp& app, int command, TevAnalysisProgress& progress);
// The stage's progress in the three-line message box over the main window.
std::unique_ptr<TevAnalysisProgress> TevMessageBoxProgress();

// The SAP90 export: refused while the project has panels that cannot be
// bars, else the file chosen in a save dialog is written (Cancel does nothing).
void TevExportSap90Command(TevAnalysisContext& context);
