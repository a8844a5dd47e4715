/*
 * Connects the settings commands to their modal dialogs. Project and story settings are registered
 * in the command table and need an open project, which is looked up anew at each run and each
 * state query. The other dialogs are picked by command number in TevRunSettingsDialog, which does
 * not ask for a project.
 */
#include "shell/settings_commands.h"

#include <utility>

#include "shell/command_table.h"
#include "shell/layer_settings_dialog.h"
#include "shell/limits_settings_dialog.h"
#include "shell/main_frame.h"
#include "shell/norva_app.h"
#include "shell/open_project.h"
#include "shell/pen_thickness_dialog.h"
#include "shell/preferences_dialog.h"
#include "shell/project_settings_dialog.h"
#include "shell/story_settings_dialog.h"
#include "view/graph_window.h"

namespace {

// Index into the app's tabPages for the preferences dialog; the render settings use slot 2.
constexpr int kPreferencesTabSlot = 1;

// Null both when there is no project and when the app's project is not a TevOpenProject.
TevProject* OpenProject(const CTevNorvaApp& app) {
  auto* open = dynamic_cast<TevOpenProject*>(app.Project());
  return open ? &open->Project() : nullptr;
}

TevWindowHandle MainWindow() { return TevUI().MainWindow(); }

// True means that the dialog was run, whichever button closed it.
template <class Dialog, class... Args>
bool RunModal(Args&&... args) {
  Dialog dialog(std::forward<Args>(args)...);
  dialog.RunModal();
  return true;
}

}  // namespace

void TevAddSettingsCommands(TevCommandTable& commands, CTevNorvaApp& app) {
  // The handlers keep this pointer, so the app must outlive their use.
  CTevNorvaApp* a = &app;
  auto withProject = [a](int) { return TevCommandTable::Enabled(OpenProject(*a) != nullptr); };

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

bool TevRunSettingsDialog(CTevNorvaApp& app, int command, CTevGraphWindow& window) {
  switch (command) {
    case TEV_CMD_LAYER_SETTINGS: return RunModal<CTevLayerSettingsDlg>(MainWindow(), window);
    case TEV_CMD_DRAWING_LIMITS: return RunModal<CTevLimitsSettingsDialog>(MainWindow(), window);
    case TEV_CMD_PREFERENCES:
      return RunModal<CTevPreferencesDialog>(MainWindow(), &app.tabPages[kPreferencesTabSlot]);
    case TEV_CMD_PEN_THICKNESS: return RunModal<CTevPenThicknessDialog>(MainWindow());
    default: return false;
  }
}
