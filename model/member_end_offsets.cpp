#include "model/member_end_offsets.h"

#include "model/entity.h"
#include "model/entity_types.h"

namespace {

bool KeepsEndOffsets(const TEV_ENTITY& member) {
  switch (member.typeCode) {
    case TEV_TYPE_WALL: case TEV_TYPE_BEAM: case TEV_TYPE_TIE_BEAM: case TEV_TYPE_FOUNDATION: return true;
    default: return false;
  }
}

}  // namespace

void TevSetMemberEndOffset(TEV_ENTITY& member, int end, double dx, double dy) {
  if (!KeepsEndOffsets(member)) return;
  if (auto* offsets = dynamic_cast<TevMemberEndOffsets*>(&member)) offsets->SetEndOffset(end, dx, dy);
}

bool TevGetMemberEndOffset(const TEV_ENTITY& member, int end, double* dx, double* dy) {
  *dx = *dy = 0;
  auto* offsets = KeepsEndOffsets(member) ? dynamic_cast<const TevMemberEndOffsets*>(&member) : nullptr;
  if (!offsets) return false;
  offsets->GetEndOffset(end, dx, dy);
  return true;
}
