// Hatched polygons of the plan: the walls' and columns' cut faces, filled
// with a pattern fixed in pixels. The fills of a paint gather in the
// window's batch; the buffers on the way to pixels are the window's, so a
// fill allocates nothing.
#include <cmath>
#include <utility>
#include <vector>

#include "model/drawing.h"
#include "platform/hatch_patterns.h"
#include "view/graph_window.h"

namespace {

bool HatchInsideBox(const std::vector<GeoPoint2>& polygon, double lo, double hiX, double hiY) {
  for (const GeoPoint2& p : polygon)
    if (!(p.x >= lo && p.x <= hiX && p.y >= lo && p.y <= hiY)) return false;
  return true;
}

// Cuts a screen polygon to the rectangle [lo, hi] on both axes (one pass
// of the polygon per side), spare serving as the other buffer. Points far
// off the screen would overflow the canvas' integer pixels; the clipped
// polygon fills the same visible pixels.
void ClipHatchToBox(std::vector<GeoPoint2>& polygon, std::vector<GeoPoint2>& spare, double lo, double hiX,
                    double hiY) {
  struct Side {
    bool xAxis;
    double limit;
    bool keepBelow;
  };
  const Side sides[4] = {{true, lo, false}, {true, hiX, true}, {false, lo, false}, {false, hiY, true}};
  for (const Side& side : sides) {
    spare.clear();
    auto value = [&](const GeoPoint2& p) { return side.xAxis ? p.x : p.y; };
    auto inside = [&](const GeoPoint2& p) { return side.keepBelow ? value(p) <= side.limit : value(p) >= side.limit; };
    for (size_t i = 0; i < polygon.size(); ++i) {
      const GeoPoint2& a = polygon[i];
      const GeoPoint2& b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) spare.push_back(a);
      if (inside(a) != inside(b)) {
        double t = (side.limit - value(a)) / (value(b) - value(a));
        spare.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
      }
    }
    std::swap(polygon, spare);
    if (polygon.empty()) break;
  }
}

}  // namespace

void CTevGraphWindow::FillHatchPolygon(const GeoPoint2* points, int count, const TevHatchFill& fill) {
  if (count < 3) return;
  if (lineTarget_) {
    lineTarget_->AddHatch(fill, std::vector<GeoPoint2>(points, points + count));
    return;
  }
  if (dxfOut_ || !canvas_ || !drawing_->LayerOn(fill.layer)) return;
  const TevMonoPattern* pattern = TevHatchPattern(fill.pattern);
  if (!pattern) return;
  if (!batching_) FlushDrawing();  // lines drawn before the fill stay under it
  SetTextColorIndex(fill.colorIndex);
  SetBkColorIndex(fill.backgroundIndex);
  hatchScreen_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) WorldToScreen(points[i].x, points[i].y, &hatchScreen_[i].x, &hatchScreen_[i].y);
  constexpr double kMargin = 2;
  double lo = -kMargin, hiX = ClientWidth() + kMargin, hiY = ClientHeight() + kMargin;
  if (!HatchInsideBox(hatchScreen_, lo, hiX, hiY)) ClipHatchToBox(hatchScreen_, hatchSpare_, lo, hiX, hiY);
  if (hatchScreen_.size() < 3) return;
  hatchPixels_.clear();
  for (const GeoPoint2& p : hatchScreen_)
    hatchPixels_.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  batch_.AddFill(hatchPixels_.data(), static_cast<int>(hatchPixels_.size()), *pattern, textColor_, bkColor_);
  if (!batching_) FlushDrawing();  // outside a batch the fill shows at once
}
