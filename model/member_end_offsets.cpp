#include "model/member_end_offsets.h"

#include "model/entity.h"
#include "model/entity_types.h"

void TevSetMemberEndOffset(TEV_ENTITY& member, int end, double dx, double dy) {
  switch (member.typeCode) {
    case TEV_TYPE_WALL: case TEV_TYPE_BEAM: case TEV_TYPE_TIE_BEAM: case TEV_TYPE_FOUNDATION:
      break;
    default:
      return;
  }
  if (auto* offsets = dynamic_cast<TevMemberEndOffsets*>(&member)) offsets->SetEndOffset(end, dx, dy);
}
