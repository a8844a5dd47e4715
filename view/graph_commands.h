#pragma once
// The commands a drawing window serves, by command number: the selection
// (all, none), the object snaps and the capture switches, undo and redo,
// redraw, units, the conversion of selected arcs and circles into members,
// the 2D transfer, the DXF export and the save of a general drawing; then
// those that code above the view registered (view/window_commands.h: the
// animation along a camera path among them); then the commands whose
// subsystems come later, which say so. The frame's child of the window routes its menu items,
// buttons and keys through these.
#include <string>

class CTevGraphWindow;

// Commands the window serves.
enum : int {
  TEV_CMD_EXPORT_DXF = 1024,
  TEV_CMD_SELECT_ALL = 1026,
  TEV_CMD_SELECT_NONE = 1027,
  TEV_CMD_ORTHO = 1020,
  TEV_CMD_UNDO = 1034,
  TEV_CMD_REDO = 1035,
  TEV_CMD_LOCK_TO_NODES = 1081,
  TEV_CMD_ADVANCED_CAPTURE = 1082,
  TEV_CMD_LOCAL_UNDO = 1186,
  TEV_CMD_SNAP_MIDPOINT = 1063,
  TEV_CMD_SNAP_ENDPOINT = 1064,
  TEV_CMD_SNAP_INTERSECTION = 1065,
  TEV_CMD_SNAP_NEAREST = 1066,
  TEV_CMD_REDRAW = 1025,
  TEV_CMD_SAVE_GENERAL_DRAWING = 1051,
  TEV_CMD_CENTIMETRES = 1192,
  TEV_CMD_METRES = 1193,
  TEV_CMD_TRANSFER_2D = 1206,
  TEV_CMD_REFERENCE_PERPENDICULAR = 1216,
  TEV_CMD_REFERENCE_PARALLEL = 1217,
};

// Texts.
enum : int {
  TEV_STR_WALL_COUNT = 21930,         // "Duvar sayısını verin :"
  TEV_STR_BEAM_COUNT = 22240,         // "Kiriş sayısını verin :"
  TEV_STR_PANEL_COUNT = 22250,        // "Panel sayısını verin :"
};

// Runs the command on the window; false when it is none of the window's.
bool TevRunGraphCommand(CTevGraphWindow& window, int command);
// Whether the command is the window's, and its check mark.
bool TevGraphCommandState(const CTevGraphWindow& window, int command, bool* checked);
// Whether the window's command is enabled now: Undo with a step done,
// Redo with one undone, the local undo when the mode offers it, the story
// commands in story windows, the conversions with a selection in their
// working mode.
bool TevGraphCommandEnabled(const CTevGraphWindow& window, int command);

// The count typed for a conversion: a whole number, 0 (nothing to do)
// below 2 or for text that is none, at most 360.
int TevParseMemberCount(const std::string& text);
