/*
 * Forwards to the registration functions of the scene modules; a new kind or mode joins the
 * program through its header above and its call in the matching function here.
 */
#include "scene/scene_kinds.h"

#include "scene/camera_path_define_mode.h"
#include "scene/camera_path_entity.h"
#include "scene/light_source_draw_mode.h"
#include "scene/light_source_entity.h"
#include "scene/render_path_dialog.h"
#include "scene/section_mode.h"
#include "scene/take_section_dialog.h"

void TevRegisterSceneKinds() {
  TevRegisterLightSourceEntity();
  TevRegisterCameraPathEntity();
}

void TevRegisterSceneModes() {
  TevRegisterLightSourceDrawMode();
  TevRegisterSectionMode();
  TevRegisterSectionCommands();
  TevRegisterCameraPathDefineMode();
  TevRegisterAnimationCommand();
}
