#pragma once
// Undo actions of moves and rotations: the entities stay in the drawing and
// are named by handle; undo and redo carry them back and forth. They draw
// nothing: the window repaints the box each reports (Touched). The move
// and rotate tools record edit steps instead, which also put back the
// nodes a move split off.
#include <cstdint>
#include <vector>

#include "core/geometry2d.h"
#include "model/undo_action.h"

class TEV_MOVE_ACTION : public TEV_ACTION_BASE {
 public:
  TEV_MOVE_ACTION(TevDrawing* drawing, double dx, double dy, std::vector<int32_t> handles);

  void Undo() override;  // moves by (-dx, -dy)
  void Redo() override;  // moves by (dx, dy)
  GeoBox Touched() const override { return touched_; }

 private:
  void Apply(double dx, double dy);

  GeoBox touched_{1, 1, 0, 0};
  double dx_, dy_;
  std::vector<int32_t> handles_;
};

class TEV_ROTATE_ACTION : public TEV_ACTION_BASE {
 public:
  // angle in degrees, counter-clockwise about the centre.
  TEV_ROTATE_ACTION(TevDrawing* drawing, double angle, const GeoPoint2& centre,
                    std::vector<int32_t> handles);

  void Undo() override;  // turns by -angle
  void Redo() override;  // turns by angle
  GeoBox Touched() const override { return touched_; }

 private:
  void Apply(double angle);

  GeoBox touched_{1, 1, 0, 0};
  double angle_;
  GeoPoint2 centre_;
  std::vector<int32_t> handles_;
};
