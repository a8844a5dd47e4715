#pragma once
// The buttons of the main frame's toolbars: the standard toolbar and the
// four button sets of the drawing toolbar, one for each kind of active
// window. A button's picture is its command's: image command - 1000 of the
// toolbar bitmap.
#include <vector>

#include "platform/frame_window.h"

constexpr int TEV_BUTTON_SET_COUNT = 10;  // sets 4 to 9 stay empty
constexpr int TEV_BUTTON_SET_MAX = 50;    // entries a set holds at most
constexpr int TEV_NO_BUTTON_SET = 10;     // the current set before the first is shown

// Button sets.
enum : int {
  TEV_SET_NO_PROJECT = 0,
  TEV_SET_STORY_PLAN = 1,
  TEV_SET_GENERAL_DRAWING = 2,
  TEV_SET_PICTURE = 3,
};

TEV_GADGET TevButtonGadget(int command);
TEV_GADGET TevSeparatorGadget(int width);

std::vector<TEV_GADGET> TevStandardToolbarEntries();
// Set 0 to 3 as the frame fills them; an empty list for any other number.
std::vector<TEV_GADGET> TevButtonSetEntries(int set);
