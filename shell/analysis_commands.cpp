/*
 * Runs the analysis and detail commands on the open project. A menu command goes from the command
 * table through Run, which supplies the message box progress, to TevRunAnalysisCommand, which
 * gathers the project, the message boxes, the progress, the story drawings and the settings into
 * one context and switches on the command number. Commands about one story, beam, slab or footing
 * find it through the active drawing window. The three method items skip that path and set the
 * method on the project directly.
 */
#include "shell/analysis_commands.h"

#include <algorithm>
#include <string>
#include <vector>
#include <memory>

#include "analysis/footing_disp_view.h"
#include "analysis/slab_force_view.h"
#include "annotation/block_entity.h"
#include "controls/message_dialog.h"
#include "core/messages.h"
#include "core/prompt_line.h"
#include "design/foundation_details.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/story.h"
#include "platform/file_dialog_folders.h"
#include "platform/key_state.h"
#include "platform/user_interface.h"
#include "shell/command_table.h"
#include "shell/detail_sheet_windows.h"
#include "shell/document_windows.h"
#include "shell/main_frame.h"
#include "shell/mdi_child.h"
#include "shell/norva_app.h"
#include "stages/analysis_driver.h"
#include "stages/detail_stages.h"
#include "stages/stage_band_progress.h"
#include "view/graph_window.h"
#include "view/message_box_policy.h"
#include "view/story_windows.h"
#include "view/window_document.h"

namespace {

// Null when there is no main frame as well as when the frame has no project, so callers test one
// pointer for both.
TevProject* OpenProject(const CTevNorvaApp& app) {
  CTevMainFrame* frame = app.MainFrame();
  return frame ? frame->CurrentProject() : nullptr;
}

// The stories lent through the story, with no window (TevOpenStoryDrawings);
// a story the user has open regenerates through its window, which repaints.
class WindowStoryDrawings final : public TevOpenStoryDrawings {
 public:
  // The window serves only when it shows this very drawing, compared by address. A story without a
  // window, or whose window shows another drawing, goes to the base class.
  void Regenerate(TevStory& story, TevDrawing& drawing) override {
    if (CTevGraphWindow* window = TevStoryWindowOf(story); window && &window->Drawing() == &drawing)
      window->Document().Regenerate(drawing);
    else
      TevOpenStoryDrawings::Regenerate(story, drawing);
  }
};

// The stage's progress in the three-line message box, over the main window.
class MessageBoxProgress final : public TevAnalysisProgress {
 public:
  void Open(int titleId) override {
    box_ = std::make_unique<CTevMessageDialog>(TevUI().MainWindow(), 3);
    if (!box_->CreateModeless()) {
      // Without a window the box is dropped, which turns SetLine and Close into no-ops: the stage
      // still runs, only without its progress lines.
      box_.reset();
      return;
    }
    box_->SetTitleId(titleId);
  }
  void SetLine(int line, const std::string& text) override {
    if (box_) box_->SetLine(line, text);
  }
  void Close() override { box_.reset(); }
  void Prompt(const std::string& text) override { TevShowPromptText(text); }
  // The desktop paints and takes the keys first, so a press shows here.
  bool EscapePressed() override {
    TevUI().ProcessTaskEvents();
    return TevKeys().PressedSinceLastQuery(TEV_VK_ESCAPE);
  }

