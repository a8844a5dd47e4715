#include "annotation/annotation_kinds.h"

#include "annotation/line_draw_mode.h"
#include "annotation/line_entity.h"
#include "annotation/line_entity_target.h"

void TevRegisterAnnotationKinds() {
  TevRegisterLineEntity();
  TevRegisterLineEntityTarget();
}

void TevRegisterAnnotationModes() { TevRegisterLineDrawMode(); }
