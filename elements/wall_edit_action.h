#pragma once
// The undo action of the wall parameter edit: a snapshot of the wall's
// values and of its two nodes' positions, exchanged with the wall's at each
// undo and redo, so one action serves any number of alternations.
#include <cstdint>

#include "core/geometry2d.h"
#include "model/undo_action.h"

class TEV_WALL_ENTITY;

struct TevWallSnapshot {
  int32_t handle = 0;
  GeoPoint2 node0{}, node1{};  // positions of the first and second node
  double thickness = 0, delta = 0, height = 0, plasterThick = 0;
  int32_t hatchPattern = 0, hatchColor = 0, hatchBackground = 0;
  int32_t color = 0;
  uint8_t plaster = 0;   // the PLASTER option bit
  uint8_t reversed = 0;  // set by the edit when it exchanged the wall's ends
};

// The wall's values now; reversed is 0. A node the wall does not find is
// taken at its end point less its end offset.
TevWallSnapshot TevMakeWallSnapshot(const TEV_WALL_ENTITY& wall);

class TEV_WALL_EDIT_ACTION : public TEV_ACTION_BASE {
 public:
  // before: the snapshot taken before the edit.
  TEV_WALL_EDIT_ACTION(TevDrawing* drawing, const TevWallSnapshot& before);

  void Undo() override;
  void Redo() override;

  const TevWallSnapshot& Snapshot() const { return stored_; }

 private:
  // Puts the stored values and node positions back (crosswise for a
  // reversed edit) and keeps the wall's present ones in their place.
  void Exchange();

  TevWallSnapshot stored_;
};