 private:
  std::unique_ptr<CTevMessageDialog> box_;
};

// Null without a frame, without an active drawing window, or when that window's document belongs
// to no story; callers must test it.
TevStory* ActiveStory(const CTevNorvaApp& app) {
  CTevMainFrame* frame = app.MainFrame();
  CTevGraphWindow* window = frame ? frame->ActiveGraphWindow() : nullptr;
  return window ? window->Document().Story() : nullptr;
}

// The rib details of the active story's ribbed or waffle slabs, on
// numbered sheets.
void RibDetails(CTevNorvaApp& app, TevAnalysisContext& context, int command) {
  TevStory* story = ActiveStory(app);
  if (!story) return;
  TevFrameSheetHost sheets(app.MainFrame());
  TevRunRibDetails(context, *story, sheets, command == TEV_CMD_WAFFLE_DETAILS);
}

// The beam blocks of one story laid on numbered sheets, each a new general
// drawing titled with the story's name and laid out by the run's settings;
// false when no sheet opened.
bool ShowDetailSheets(CTevNorvaApp& app, const TevStructSettings& settings, const TevStory& story,
                      std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks) {
  if (blocks.empty()) return false;
  TevFrameSheetHost host(app.MainFrame());
  // The placing works on plain pointers while the list still owns the blocks. A block that a sheet
  // took therefore has two owners until the loop below releases it; returning before that loop
  // would delete it twice.
  std::vector<TEV_BLOCK_ENTITY*> raw;
  for (auto& block : blocks) raw.push_back(block.get());
  const bool shown =
      !TevPlaceBlocksOnSheets(settings, host, raw, TEV_STR_SHEET_FOUNDATION_DETAILS, story.Name().c_str()).empty();
  // The sheets own what they took; the rest goes with the list.
  for (auto& block : blocks)
    if (block->drawing && block->drawing->PlaceOfEntity(*block) >= 0) (void)block.release();
  return shown;
}

// One message covers the whole run: it appears only when no story opened a sheet, which includes
// the case of no active story, where the list stays empty.
void RunFoundationDetails(CTevNorvaApp& app, TevAnalysisContext& context, bool allStories) {
  TevProject& project = context.project;
  std::vector<TevStory*> stories;
  if (allStories) {
    for (int i = 0; i < project.StoryCount(); ++i)
      if (TevStory* story = project.GetStory(i)) stories.push_back(story);
  } else if (TevStory* story = ActiveStory(app)) {
    stories.push_back(story);
  }
  bool shown = false;
  for (TevStory* story : stories) {
    // A fresh work drawing for each story, declared ahead of the call so that it outlives the
    // blocks made with it.
    TevDrawing work;
    // The |= calls ShowDetailSheets for every story, where a short-circuiting || would stop after
    // the first success. With results false, true, false the flag ends true and no message is
    // shown.
    shown |= ShowDetailSheets(app, context.settings, *story, TevRunFoundationDetails(context, *story, work));
  }
  if (!shown) TevMessageBoxId(TEV_STR_FOUNDATION_DETAILS_EMPTY, TEV_MB_OK | TEV_MB_ICONINFORMATION);
}

// The progress lives for one command, so its box is gone at the latest when this returns, even if
// a stage never closed it.
void Run(CTevNorvaApp& app, int command) {
  MessageBoxProgress progress;
  TevRunAnalysisCommand(app, command, progress);
}

}  // namespace

std::unique_ptr<TevAnalysisProgress> TevMessageBoxProgress() { return std::make_unique<MessageBoxProgress>(); }

void TevRunAnalysisCommand(CTevNorvaApp& app, int command, TevAnalysisProgress& progress) {
  TevProject* project = OpenProject(app);
  if (!project) return;
  // Declared before the context that is built on it, and so destroyed after it.
  WindowStoryDrawings drawings;
  TevAnalysisContext context{*project, TevMessageBoxes(), progress, drawings, TevSS()};
  TevWaitCursor wait;
  switch (command) {
    case TEV_CMD_ANALYSIS_FULL: TevRunAnalysis(context); break;
    case TEV_CMD_ANALYSIS_LOADS: TevRunLoadStage(context, true, true, true); break;
    case TEV_CMD_ANALYSIS_EARTHQUAKE: TevRunEarthquakeStage(context, true, true, true); break;
    case TEV_CMD_ANALYSIS_FRAME: TevRunFrameStage(context, true, true, true); break;
    case TEV_CMD_ANALYSIS_FOUNDATIONS: TevRunFoundationStage(context, true); break;
    case TEV_CMD_ANALYSIS_RAFT: TevRunRaftStage(context, true); break;
    case TEV_CMD_ANALYSIS_SLABS:
      // Without an active story the command ends silently.
      if (TevStory* story = ActiveStory(app)) TevRunSlabStage(context, *story);
      break;
    case TEV_CMD_ANALYSIS_FRAME_VIEW: TevRunFrameViewerExport(context); break;
    case TEV_CMD_ANALYSIS_BEAM_LINK: {
      CTevMainFrame* frame = app.MainFrame();
      if (CTevGraphWindow* window = frame ? frame->ActiveGraphWindow() : nullptr)
        TevRunSelectedBeamExport(context, window->Drawing());
      break;
    }
    case TEV_CMD_ANALYSIS_SLAB_FORCES: {
      CTevMainFrame* frame = app.MainFrame();
      CTevGraphWindow* window = frame ? frame->ActiveGraphWindow() : nullptr;
      // Tested before the calculation, so nothing is computed when there is no window to take the
      // result. A window found here also means the frame is not null, which the next lines rely
      // on.
      if (!window || !app.DocumentWindows()) break;
      // Maximised when the window it is asked from is.
      CTevMDIChild* active = frame->ActiveChild();
      // Read before the new window opens, because that window may become the active child itself.
      const bool maximised = active && active->Window() && active->Window()->IsMaximized();
      TevStageBandProgress band(progress);
      // The forces are calculated as an argument, so the run is over before the window is opened;
      // the band has to live until then.
      app.DocumentWindows()->OpenSlabForces(TevRunSelectedSlabForces(context, window->Drawing(), &band), maximised);
      break;
    }
    case TEV_CMD_ANALYSIS_FOOTING_DISP: {
      CTevMainFrame* frame = app.MainFrame();
      CTevGraphWindow* window = frame ? frame->ActiveGraphWindow() : nullptr;
      if (!window || !app.DocumentWindows()) break;
      // Unlike the slab force window, this one never opens maximised, whatever the active window's
      // state.
      app.DocumentWindows()->OpenFootingDisplacements(TevRunSelectedFootingDisplacements(context, window->Drawing()),
                                                      false);
      break;
    }
    case TEV_CMD_ANALYSIS_SAP90: TevExportSap90Command(context); break;
    case TEV_CMD_RIB_DETAILS:
    case TEV_CMD_WAFFLE_DETAILS: RibDetails(app, context, command); break;
    case TEV_CMD_ANALYSIS_FOUNDATION_DETAILS:
    case TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL:
      RunFoundationDetails(app, context, command == TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL);
      break;
    default: break;
  }
}

