/*
 * Calls the registering functions of the building elements one after another, in two groups: the
 * entity kinds, then the modes and commands. No state is kept here. The split of crossing walls
 * and the complex materials are handed to TevSetSmallCommand as plain functions, while the other
 * commands register through a function of their own.
 */
#include "elements/element_kinds.h"

#include "elements/complex_material_dialog.h"
#include "elements/dio_entity.h"
#include "elements/dio_mode.h"
#include "elements/quantity_report_mode.h"
#include "elements/room_label_entity.h"
#include "elements/slab_draw_mode.h"
#include "elements/slab_edge_mode.h"
#include "elements/slab_entity.h"
#include "elements/slab_hole_entity.h"
#include "elements/wall_crossing_split.h"
#include "elements/wall_edit_mode.h"
#include "elements/wall_entity.h"
#include "elements/wall_trim_mode.h"
#include "view/small_modes.h"

void TevRegisterElementKinds() {
  TevRegisterWallEntity();
  TevRegisterSlabEntity();
  TevRegisterSlabHoleEntity();
  TevRegisterRoomLabelEntity();
  TevRegisterDioEntity();
}

void TevRegisterElementModes() {
  TevRegisterSlabDrawMode();
  TevSetSmallCommand(TEV_CMD_SPLIT_CROSSING_WALLS, TevSplitCrossingWalls);
  TevRegisterSlabEdgeMode();
  TevRegisterDioMode();
  TevRegisterWallEditMode();
  TevRegisterWallTrimMode();
  TevSetSmallCommand(TEV_CMD_COMPLEX_MATERIALS, TevComplexMaterialsCommand);
  TevRegisterQuantityReportMode();
}
