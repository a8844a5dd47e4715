#include "annotation/annotation_kinds.h"

#include "annotation/line_entity.h"

void TevRegisterAnnotationKinds() { TevRegisterLineEntity(); }