void TevExportSap90Command(TevAnalysisContext& context) {
  // Checked first, so that the user is not asked for a file name when the export is refused
  // anyway.
  if (TevSap90Refused(context)) return;
  // Any name will do: the file is made (an existing one is asked about
  // by the dialog before it is replaced).
  TevFileDialogSpec spec;
  spec.save = true;
  TevLoadStringId(spec.title, TEV_STR_SAP90_TITLE);
  TevLoadStringId(spec.filter, TEV_STR_SAP90_FILTER);
  std::string path;
  // The path is used only when the dialog reports a choice; otherwise nothing is exported.
  if (TevChooseFile(spec, &path)) TevRunSap90Export(context, path);
}

void TevAddAnalysisCommands(TevCommandTable& commands, CTevNorvaApp& app) {
  // The handlers and rules below copy this pointer, so the application must outlive their use in
  // the table.
  CTevNorvaApp* a = &app;
  // The formwork plan of a story window.
  auto inFormwork = [a](int) {
    // The frame is looked up each time the state is asked, not when the commands are added, so
    // this also works when the frame is made later; until then the commands are disabled.
    CTevMainFrame* frame = a->MainFrame();
    return frame ? frame->OnUpdateFormworkCommand() : TevCommandTable::Enabled(false);
  };
  // These commands share one handler, which passes on the number it receives. A new command needs
  // a place in this list and a case in TevRunAnalysisCommand: without the case it would reach the
  // default, do nothing and still count as handled.
  for (int command : {TEV_CMD_ANALYSIS_FULL, TEV_CMD_ANALYSIS_LOADS, TEV_CMD_ANALYSIS_EARTHQUAKE,
                      TEV_CMD_ANALYSIS_FRAME, TEV_CMD_ANALYSIS_FOUNDATIONS, TEV_CMD_ANALYSIS_RAFT,
                      TEV_CMD_ANALYSIS_SLABS, TEV_CMD_ANALYSIS_FRAME_VIEW, TEV_CMD_ANALYSIS_SAP90,
                      TEV_CMD_ANALYSIS_BEAM_LINK, TEV_CMD_ANALYSIS_SLAB_FORCES, TEV_CMD_RIB_DETAILS,
                      TEV_CMD_WAFFLE_DETAILS, TEV_CMD_ANALYSIS_FOUNDATION_DETAILS,
                      TEV_CMD_ANALYSIS_FOUNDATION_DETAILS_ALL})
    commands.Add(command, [a](int c) {
      // Run returns no result, so the command counts as handled even when there was no project or
      // a stage was refused.
      Run(*a, c);
      return true;
    }, inFormwork);
  // Footings show in the foundation (architectural) plan, not in the
  // formwork plan: their displacement window is asked from any story plan.
  commands.Add(TEV_CMD_ANALYSIS_FOOTING_DISP, [a](int c) {
    Run(*a, c);
    return true;
  }, [a](int) {
    CTevMainFrame* frame = a->MainFrame();
    return frame ? frame->OnUpdatePlanCommand() : TevCommandTable::Enabled(false);
  });
  // Relies on the three method commands having consecutive numbers in the order of the stored
  // values: method 2 is added as 1337 + 2 = 1339. The lambdas capture the method by value, since
  // the loop variable changes.
  for (int method = 0; method < 3; ++method)
    commands.Add(TEV_CMD_ANALYSIS_METHOD_STATIC + method, [a, method](int) {
      TevProject* project = OpenProject(*a);
      // Here false reports the command as not handled, unlike the handlers above.
      if (!project) return false;
      // Choosing the method already set leaves the project unmodified.
      if (project->analysisMethod != method) {
        project->analysisMethod = method;
        project->SetModified(true);
      }
      return true;
    }, [a, method, inFormwork](int c) {
      // The formwork rule decides whether the item is enabled; the check mark is added on its own,
      // so the current method stays ticked even while the item is disabled.
      TevCommandState state = inFormwork(c);
      TevProject* project = OpenProject(*a);
      state.checked = project && project->analysisMethod == method;
      return state;
    });
}
