#pragma once
// The menu commands that open the general settings dialogs: preferences,
// pen widths, project information and stories for the program and the
// open project; drawing limits, layers and drawing aids for the active
// drawing window, which is repainted afterwards.
class CTevNorvaApp;
class TevCommandTable;

enum : int {
  TEV_CMD_LAYER_SETTINGS = 1014,
  TEV_CMD_DRAWING_LIMITS = 1015,
  TEV_CMD_DRAWING_AIDS = 1016,
  TEV_CMD_STORY_SETTINGS = 1061,
  TEV_CMD_PREFERENCES = 1112,
  TEV_CMD_PROJECT_SETTINGS = 1133,
  TEV_CMD_PEN_THICKNESS = 1155,
};

void TevAddSettingsCommands(TevCommandTable& commands, CTevNorvaApp& app);
