#pragma once
// The undo step of a zoom: a view window and a flag. With the flag clear
// (a zoom into the window) undo steps back to the previous view and redo
// zooms into the window again; with the flag set (a step back that left
// the window) the two are the other way round. The drawing is not
// regenerated; undo shows "Zoom geri alındı.", redo "Zoom ileri alındı.".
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
