#pragma once
// Pop-up menus: a menu of items shown with its top-left corner at a screen
// point, waiting for a choice with either mouse button. The desktop
// installs the handler that shows it; without one nothing is chosen.
#include <functional>
#include <vector>

#include "platform/resource_script.h"

// The command chosen; 0 when none was.
int TevTrackPopupMenu(const std::vector<TevMenuItem>& items, int x, int y);

using TevPopupMenuHandler = std::function<int(const std::vector<TevMenuItem>& items, int x, int y)>;
// Installs the handler (empty: none); returns the one it replaces.
TevPopupMenuHandler TevSetPopupMenuHandler(TevPopupMenuHandler handler);
