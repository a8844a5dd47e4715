#pragma once
// How a drawing window maps world metres to its client pixels and back:
// the drawing's limits fitted into the client area (the smaller of the two
// axis scales, centred), the zoom stack on top of that, and the scroll
// positions that pan by half a metre per step at the zoom's factor.
//
// pixel to world: x = px / sx + ox;  y = (H - py) / sy + oy
// world to pixel: px = floor((x - ox) sx + 0.1);  py = floor(H - (y - oy) sy + 0.1)
// The 0.1 bias sends a point just short of a whole pixel to that pixel.
#include <cmath>
#include <vector>

#include "core/geometry2d.h"

// One zoom step: the factor it multiplied the scale by and the world
// window it showed. Entry 0 is the limits at factor 1 and stays.
struct TevZoomEntry {
  double factor = 1.0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

constexpr int TEV_SCROLL_CENTRE = 50;  // both bars run 0..100 and rest here

class TevViewTransform {
 public:
  TevViewTransform();

  // A new window's view: the limits as zoom entry 0 and nothing else.
  void Start(double x1, double y1, double x2, double y2);
  // The drawing's limits, which the base mapping fits into the client area.
  void SetLimits(double x1, double y1, double x2, double y2);
  GeoBox Limits() const { return limits_; }
  void SetClientSize(int width, int height);
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  // Recomputes the scales and origin from the limits, the zoom and the
  // scroll positions (before every paint).
  void UpdateScales();
  double XScale() const { return sx_; }
  double YScale() const { return sy_; }
  GeoPoint2 Origin() const { return {ox_, oy_}; }

  void WorldToScreen(double x, double y, double* px, double* py) const {
    *px = Floor((x - ox_) * sx_ + 0.1);
    *py = Floor(height_ - (y - oy_) * sy_ + 0.1);
  }
  // std::floor, done through an integer where one holds the value: every
  // line of a paint goes through here twice, and without SSE4.1 the
  // library's floor is a long sequence.
  static double Floor(double v) {
    if (!(v > -2e9 && v < 2e9)) return std::floor(v);  // far off, or not a number
    double t = static_cast<double>(static_cast<int>(v));
    return t > v ? t - 1 : t;
  }
  // Whether a screen coordinate can go to the canvas as an int with room
  // for what is drawn around it; nothing beyond a billion pixels, nor a
  // coordinate that is no number, can.
  static bool Drawable(double v) { return v > -1e9 && v < 1e9; }
  void ScreenToWorld(double px, double py, double* x, double* y) const;
  // Whole pixels along x of a world length; 0 for |length| <= 1e-7.
  int WorldLengthToPixels(double length) const;
  // A pixel through the limits and the zoom, without the scroll offsets.
  GeoPoint2 ViewPixelToWorld(double px, double py) const;

  // Zooms so that the whole window shows, centred; false (nothing done)
  // for a window without width and height.
  bool ZoomWindow(double x1, double y1, double x2, double y2);
  // Back to the view before the last zoom; false at entry 0.
  bool ZoomPrevious();
  // Back to entry 0 at factor 1, the later entries dropped; false when
  // there were none.
  bool ZoomFirst();
  // Moves the view by (dx, dy) world units at the same scale: an entry of
  // factor 1 whose window is the top entry's moved by that much.
  void Pan(double dx, double dy);
  // New limits: they become the base and a factor 1 entry is added.
  void PushZoom(double x1, double y1, double x2, double y2);
  const std::vector<TevZoomEntry>& ZoomStack() const { return stack_; }
  // The product of every entry's factor.
  double ZoomProduct() const;

  // Scroll positions (kept by us, not clamped) and the pan they cause.
  int HorizontalPosition() const { return hpos_; }
  int VerticalPosition() const { return vpos_; }
  // Adds n steps along one axis; returns the pixels the contents move.
  int ScrollBy(bool horizontal, int n);
  void ResetScroll() { hpos_ = vpos_ = TEV_SCROLL_CENTRE; }

 private:
  // Sets the zoom of the base mapping: window w's centre to the middle of
  // the view, distances grown by scale.
  void SetZoom(const TevZoomEntry& w, double scale);
  double BaseScale() const;

  GeoBox limits_{0, 0, 1, 1};
  int width_ = 1, height_ = 1;
  std::vector<TevZoomEntry> stack_;
  double zoomScale_ = 1.0;
  GeoPoint2 zoomCentre_{0.5, 0.5};
  bool zoomOn_ = false;
  int hpos_ = TEV_SCROLL_CENTRE, vpos_ = TEV_SCROLL_CENTRE;
  double sx_ = 1, sy_ = 1, ox_ = 0, oy_ = 0;
};
