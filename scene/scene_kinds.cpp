#include "scene/scene_kinds.h"

#include "scene/light_source_draw_mode.h"
#include "scene/light_source_entity.h"
#include "scene/section_mode.h"
#include "scene/take_section_dialog.h"

void TevRegisterSceneKinds() { TevRegisterLightSourceEntity(); }

void TevRegisterSceneModes() {
  TevRegisterLightSourceDrawMode();
  TevRegisterSectionMode();
  TevRegisterSectionCommands();
}
