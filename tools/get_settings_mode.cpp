#include "tools/get_settings_mode.h"

#include <memory>

#include "core/prompt_line.h"
#include "model/entity.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

TEV_GET_SETTINGS_FROM_ENTITY::TEV_GET_SETTINGS_FROM_ENTITY(CTevGraphWindow* view, const std::string& keyword)
    : TEV_BASE_MODE(view, keyword) {
  commandId = TEV_CMD_GET_SETTINGS;
  cursorId = TEV_GET_SETTINGS_CURSOR;
  repeatable = false;
  objectSnapsAllowed = false;
  gridSnapApplies = false;
  nodeCaptureAllowed = false;
  advancedCaptureAllowed = false;
  inputConstrained = false;
  orthogonalAllowed = false;
}

void TEV_GET_SETTINGS_FROM_ENTITY::Begin() {
  TevShowPrompt(TEV_STR_PICK_OBJECT);
  pointCount = 1;  // every click is the one that takes the settings
}

void TEV_GET_SETTINGS_FROM_ENTITY::NextPoint() {
  if (TEV_ENTITY* entity = View()->PickEntityAt(current)) entity->StoreAsCurrentSettings();
  pointCount = 0;
  finished = true;
}

void TEV_GET_SETTINGS_FROM_ENTITY::Cancel() {
  pointCount = 0;  // there is no feedback to take off
  TEV_BASE_MODE::Cancel();
  finished = true;
}

void TevRegisterGetSettingsMode() {
  TevRegisterModeClass("TEV_GET_SETTINGS_FROM_ENTITY", [](CTevGraphWindow& window, const std::string& keyword) {
    return std::make_unique<TEV_GET_SETTINGS_FROM_ENTITY>(&window, keyword);
  });
}
