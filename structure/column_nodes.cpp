// The column on its node: standing on it and leaving it, ORIGIN following
// it, the orientation along the node's defining axes, and what goes with
// the column when it is erased.
#include <cmath>

#include "core/angles.h"
#include "core/geo_tolerance.h"
#include "core/messages.h"
#include "model/drawing.h"
#include "model/entity_on_nodes.h"
#include "model/entity_points.h"
#include "model/entity_relations.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/user_policy.h"
#include "structure/column_entity.h"

namespace {

// "%s kolonu silindiği taktirde %s tekil temeli de silinecektir. ..."
constexpr int TEV_STR_ERASE_FOOTING_TOO = 21670;

bool IsDimension(const TEV_ENTITY& entity) {
  return entity.typeCode == TEV_TYPE_INNER_DIMENSION || entity.typeCode == TEV_TYPE_OUTER_DIMENSION;
}

// Plan angles equal within the tolerance once both are brought into one
// turn, so a column turned round by whole turns still lies along its axis.
bool SameAngle(double a, double b) {
  TevNormalizeAngle(&a);
  TevNormalizeAngle(&b);
  const double d = std::fabs(a - b);
  return d <= GeoTol(b) || std::fabs(d - 360.0) <= GeoTol(b);
}

// The node's first (0) or second (1) defining entity, or null.
TEV_ENTITY* DefiningEntity(const TEV_ENTITY& column, int which) {
  TEV_NODE* node = column.GetNode(0);
  if (!node || !column.drawing) return nullptr;
  const int32_t handle = which == 0 ? node->firstDefining : node->secondDefining;
  return handle ? column.drawing->GetEntityById(handle) : nullptr;
}

}  // namespace

void TEV_COLUMN_ENTITY::StandOn(const GeoPoint2& point) {
  if (!drawing) return;
  if (nodeIds.empty()) AddNodeSlots(1);
  TEV_NODE* node = drawing->FindOrAddNode(point.x, point.y);
  nodeIds[0] = node->number;
  node->Attach(this);
  // Remembered at once, so an undo before the next regeneration finds
  // this node again.
  nodePoint = {node->x, node->y};
}

void TEV_COLUMN_ENTITY::AttachToNodes() { StandOn(origin); }

void TEV_COLUMN_ENTITY::Arrive(TevArrival how) {
  if (how == TevArrival::Placed) return;
  StandOn(nodePoint);
  if (how != TevArrival::Added) return;
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (TEV_ENTITY* child = GetChild(i); child && IsDimension(*child)) child->AddParent(this, false);
}

void TEV_COLUMN_ENTITY::DetachFromNodes() {
  if (TEV_NODE* node = GetNode(0)) node->Detach(this);
  // A dimension that stays (not all its parents go) stops measuring the column.
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (TEV_ENTITY* child = GetChild(i); child && IsDimension(*child) && !TevAllParentsSelected(*this, *child))
      child->RemoveParent(this);
}

void TEV_COLUMN_ENTITY::ReattachNodes() {
  if (TEV_NODE* node = GetNode(0)) node->Detach(this);
  StandOn(origin);
}

void TEV_COLUMN_ENTITY::UpdateOrientation() {
  // The second axis wins when both run along the column.
  for (int which : {0, 1}) {
    const TEV_ENTITY* reference = DefiningEntity(*this, which);
    if (reference && SameAngle(planAngle, reference->planAngle)) {
      rotated = 0;
      axis = static_cast<uint8_t>(which);
    }
  }
}

void TEV_COLUMN_ENTITY::UpdateFromNodes() {
  UpdateOrientation();
  RelinkNodes();
  UpdateLabelPosition();
  // The plaster follows the outline at once, not only at the next
  // regeneration, so a moved node never leaves it behind.
  RebuildOutline();
}

void TEV_COLUMN_ENTITY::RelinkNodes() {
  // Without a node ORIGIN stays: the centre of the outline would move a
  // column that is not placed about its centre at every regeneration.
  if (GetNode(0)) origin = TevGetFirstNodePoint(*this);
  nodePoint = origin;
  if (columnType != TEV_COLUMN_POLYGON) {
    if (const TEV_ENTITY* reference = DefiningEntity(*this, axis)) {
      if (SameAngle(planAngle, reference->planAngle)) {
        rotated = 0;
      } else if (SameAngle(planAngle, reference->planAngle + 180.0)) {
        direction = 0;
        rotated = 0;
      }
    }
  }
  PlaceOutline();
}

void TEV_COLUMN_ENTITY::MarkDependentsForErase(TevUserPolicy& policy) {
  // The footing first: a column that stays takes no dimension along.
  for (int i = 0; i < static_cast<int>(children.size()); ++i) {
    TEV_ENTITY* child = GetChild(i);
    if (!child || child->typeCode != TEV_TYPE_SINGLE_FOOTING || child->Selected()) continue;
    std::string question;
    TevFormatStringId(question, TEV_STR_ERASE_FOOTING_TOO, entityId.c_str(), child->entityId.c_str(),
                      entityId.c_str());
    if (!policy.Ask({0, question, false})) {
      Deselect(true);
      return;
    }
    child->SetStateFlags(TEV_STATE_SELECTED, true);
    if (TevEntityOnNodes* on = child->OnNodes()) on->MarkDependentsForErase(policy);
  }
  for (int i = 0; i < static_cast<int>(children.size()); ++i)
    if (TEV_ENTITY* child = GetChild(i); child && IsDimension(*child) && TevAllParentsSelected(*this, *child))
      child->SetStateFlags(TEV_STATE_SELECTED, true);
}
