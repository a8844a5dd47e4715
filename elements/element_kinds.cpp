#include "elements/element_kinds.h"

#include "elements/slab_entity.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "elements/wall_settings_dialog.h"

void TevRegisterElementKinds() {
  TevRegisterWallEntity();
  TevRegisterSlabEntity();
  TevRegisterSlabStructuralKind();
  TevRegisterWallSettingsDialog();
}

void TevRegisterElementModes() { TevRegisterWallDrawMode(); }
