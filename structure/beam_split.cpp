// What becomes of the slabs on a beam when it is erased, and the split of a
// beam in two at a node on it.
#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/two_node_member.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"

namespace {

constexpr int TEV_STR_ERASE_SLAB_WITH_MEMBER = 22210;  // "%s objesi silindiği takdirde %s döşemesi de ..."

}  // namespace

void TEV_BEAM_ENTITY::MarkDependentsForErase(TevUserPolicy& policy) {
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* slab = GetChild(i);
    if (!slab || slab->typeCode != TEV_TYPE_SLAB || slab->Selected()) continue;
    std::string question;
    TevFormatStringId(question, TEV_STR_ERASE_SLAB_WITH_MEMBER, entityId.c_str(), slab->entityId.c_str(),
                      entityId.c_str());
    if (!policy.Ask({0, question, false})) {
      Deselect(true);  // the member stays, and so does its slab
      continue;
    }
    slab->MarkDependentsForErase(policy);
    slab->SetStateFlags(TEV_STATE_SELECTED, true);
  }
}

TEV_ENTITY* TEV_BEAM_ENTITY::SplitAtNode(TEV_NODE* node, bool recordUndo, TevUserPolicy& policy) {
  return TevSplitMemberAtNode(*this, node, recordUndo, policy);
}
