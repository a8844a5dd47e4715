// Hatched polygons of the plan: the walls' and columns' cut faces, filled
// with a pattern fixed in pixels.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/drawing.h"
#include "platform/hatch_patterns.h"
#include "view/graph_window.h"

namespace {

// The part of a screen polygon inside the rectangle [lo, hi] on both axes
// (one pass of the polygon per side). Points far off the screen would
// overflow the canvas' integer pixels; the clipped polygon fills the same
// visible pixels.
std::vector<GeoPoint2> ClipToBox(std::vector<GeoPoint2> polygon, double lo, double hiX, double hiY) {
  struct Side {
    bool xAxis;
    double limit;
    bool keepBelow;
  };
  const Side sides[4] = {{true, lo, false}, {true, hiX, true}, {false, lo, false}, {false, hiY, true}};
  for (const Side& side : sides) {
    std::vector<GeoPoint2> kept;
    auto value = [&](const GeoPoint2& p) { return side.xAxis ? p.x : p.y; };
    auto inside = [&](const GeoPoint2& p) { return side.keepBelow ? value(p) <= side.limit : value(p) >= side.limit; };
    for (size_t i = 0; i < polygon.size(); ++i) {
      const GeoPoint2& a = polygon[i];
      const GeoPoint2& b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) {
        double t = (side.limit - value(a)) / (value(b) - value(a));
        kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
      }
    }
    polygon = std::move(kept);
    if (polygon.empty()) break;
  }
  return polygon;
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
  FlushLines();  // lines drawn before the fill stay under it
  SetTextColorIndex(fill.colorIndex);
  SetBkColorIndex(fill.backgroundIndex);
  std::vector<GeoPoint2> screen(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) WorldToScreen(points[i].x, points[i].y, &screen[i].x, &screen[i].y);
  constexpr double kMargin = 2;
  screen = ClipToBox(std::move(screen), -kMargin, ClientWidth() + kMargin, ClientHeight() + kMargin);
  if (screen.size() < 3) return;
  std::vector<TevPoint> pixels;
  pixels.reserve(screen.size());
  for (const GeoPoint2& p : screen)
    pixels.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  canvas_->FillPatternPolygon(pixels.data(), static_cast<int>(pixels.size()), *pattern, textColor_, bkColor_);
}
