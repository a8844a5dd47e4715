#pragma once
// Command 1171 ("GETSET"): one click on an entity makes its values the
// current settings of its kind, the defaults of the next entity drawn and
// of the settings dialogs. The click is taken where the cursor is, so no
// snap, capture or constraint moves it; the drawing does not change and no
// step is recorded. The mode ends after the click, found or not.
#include <string>

#include "view/base_mode.h"

enum : int {
  TEV_CMD_GET_SETTINGS = 1171,
  TEV_GET_SETTINGS_CURSOR = 24430,
  TEV_STR_PICK_OBJECT = 23260,  // "Objeyi seçin."
};

class TEV_GET_SETTINGS_FROM_ENTITY : public TEV_BASE_MODE {
 public:
  TEV_GET_SETTINGS_FROM_ENTITY(CTevGraphWindow* view, const std::string& keyword);

  void Begin() override;
  void NextPoint() override;
  void Cancel() override;
};

void TevRegisterGetSettingsMode();
