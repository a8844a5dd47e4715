#pragma once
// The menu customisation file "custnrv.ini" in the program directory: named
// lists of commands, each a section "TOOLBAR..." or "MENU..." whose keys
// ITEMNAME0 to ITEMNAME44 hold command texts of the flat command list (menu
// 101) or "SEPARATOR", and the sections "ACTIVETOOLBAR" and "ACTIVEMENU"
// whose key ITEMNAME names the definition in use.
#include <string>
#include <vector>

#include "platform/frame_window.h"

constexpr const char* TEV_CUSTOMISATION_FILE = "custnrv.ini";
constexpr const char* TEV_CUSTOM_ACTIVE_TOOLBAR = "ACTIVETOOLBAR";
constexpr const char* TEV_CUSTOM_ACTIVE_MENU = "ACTIVEMENU";
constexpr const char* TEV_CUSTOM_TOOLBAR_PREFIX = "TOOLBAR";
constexpr const char* TEV_CUSTOM_MENU_PREFIX = "MENU";
constexpr const char* TEV_CUSTOM_NAME_KEY = "ITEMNAME";
constexpr const char* TEV_CUSTOM_SEPARATOR = "SEPARATOR";
constexpr int TEV_CUSTOM_ENTRIES = 45;
constexpr int TEV_MENU_COMMAND_LIST = 101;
constexpr int TEV_CMD_OPEN_PROJECT = 1068;
constexpr int TEV_CUSTOM_SEPARATOR_WIDTH = 4;

// The file's path: the program directory and the file name.
std::string TevCustomisationPath();
// The key of a position: ITEMNAME followed by the position.
std::string TevCustomItemKey(int position);
// The commands of the flat command list (menu 101's first popup); empty
// when the resources lack it.
const std::vector<TevMenuItem>& TevCommandCatalogue();

// The user toolbar's buttons from the active toolbar definition: a
// definition named in ACTIVETOOLBAR that begins with "TOOLBAR", read up to
// its first empty value and at most 45 entries; each value equal to a
// command text (exactly) gives that command's button, "SEPARATOR" a
// separator 4 pixels wide, anything else nothing. When nothing came of it,
// the single button of "open project".
std::vector<TEV_GADGET> TevUserToolbarEntries(const std::string& path);

// The input bar's custom menu from the active menu definition: a
// definition named in ACTIVEMENU that begins with "MENU", positions 0 to 44
// with empty values skipped; "SEPARATOR" gives a separator, a command text
// (compared exactly) that command's item, anything else nothing.
std::vector<TevMenuItem> TevUserMenuItems(const std::string& path);
