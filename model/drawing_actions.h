#pragma once
// Undo actions that touch no entity by themselves: the prompt text of a
// compound command, a regeneration, and the contour polygon and axis border
// margins of the drawing.
#include <vector>

#include "core/geometry2d.h"
#include "model/drawing.h"
#include "model/undo_action.h"

// Shows text m on undo and m + 10 on redo; the command's real changes are
// the other actions of its step. The working mode is not touched.
class TEV_MESSAGE_ACTION : public TEV_ACTION_BASE {
 public:
  TEV_MESSAGE_ACTION(TevDrawing* drawing, int message);

  void Undo() override;
  void Redo() override;

  int Message() const { return message_; }

 private:
  int message_;
};

// Regenerates the drawing on undo and on redo; nothing else.
class TEV_REGENERATE_ACTION : public TEV_ACTION_BASE {
 public:
  explicit TEV_REGENERATE_ACTION(TevDrawing* drawing);

  void Undo() override;
  void Redo() override;
};

class TEV_SET_CONTOUR_ACTION : public TEV_ACTION_BASE {
 public:
  // previous: the contour polygon from before the change.
  TEV_SET_CONTOUR_ACTION(TevDrawing* drawing, std::vector<GeoPoint2> previous);

  // Both exchange the stored polygon with the drawing's.
  void Undo() override;
  void Redo() override;

 private:
  std::vector<GeoPoint2> contour_;
};

class TEV_SET_AXISBORDER_ACTION : public TEV_ACTION_BASE {
 public:
  // previous: the border margins from before the change.
  TEV_SET_AXISBORDER_ACTION(TevDrawing* drawing, const TevBorderMargins& previous);

  // Both exchange the stored margins with the drawing's.
  void Undo() override;
  void Redo() override;

 private:
  TevBorderMargins margins_;
};
