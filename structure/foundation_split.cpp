// What becomes of the rafts on a continuous foundation when it is erased,
// and the split of a foundation in two at a node on it.
#include "model/two_node_member.h"
#include "model/user_policy.h"
#include "structure/foundation_entity.h"

namespace {

constexpr int TEV_STR_ERASE_RAFT_WITH_FOUNDATION = 22200;  // "%s sürekli temeli silindiği takdirde ..."

}  // namespace

void TEV_FOUNDATION_ENTITY::MarkDependentsForErase(TevUserPolicy& policy) {
  TevAskSlabsGoWithMember(*this, TEV_STR_ERASE_RAFT_WITH_FOUNDATION, policy);
}

TEV_ENTITY* TEV_FOUNDATION_ENTITY::SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) {
  return TevSplitMemberAtNode(*this, node, policy);
}
