// What becomes of a wall's dependents when it is erased, and the split of a
// wall in two at a node on it.
#include "core/messages.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_on_nodes.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/two_node_member.h"
#include "model/user_policy.h"

namespace {

constexpr int TEV_STR_ERASE_SLAB_TOO = 22220;  // the slab goes with the wall: erase it?

}  // namespace

void TEV_WALL_ENTITY::MarkDependentsForErase(TevUserPolicy& policy) {
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* child = GetChild(i);
    if (!child) continue;
    if (child->typeCode == TEV_TYPE_DIO) {
      child->SetStateFlags(TEV_STATE_SELECTED, true);
    } else if (IsDimension(*child)) {
      if (TevAllParentsSelected(*this, *child)) child->SetStateFlags(TEV_STATE_SELECTED, true);
    } else if (child->typeCode == TEV_TYPE_SLAB && !child->Selected()) {
      if (!policy.Ask({TEV_STR_ERASE_SLAB_TOO, {}, false})) {
        Deselect(true);  // the wall stays, and so does its slab
        continue;
      }
      child->SetStateFlags(TEV_STATE_SELECTED, true);
      if (TevEntityOnNodes* on = child->OnNodes()) on->MarkDependentsForErase(policy);
    }
  }
}

TEV_ENTITY* TEV_WALL_ENTITY::SplitAtNode(TEV_NODE* node, TevUserPolicy& policy) {
  return TevSplitMemberAtNode(*this, node, policy);
}
