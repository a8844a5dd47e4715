#pragma once
// Undo actions of node edits (nodes dragged to new positions) and of end
// edits (one end of a two-node member moved to another point). Nodes are
// named by position, entities by handle.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "model/general_settings.h"
#include "model/node.h"
#include "model/undo_action.h"

// One node of a node edit: where the edit put it, and a copy of the node as
// it was before (TEV_NODE::Clone: number, position, attached handles).
struct TevNodeEditRecord {
  double x, y;
  std::unique_ptr<TEV_NODE> before;
};

class TEV_NODE_EDIT_ACTION : public TEV_ACTION_BASE {
 public:
  // Keeps the node-move switches in force now, for the redo.
  TEV_NODE_EDIT_ACTION(TevDrawing* drawing, std::vector<TevNodeEditRecord> records);

  // Brings back each node as it was, taking its entities off the node now at
  // the edited position.
  void Undo() override;
  // Moves the nodes again, leaving behind what the recorded switches kept.
  void Redo() override;

  const std::vector<TevNodeEditRecord>& Records() const { return records_; }

 private:
  std::vector<TevNodeEditRecord> records_;
  // In the order of TevDrawingAidsSettings::NodeFollowKind: columns, beams,
  // walls, stairs, continuous foundations, other kinds.
  uint8_t follows_[TevDrawingAidsSettings::NodeFollowKindCount];
};

class TEV_END_EDIT_ACTION : public TEV_ACTION_BASE {
 public:
  // The member's end moved from oldEnd to newEnd; delta and the end's two
  // offsets are the member's values from before the edit.
  TEV_END_EDIT_ACTION(TevDrawing* drawing, int32_t handle, const GeoPoint2& oldEnd,
                      const GeoPoint2& newEnd, double delta, double offsetX, double offsetY);

  void Undo() override;  // the end back on the node at the old point
  void Redo() override;  // and on the node at the new point again

 private:
  // Moves the member's end from the node at one point to the node at the
  // other and exchanges DELTA and the end's offsets with the stored ones.
  void MoveEnd(const GeoPoint2& from, const GeoPoint2& to);

  int32_t handle_;
  GeoPoint2 oldEnd_, newEnd_;
  double delta_;
  double offsetX_, offsetY_;
};
