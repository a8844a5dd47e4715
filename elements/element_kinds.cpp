#include "elements/element_kinds.h"

#include "elements/slab_entity.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"

void TevRegisterElementKinds() {
  TevRegisterWallEntity();
  TevRegisterSlabEntity();
}

void TevRegisterElementModes() { TevRegisterWallDrawMode(); }
