#include "elements/element_kinds.h"

#include "elements/slab_entity.h"
#include "elements/wall_crossing_split.h"
#include "elements/wall_draw_mode.h"
#include "elements/wall_entity.h"
#include "elements/wall_settings_dialog.h"
#include "view/small_modes.h"

void TevRegisterElementKinds() {
  TevRegisterWallEntity();
  TevRegisterSlabEntity();
  TevRegisterSlabStructuralKind();
  TevRegisterWallSettingsDialog();
}

void TevRegisterElementModes() {
  TevRegisterWallDrawMode();
  TevSetSmallCommand(TEV_CMD_SPLIT_CROSSING_WALLS, [](CTevGraphWindow& window) { TevSplitCrossingWalls(window); });
}
