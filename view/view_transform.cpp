/*
 * Maps between screen pixels and world coordinates through a fitted window, a stack of zooms and a
 * scroll position. The limits and client size give the base scale, and the zoom centre and scale
 * are laid over it. The zoom, pan and scroll calls change only this state; UpdateScales turns it
 * into the scales and origin that ScreenToWorld reads, so it has to run before conversions show a
 * change. The bottom stack entry is the starting view, which stepping back never removes.
 */
#include "view/view_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/geo_tolerance.h"

TevViewTransform::TevViewTransform() { stack_.push_back({1.0, 0, 0, 1, 1}); }

void TevViewTransform::Start(double x1, double y1, double x2, double y2) {
  SetLimits(x1, y1, x2, y2);
  // Built from limits_ and not from the arguments, because SetLimits may have refused them.
  stack_.assign(1, {1.0, limits_.x1, limits_.y1, limits_.x2, limits_.y2});
  zoomOn_ = false;
  zoomScale_ = 1.0;
  ResetScroll();
}

void TevViewTransform::SetLimits(double x1, double y1, double x2, double y2) {
  // A window without width or height cannot be fitted; the old one stays.
  if (GeoIsZero(x2 - x1) || GeoIsZero(y2 - y1)) return;
  limits_ = {x1, y1, x2, y2};
}

// At least one pixel each way keeps the scales from becoming zero.
void TevViewTransform::SetClientSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

// The smaller ratio lets the whole window fit: 800 x 600 pixels over 100 x 100 units give min(8,
// 6) = 6.
double TevViewTransform::BaseScale() const {
  double kx = width_ / std::fabs(limits_.x2 - limits_.x1);
  double ky = height_ / std::fabs(limits_.y2 - limits_.y1);
  return std::min(kx, ky);
}

// Works from the limits and zoom alone, without the scroll. Pixel y runs down and world y up,
// hence the reversed difference.
GeoPoint2 TevViewTransform::ViewPixelToWorld(double px, double py) const {
  double k = BaseScale();
  double cx = (limits_.x1 + limits_.x2) / 2, cy = (limits_.y1 + limits_.y2) / 2;
  GeoPoint2 q{(px - width_ / 2.0) / k + cx, (height_ / 2.0 - py) / k + cy};
  if (!zoomOn_) return q;
  return {(q.x - cx) / zoomScale_ + zoomCentre_.x, (q.y - cy) / zoomScale_ + zoomCentre_.y};
}

double TevViewTransform::ZoomProduct() const {
  double product = 1.0;
  for (const TevZoomEntry& e : stack_) product *= e.factor;
  return product;
}

void TevViewTransform::UpdateScales() {
  GeoPoint2 lowerLeft = ViewPixelToWorld(0, height_);
  GeoPoint2 upperRight = ViewPixelToWorld(width_, 0);
  sx_ = std::fabs(width_ / (upperRight.x - lowerLeft.x));
  sy_ = std::fabs(height_ / (upperRight.y - lowerLeft.y));
  double p = ZoomProduct();
  // A scroll step is half a world unit divided by the zoom product: 10 steps at fivefold zoom move
  // the view by 1 unit.
  ox_ = lowerLeft.x + (hpos_ - TEV_SCROLL_CENTRE) * 0.5 / p;
  oy_ = lowerLeft.y - (vpos_ - TEV_SCROLL_CENTRE) * 0.5 / p;
}

void TevViewTransform::ScreenToWorld(double px, double py, double* x, double* y) const {
  *x = px / sx_ + ox_;
  *y = (height_ - py) / sy_ + oy_;
}

// Both points share the same origin, so it cancels out and only the scale counts. The fraction is
// cut off: 2.9 pixels give 2.
int TevViewTransform::WorldLengthToPixels(double length) const {
  if (GeoIsZero(length)) return 0;
  double x0, x1, y;
  WorldToScreen(0, 0, &x0, &y);
  WorldToScreen(length, 0, &x1, &y);
  double d = x1 - x0;
  if (std::isnan(d)) return 0;  // no length at all
  // Kept within int: a length far beyond the screen is as good as huge.
  return static_cast<int>(std::clamp(d, -1e9, 1e9));
}

void TevViewTransform::SetZoom(const TevZoomEntry& w, double scale) {
  zoomCentre_ = {(w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2};
  zoomScale_ = scale;
  zoomOn_ = true;
}

// The factor is relative to the current view, so it multiplies the scale. A view of 133.3 x 100
// units zoomed into 20 x 20 gives ratios 6.67 and 5; the smaller keeps the whole window visible.
// False leaves everything unchanged.
bool TevViewTransform::ZoomWindow(double x1, double y1, double x2, double y2) {
  GeoPoint2 a = ViewPixelToWorld(0, height_);
  GeoPoint2 b = ViewPixelToWorld(width_, 0);
  // A window of no width (or height) gives an infinite ratio on that axis;
  // the other axis decides.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  double rx = x2 != x1 ? std::fabs((b.x - a.x) / (x2 - x1)) : kInf;
  double ry = y2 != y1 ? std::fabs((b.y - a.y) / (y2 - y1)) : kInf;
  double f = ry > rx ? rx : ry;
  if (!std::isfinite(f) || f <= 0) return false;
  TevZoomEntry entry{f, x1, y1, x2, y2};
  stack_.push_back(entry);
  SetZoom(entry, f * zoomScale_);
  ResetScroll();
  return true;
}

// Dividing by the removed factor undoes the multiplication in ZoomWindow. A pan's factor is 1, so
// stepping back over it restores only the centre.
bool TevViewTransform::ZoomPrevious() {
  if (stack_.size() <= 1) return false;
  double removed = stack_.back().factor;
  stack_.pop_back();
  SetZoom(stack_.back(), zoomScale_ / removed);
  ResetScroll();
  return true;
}

bool TevViewTransform::ZoomFirst() {
  if (stack_.size() <= 1) return false;
  stack_.resize(1);
  SetZoom(stack_.front(), 1.0);
  ResetScroll();
  return true;
}

void TevViewTransform::Pan(double dx, double dy) {
  TevZoomEntry top = stack_.empty() ? TevZoomEntry{1.0, limits_.x1, limits_.y1, limits_.x2, limits_.y2}
                                    : stack_.back();
  // Factor 1 gives the pan its own step for ZoomPrevious without changing the zoom product.
  TevZoomEntry moved{1.0, top.x1 + dx, top.y1 + dy, top.x2 + dx, top.y2 + dy};
  stack_.push_back(moved);
  // The view shows the top entry's centre: it moves with the window, and
  // the scale stays.
  SetZoom(moved, zoomScale_);
}

void TevViewTransform::PushZoom(double x1, double y1, double x2, double y2) {
  SetLimits(x1, y1, x2, y2);
  ResetScroll();
  stack_.push_back({1.0, x1, y1, x2, y2});
}

// Returns the step's length in pixels with the sign of n, at the scale last set by UpdateScales.
// The origin itself moves only at the next UpdateScales.
int TevViewTransform::ScrollBy(bool horizontal, int n) {
  if (horizontal) hpos_ += n;
  else vpos_ += n;
  return WorldLengthToPixels(n * 0.5 / ZoomProduct());
}
