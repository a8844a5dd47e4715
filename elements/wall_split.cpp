// What becomes of a wall's dependents when it is erased, and the split of a
// wall in two at a node on it.
#include <memory>

#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/node_actions.h"
#include "model/undo_list.h"
#include "platform/user_interface.h"

namespace {

constexpr int TEV_STR_ERASE_SLAB_TOO = 22220;     // the slab goes with the wall: erase it?
constexpr int TEV_STR_SLAB_BLOCKS_SPLIT = 24520;  // "Döşeme bağlı olan obje bölünemedi !"

bool SamePlace(const GeoPoint2& a, double x, double y) { return GeoTolEqual(a.x, x) && GeoTolEqual(a.y, y); }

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
  if (!drawing || !node) return nullptr;
  if (!TevHasNoSlabChild(*this)) {
    TevMessageBoxId(TEV_STR_SLAB_BLOCKS_SPLIT, TEV_MB_OK | TEV_MB_ICONINFORMATION);
    return nullptr;
  }
  GeoPoint2 at{node->x, node->y};
  if (SamePlace(at, X[0], Y[0]) || SamePlace(at, X[1], Y[1])) return nullptr;
  TEV_NODE* oldEnd = GetNode(1);
  GeoPoint2 oldEndAt = oldEnd ? GeoPoint2{oldEnd->x, oldEnd->y} : GeoPoint2{X[1] - deltaX[1], Y[1] - deltaY[1]};

  // The piece runs from the node to the old end and keeps that end's offset.
  auto* piece = static_cast<TEV_WALL_ENTITY*>(Clone());
  piece->ClearChildren();
  piece->AssignHandle();
  drawing->AddEntity(piece);
  piece->SetPointXY(0, at.x, at.y);
  piece->SetEndOffset(0, 0, 0);
  piece->nodeIds = {node->number, nodeIds.size() > 1 ? nodeIds[1] : 0};
  if (oldEnd) oldEnd->Detach(this);
  node->Attach(piece);
  if (oldEnd) oldEnd->Attach(piece);
  SetPointXY(1, at.x, at.y);
  nodeIds.resize(2, 0);
  nodeIds[1] = node->number;
  node->Attach(this);

  ComputeExtents();
  piece->ComputeExtents();
  piece->NormalizeDirection();
  piece->RebuildOutline();
  piece->TEV_ENTITY::UpdateFromRelated();
  piece->Regenerate();
  if (recordUndo)
    drawing->UndoList().Push(
        std::make_unique<TEV_END_EDIT_ACTION>(drawing, handle, oldEndAt, at, delta, deltaX[1], deltaY[1]));
  SetEndOffset(1, 0, 0);
  return piece;
}
