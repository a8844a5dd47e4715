// What becomes of a wall's dependents when it is erased, and the split of a
// wall in two at a node on it.
#include "core/messages.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/two_node_member.h"
#include "platform/user_interface.h"

namespace {

constexpr int TEV_STR_ERASE_SLAB_TOO = 22220;  // the slab goes with the wall: erase it?

}  // namespace

void TEV_WALL_ENTITY::MarkDependentsForErase() {
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* child = GetChild(i);
    if (!child) continue;
    if (child->typeCode == TEV_TYPE_DIO) {
      child->SetStateFlags(TEV_STATE_SELECTED, true);
    } else if (IsDimension(*child)) {
      if (TevAllParentsSelected(*this, *child)) child->SetStateFlags(TEV_STATE_SELECTED, true);
    } else if (child->typeCode == TEV_TYPE_SLAB && !child->Selected()) {
      if (TevMessageBoxId(TEV_STR_ERASE_SLAB_TOO, TEV_MB_YESNO | TEV_MB_ICONQUESTION) != TEV_IDYES) {
        Deselect(true);  // the wall stays, and so does its slab
        continue;
      }
      child->SetStateFlags(TEV_STATE_SELECTED, true);
      child->MarkDependentsForErase();
    }
  }
}

TEV_ENTITY* TEV_WALL_ENTITY::SplitAtNode(TEV_NODE* node, bool recordUndo) {
  return TevSplitMemberAtNode(*this, node, recordUndo);
}
