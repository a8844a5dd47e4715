#pragma once
// The desktop's pop-up menus (platform/popup_menu.h) as QMenus.
#include <vector>

#include "platform/resource_script.h"

int TevQtTrackPopupMenu(const std::vector<TevMenuItem>& items, int x, int y);
