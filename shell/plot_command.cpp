/*
 * Runs the plotter settings as a one-shot window command and, when they end for a mouse pick,
 * prompts for it and raises the window's picking flag.
 */
#include "shell/plot_command.h"

#include "core/prompt_line.h"
#include "platform/user_interface.h"
#include "shell/pick_window_dialog.h"
#include "shell/plotter_settings_dialog.h"
#include "shell/print_view.h"
#include "view/graph_window.h"
#include "view/small_modes.h"

void TevRunPlotCommand(CTevPrintView& view, CTevGraphWindow& window) {
  CTevPlotterSettingsDialog dialog(TevUI().MainWindow(), window, view);
  if (dialog.RunModal() != TEV_IDC_PICK_SELECT) return;
  TevShowPrompt(TEV_STR_PICK_PRINT_WINDOW);
  window.Modes().SetPickingPrintWindow(true);
}

void TevInstallPlotCommand(CTevPrintView* view) {
  if (!view) {
    TevSetSmallCommand(TEV_CMD_PLOT, {});
    return;
  }
  // Keeps the raw pointer, so view must outlive the command.
  TevSetSmallCommand(TEV_CMD_PLOT, [view](CTevGraphWindow& window) { TevRunPlotCommand(*view, window); });
}
