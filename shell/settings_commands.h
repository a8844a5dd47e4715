#pragma once
// The general settings dialogs: the menu commands of the project
// information and the stories, and the dialogs the one-shot commands open
// through the frame (layers and drawing limits of a drawing window,
// preferences, pen widths).
class CTevGraphWindow;
class CTevNorvaApp;
class TevCommandTable;

enum : int {
  TEV_CMD_LAYER_SETTINGS = 1014,
  TEV_CMD_DRAWING_LIMITS = 1015,
  TEV_CMD_STORY_SETTINGS = 1061,
  TEV_CMD_PREFERENCES = 1112,
  TEV_CMD_PROJECT_SETTINGS = 1133,
  TEV_CMD_PEN_THICKNESS = 1155,
};

void TevAddSettingsCommands(TevCommandTable& commands, CTevNorvaApp& app);
// Runs the settings dialog of a one-shot command modally; false for a
// command that has none here.
bool TevRunSettingsDialog(CTevNorvaApp& app, int command, CTevGraphWindow& window);
