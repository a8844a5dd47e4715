#pragma once
// What a drawing window shows of its drawing: the view transform with its
// zoom stack (view/view_transform.h), the scroll bars, the pick aperture in
// metres at the current scale, the view steps of the window's history and
// the record of the view in the document's view mapping.
//
// Zooms and pans are view steps: with inHistory a zoom goes on the
// drawing's undo list as a TEV_ZOOM_ACTION (view/view_history_actions.h),
// which changes nothing of the drawing; undo and redo reach the viewport
// again through the drawing's window. Every change of the view repaints
// the widget and writes the view mapping (StoreViewWindow), which the DXF
// export's VPORT reads.
//
// The widget (TevWindowHost) is optional: without one the viewport keeps
// its transform all the same, so hidden windows and tests zoom and measure
// as shown ones do.
#include <memory>
#include <vector>

#include "core/geometry2d.h"
#include "view/view_transform.h"

enum : int {
  TEV_STR_NO_PREVIOUS_ZOOM = 20080,  // "Daha geri gidilemiyor."
};

class TEV_ACTION_BASE;
class TevDrawing;
class TevWindowHost;
struct TevDrawingAids;

class TevViewport {
 public:
  // aids give the pick aperture in pixels.
  TevViewport(TevDrawing& drawing, const TevDrawingAids& aids);

  // The widget, or null: takes its client size and shows the scroll
  // positions on it.
  void SetHost(TevWindowHost* host);

  TevViewTransform& Transform() { return transform_; }
  const TevViewTransform& Transform() const { return transform_; }

  // The view of a new window: the drawing's limits as zoom entry 0.
  void StartAtLimits();
  // The widget's new client size.
  void Resize(int width, int height);
  // Recomputes the scales after a zoom, pan, resize or new limits, and
  // keeps the document's view on the current zoom window.
  void UpdateScales();
  // The pick aperture in metres, which hit tests and snaps are given: the
  // aids' pixels measured at the scale of the last paint (UpdatePickAperture).
  void UpdatePickAperture();
  double PickAperture() const { return pickAperture_; }
  void SetPickAperture(double metres) { pickAperture_ = metres; }

  // Zooms so that the window shows whole; with inHistory the zoom is a
  // view step, which undo takes back. Refuses a window of no width and no
  // height.
  bool ZoomWindow(double x1, double y1, double x2, double y2, bool inHistory = false);
  // Back one zoom step; at the first shows "Daha geri gidilemiyor.".
  bool ZoomPrevious();
  // New limits, as the limits dialog and generated sheets set them.
  void PushZoom(double x1, double y1, double x2, double y2);
  void ResetScrollBars();
  // A scroll bar's code (TEV_SB_*) and the thumb's position.
  void Scroll(bool horizontal, int code, int position);
  // A scroll bar is being dragged: the pixels were moved and the end of
  // the scroll paints the window again.
  bool Scrolling() const { return scrolling_[0] || scrolling_[1]; }

  // The widget paints the whole view again.
  void Repaint();
  // The area painted again from the drawing, taking off what a mode drew
  // there on the screen alone (an inverted box: nothing). Not for edits:
  // the change event shows those.
  void RedrawArea(const GeoBox& area);

  // A view step (a zoom, a pan) into the drawing's undo list; drawing
  // edits go through TevEditTransaction instead.
  void RecordViewStep(std::vector<std::unique_ptr<TEV_ACTION_BASE>> actions);

  // -- the view mapping's record (viewport_mapping.cpp)
  // The client size into the document's view mapping.
  void StoreClientSize();
  // The client rectangle and the current zoom window (the top zoom entry)
  // into the document's view mapping, which gives the active viewport that
  // window's centre, height and aspect ratio (the DXF export's VPORT).
  void StoreViewWindow();
  // The viewport's zoom: window's centre to the middle, distances times
  // scale; -1 (nothing changed) for a viewport that does not exist.
  int SetViewportZoom(int viewport, const GeoBox& window, double scale);

 private:
  TevDrawing& drawing_;
  const TevDrawingAids& aids_;
  TevWindowHost* host_ = nullptr;
  TevViewTransform transform_;
  bool scrolling_[2] = {false, false};
  double pickAperture_ = 0.1;
};
