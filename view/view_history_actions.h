#pragma once
// The undo entries of a window's view history. A zoom is one zoom action:
// a view window and a flag. With the flag clear (a zoom into the window)
// undo steps back to the previous view and redo zooms into the window
// again; with the flag set (a step back that left the window) the two are
// the other way round. The drawing is not regenerated; undo shows "Zoom
// geri alındı.", redo "Zoom ileri alındı.". A pan is its zoom between two
// message actions that show the pan's texts.
#include "core/geometry2d.h"
#include "model/undo_action.h"

class TEV_ZOOM_ACTION : public TEV_ACTION_BASE {
 public:
  TEV_ZOOM_ACTION(TevDrawing* drawing, const GeoBox& window, bool flag);

  void Undo() override;
  void Redo() override;
  bool ChangesDrawing() const override { return false; }

  const GeoBox& Window() const { return window_; }
  bool Flag() const { return flag_; }

 private:
  // Zooms into the window (true) or back one step (false) in the drawing's
  // window, when it has one.
  void Apply(bool intoWindow);

  GeoBox window_;
  bool flag_;
};

// Shows text m on undo and m + 10 on redo; the working mode is not touched.
class TEV_MESSAGE_ACTION : public TEV_ACTION_BASE {
 public:
  TEV_MESSAGE_ACTION(TevDrawing* drawing, int message);

  void Undo() override;
  void Redo() override;
  bool ChangesDrawing() const override { return false; }

 private:
  int message_;
};
