#include "shell/settings_commands.h"

#include "shell/command_table.h"
#include "shell/graph_child.h"
#include "shell/layer_settings_dialog.h"
#include "shell/limits_settings_dialog.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/open_project.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/project_settings_dialog.h"
#include "shell/story_settings_dialog.h"
#include "view/drawing_aids_dialog.h"
#include "view/graph_window.h"

namespace {

constexpr int kPreferencesTabSlot = 1;

CTevGraphWindow* ActiveGraph(const CTevNorvaApp& app) {
  CTevMainFrame* frame = app.MainFrame();
  auto* child = frame ? dynamic_cast<CTevGraphChild*>(frame->ActiveDrawingWindow()) : nullptr;
  return child ? &child->GraphWindow() : nullptr;
}

TevProject* OpenProject(const CTevNorvaApp& app) {
  auto* open = dynamic_cast<TevOpenProject*>(app.Project());
  return open ? &open->Project() : nullptr;
}

TevWindowHandle MainWindow() { return TevUI().MainWindow(); }

// Runs a dialog of the active drawing window, then repaints the window.
template <typename Dialog>
bool RunForWindow(const CTevNorvaApp& app) {
  CTevGraphWindow* graph = ActiveGraph(app);
  if (!graph) return false;
  Dialog dialog(MainWindow(), *graph);
  dialog.RunModal();
  if (graph->Host()) graph->Host()->Invalidate();
  return true;
}

}  // namespace

void TevAddSettingsCommands(TevCommandTable& commands, CTevNorvaApp& app) {
  CTevNorvaApp* a = &app;
  auto withWindow = [a](int) { return TevCommandTable::Enabled(ActiveGraph(*a) != nullptr); };
  auto withProject = [a](int) { return TevCommandTable::Enabled(OpenProject(*a) != nullptr); };

  commands.Add(TEV_CMD_PREFERENCES, [a](int) {
    CTevPreferencesDialog dialog(MainWindow(), &a->tabPages[kPreferencesTabSlot]);
    dialog.RunModal();
    return true;
  }, withWindow);
  commands.Add(TEV_CMD_PEN_THICKNESS, [](int) {
    CTevPenThicknessDialog dialog(MainWindow());
    dialog.RunModal();
    return true;
  }, withProject);
  commands.Add(TEV_CMD_DRAWING_LIMITS, [a](int) { return RunForWindow<CTevLimitsSettingsDialog>(*a); }, withWindow);
  commands.Add(TEV_CMD_LAYER_SETTINGS, [a](int) { return RunForWindow<CTevLayerSettingsDlg>(*a); }, withWindow);
  commands.Add(TEV_CMD_DRAWING_AIDS, [a](int) { return RunForWindow<CTevDrawingAidsDialog>(*a); }, withWindow);
  commands.Add(TEV_CMD_PROJECT_SETTINGS, [a](int) {
    TevProject* project = OpenProject(*a);
    if (!project) return false;
    CTevProjectSettingsDialog dialog(MainWindow(), *project);
    dialog.RunModal();
    return true;
  }, withProject);
  commands.Add(TEV_CMD_STORY_SETTINGS, [a](int) {
    TevProject* project = OpenProject(*a);
    if (!project) return false;
    CTevStorySettingsDialog dialog(MainWindow(), *project, a->StoryWindows());
    dialog.RunModal();
    return true;
  }, withProject);
}
