#include "model/entity_kind_group.h"

#include "model/entity.h"
#include "model/entity_types.h"

int TevEntityKindGroup(const TEV_ENTITY& entity) {
  int kind = TevEntityKind(entity);
  switch (kind) {
    case TEV_TYPE_COLUMN: case TEV_TYPE_DIO: return 7;
    case TEV_TYPE_WALL: case TEV_TYPE_PANEL: case TEV_TYPE_ROOM_LABEL: return 6;
    case TEV_TYPE_AXIS: case TEV_TYPE_HATCH: case TEV_TYPE_SLAB_HOLE: case TEV_TYPE_LEVEL_MARK:
    case TEV_TYPE_CAMERA_PATH: case TEV_TYPE_STEEL: case TEV_TYPE_LOAD: return 4;
    case TEV_TYPE_SLAB: case TEV_TYPE_RAFT: return 3;
    case TEV_TYPE_WALL_SLAB_EDGE: case TEV_TYPE_BEAM_SLAB_EDGE: case TEV_TYPE_STAIR_EDGE: case TEV_TYPE_LABEL:
      return 1;
    default: return kind >= TEV_TYPE_WALL && kind <= TEV_TYPE_LOAD ? 5 : 1;
  }
}

bool TevEntityInExtents(const TEV_ENTITY& entity) {
  return entity.typeCode != TEV_TYPE_LIGHT && entity.typeCode != TEV_TYPE_CAMERA_PATH;
}
