#pragma once
// Changing texts ("CHANGE TEXT"): the user selects texts, ends with a right
// click, and edits their strings and heights in the text change dialog.
// The whole change, dialog cancelled or not, is one undo step.
#include <string>

#include "view/base_mode.h"

class TEV_CHANGE_TEXT_MODE final : public TEV_BASE_MODE {
 public:
  TEV_CHANGE_TEXT_MODE(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void OnSelectionDone() override;
};

void TevRegisterTextChangeMode();
