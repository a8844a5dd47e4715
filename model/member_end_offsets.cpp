/*
 * Reaches a member's end offsets through the TevMemberEndOffsets interface, gated first by the
 * flag in its code's record and then by a dynamic_cast. A member failing either test is left alone
 * on write and reads as (0, 0) and false.
 */
#include "model/member_end_offsets.h"

#include "model/entity.h"
#include "model/entity_registry.h"

namespace {

// The class may serve codes that keep none (slab edges).
bool KeepsEndOffsets(const TEV_ENTITY& member) { return TevKindFact(member, &TevKindCode::endOffsets, false); }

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
