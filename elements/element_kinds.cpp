#include "elements/element_kinds.h"

#include "elements/wall_entity.h"

void TevRegisterElementKinds() { TevRegisterWallEntity(); }
