#include "scene/scene_kinds.h"

#include "scene/light_source_draw_mode.h"
#include "scene/light_source_entity.h"

void TevRegisterSceneKinds() { TevRegisterLightSourceEntity(); }

void TevRegisterSceneModes() { TevRegisterLightSourceDrawMode(); }
