#include "annotation/annotation_kinds.h"

#include "annotation/line_entity.h"
#include "annotation/line_entity_target.h"

void TevRegisterAnnotationKinds() {
  TevRegisterLineEntity();
  TevRegisterLineEntityTarget();
}
