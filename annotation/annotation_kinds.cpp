/*
 * Gathers the registration calls of the annotation entities and of their drawing modes behind two
 * functions, which run them one after another and report nothing back. Neither function calls the
 * other, so a program that needs both entities and modes must call both.
 */
#include "annotation/annotation_kinds.h"

#include "annotation/arc_draw_mode.h"
#include "annotation/arc_entity.h"
#include "annotation/bitmap_entity.h"
#include "annotation/block_entity.h"
#include "annotation/circle_draw_mode.h"
#include "annotation/circle_entity.h"
#include "annotation/cross_dim_mode.h"
#include "annotation/curve_members_install.h"
#include "annotation/curve_pieces_install.h"
#include "annotation/dimension_draw_mode.h"
#include "annotation/dimension_entity.h"
#include "annotation/elevation_mark_entity.h"
#include "annotation/hatch_entity.h"
#include "annotation/label_entity.h"
#include "annotation/level_mark_entity.h"
#include "annotation/library_entity.h"
#include "annotation/line_draw_mode.h"
#include "annotation/line_entity.h"
#include "annotation/line_entity_target.h"
#include "annotation/steel_entity.h"
#include "annotation/text_draw_mode.h"
#include "annotation/text_entity.h"

// A new entity kind needs its header above and its call in this list; this function registers only
// what is named here.
void TevRegisterAnnotationKinds() {
  TevRegisterLineEntity();
  TevRegisterArcEntity();
  TevRegisterCircleEntity();
  TevRegisterTextEntity();
  TevRegisterDimensionEntity();
  TevRegisterLibraryEntity();
  TevRegisterHatchEntity();
  TevRegisterBitmapEntity();
  TevRegisterBlockEntity();
  TevRegisterSteelEntity();
  TevRegisterLabelEntity();
  TevRegisterElevationEntity();
  TevRegisterLevelDimensionEntity();
  // These two install curve functions rather than register an entity kind, and run once the entity
  // calls above are done.
  TevInstallCurveToMembers();
  TevInstallCurvePieces();
  TevRegisterLineEntityTarget();
}

void TevRegisterAnnotationModes() {
  TevRegisterLineDrawMode();
  TevRegisterArcDrawMode();
  TevRegisterCircleDrawMode();
  TevRegisterTextModes();
  TevRegisterDimensionDrawMode();
  TevRegisterCrossDimMode();
}
