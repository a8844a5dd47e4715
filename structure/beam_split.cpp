// What becomes of the slabs on a beam when it is erased, and the split of a
// beam in two at a node on it.
#include "model/two_node_member.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"

namespace {

constexpr int TEV_STR_ERASE_SLAB_WITH_MEMBER = 22210;  // "%s objesi silindiği takdirde %s döşemesi de ..."

}  // namespace

void TEV_BEAM_ENTITY::MarkDependentsForErase(TevUserPolicy& policy) {
  TevAskSlabsGoWithMember(*this, TEV_STR_ERASE_SLAB_WITH_MEMBER, policy);
}

TEV_ENTITY* TEV_BEAM_ENTITY::SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) {
  return TevSplitMemberAtNode(*this, node, policy);
}
