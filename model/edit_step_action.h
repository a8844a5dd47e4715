#pragma once
// The undo action of an edit transaction: its step, taken back and given
// again through the step's Apply, as the commit ran it.
#include <memory>

#include "core/geometry2d.h"
#include "model/undo_action.h"

class TevEditStep;

class TEV_EDIT_STEP_ACTION : public TEV_ACTION_BASE {
 public:
  // message: the undo's prompt (the redo's at message + 10); 0 for none.
  TEV_EDIT_STEP_ACTION(TevDrawing* drawing, std::unique_ptr<TevEditStep> step, int message);
  ~TEV_EDIT_STEP_ACTION() override;

  void Undo() override;
  void Redo() override;

  const TevEditStep& Step() const { return *step_; }
  GeoBox Touched() const override { return touched_; }

 private:
  std::unique_ptr<TevEditStep> step_;
  int message_;
  GeoBox touched_{};
};
