// The canvas output's bracket, pens, brushes and colours, batch, pixel
// primitives and hatch fills. The canvas holds one pen and one brush; the
// output remembers by colour index what it set.
#include "view/canvas_output.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/dib.h"
#include "model/drawing.h"
#include "platform/hatch_patterns.h"

static_assert(int{TEV_RASTER_COPY} == int{TEV_ROP_COPY} && int{TEV_RASTER_XOR} == int{TEV_ROP_XOR},
              "the drawing's raster modes are the canvas's");

namespace {

// Halves go up; below zero too, where a printed page may reach.
int RoundPixel(double v) {
  double r = v + 0.5;
  int t = static_cast<int>(r);
  return t - (r < t);
}

bool HatchInsideBox(const std::vector<GeoPoint2>& polygon, const GeoBox& box) {
  for (const GeoPoint2& p : polygon)
    if (!(p.x >= box.x1 && p.x <= box.x2 && p.y >= box.y1 && p.y <= box.y2)) return false;
  return true;
}

// Cuts a screen polygon to the box (one pass of the polygon per side),
// spare serving as the other buffer. Points far
// off the screen would overflow the canvas' integer pixels; the clipped
// polygon fills the same visible pixels.
void ClipHatchToBox(std::vector<GeoPoint2>& polygon, std::vector<GeoPoint2>& spare, const GeoBox& box) {
  struct Side {
    bool xAxis;
    double limit;
    bool keepBelow;
  };
  const Side sides[4] = {{true, box.x1, false}, {true, box.x2, true}, {false, box.y1, false}, {false, box.y2, true}};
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

// -- the drawing bracket

void TevCanvasOutput::BeginDraw() {
  if (depth_ < 0) depth_ = 0;
  if (depth_ == 0 && !canvas_) {
    canvas_ = OpenCanvas();
    openedCanvas_ = canvas_ != nullptr;
  }
  if (depth_ == 0 && canvas_) canvas_->SetRasterOp(RasterMode());
  FlushDrawing();
  ForgetSelections();
  ++depth_;
}

void TevCanvasOutput::EndDraw() {
  FlushDrawing();
  if (--depth_ > 0) return;
  depth_ = 0;
  if (openedCanvas_) {
    CloseCanvas();
    canvas_ = nullptr;
    openedCanvas_ = false;
  }
  ForgetSelections();
}

void TevCanvasOutput::DrawOn(TevCanvas& canvas, const std::function<void()>& draw) {
  FlushDrawing();  // what waits belongs to the canvas it was drawn for
  TevCanvas* saved = canvas_;
  bool savedOpened = openedCanvas_, savedBatching = batching_;
  int savedDepth = depth_;
  canvas_ = &canvas;
  openedCanvas_ = false;
  batching_ = false;
  depth_ = 0;
  BeginDraw();
  draw();
  EndDraw();
  canvas_ = saved;
  openedCanvas_ = savedOpened;
  batching_ = savedBatching;
  depth_ = savedDepth;
}

void TevCanvasOutput::BeginBatch() {
  FlushDrawing();
  batching_ = true;
}

void TevCanvasOutput::EndBatch() {
  FlushDrawing();
  batching_ = false;
}

void TevCanvasOutput::FlushDrawing() {
  lines_ = nullptr;  // the batch queues the pen's group again on its next line
  if (!canvas_) {
    batch_.Clear();
    return;
  }
  if (batch_.Empty()) return;
  // Outside a batch only the selected pen's lines wait, and the canvas
  // holds that pen already. In one, the groups set their own pens; the
  // shapes drawn next take the one selected.
  if (batch_.Flush(*canvas_, batching_)) brushColor_ = -1;  // the ellipses left a hollow brush
  if (batching_) canvas_->SetPen(pen_);
}

// -- pens, brushes and colours

void TevCanvasOutput::ForgetSelections() {
  // What was selected may have another device's colours and widths.
  SetPenColorIndex(-1);
  brushColor_ = textColorIndex_ = -1;
  penStyle_ = TEV_PEN_NULL;
}

void TevCanvasOutput::SelectPen(int colorIndex, int style) {
  if (colorIndex == PenColor() && style == penStyle_) return;
  if (!batching_) FlushDrawing();  // the waiting lines were drawn before the change
  SetPenColorIndex(colorIndex);
  penStyle_ = style;
  pen_ = {style, PenWidth(colorIndex), ColorOf(colorIndex)};
  lines_ = nullptr;
  if (canvas_) canvas_->SetPen(pen_);
}

void TevCanvasOutput::SelectBrushIndex(int colorIndex) {
  if (colorIndex == brushColor_) return;
  brushColor_ = colorIndex;
  if (canvas_) canvas_->SetBrush({false, ColorOf(colorIndex)});
}

void TevCanvasOutput::SelectBrush(const TevBrush& brush) {
  if (!canvas_) return;
  canvas_->SetBrush(brush);
  // No colour index names this brush; the next indexed selection must set
  // its own.
  brushColor_ = -1;
}

void TevCanvasOutput::ReleasePen() {
  if (!canvas_) return;
  FlushDrawing();  // the waiting lines still belong to the old pen
  SetPenColorIndex(-1);
  penStyle_ = TEV_PEN_NULL;
}

void TevCanvasOutput::ReleaseBrush() {
  if (!canvas_) return;
  brushColor_ = -1;
}

void TevCanvasOutput::ReleaseGdiObjects() {
  ReleasePen();
  ReleaseBrush();
}

void TevCanvasOutput::SetTextColorIndex(int colorIndex) {
  if (colorIndex == textColorIndex_) return;
  textColorIndex_ = colorIndex;
  textColor_ = ColorOf(colorIndex);
}

void TevCanvasOutput::SetBkColorIndex(int colorIndex) { bkColor_ = ColorOf(colorIndex); }

void TevCanvasOutput::SetRasterMode(int mode) {
  if (mode == RasterMode()) return;
  FlushDrawing();
  TevDrawingOutput::SetRasterMode(mode);
  if (canvas_) canvas_->SetRasterOp(mode);
}

// -- pixels

void TevCanvasOutput::DrawPixelLine(double x1, double y1, double x2, double y2) {
  if (!canvas_) return;
  double w = ClientWidth(), h = ClientHeight();
  bool inside = x1 >= 0 && x1 <= w && x2 >= 0 && x2 <= w && y1 >= 0 && y1 <= h && y2 >= 0 && y2 <= h;
  if (!inside && !ClipPixelSegment(&x1, &y1, &x2, &y2)) return;
  PendingLines().push_back({RoundPixel(x1), RoundPixel(y1), RoundPixel(x2), RoundPixel(y2)});
  FlushIfFull();
}

void TevCanvasOutput::DrawPixelSegment(double x1, double y1, double x2, double y2, bool draw) {
  if (!canvas_) return;
  if (!ClipPixelSegment(&x1, &y1, &x2, &y2)) return;
  TevPoint a{static_cast<int>(x1), static_cast<int>(y1)}, b{static_cast<int>(x2), static_cast<int>(y2)};
  if (draw) {
    PendingLines().push_back({a.x, a.y, b.x, b.y});
    FlushIfFull();
  }
  penAt_ = b;
}

void TevCanvasOutput::DrawScreenLine(double x1, double y1, double x2, double y2) {
  if (!canvas_) return;
  double px1, py1, px2, py2;
  WorldToScreen(x1, y1, &px1, &py1);
  WorldToScreen(x2, y2, &px2, &py2);
  DrawPixelLine(px1, py1, px2, py2);
}

void TevCanvasOutput::DrawPixelCircle(int sx, int sy, int r) {
  if (!canvas_) return;
  if (batching_) {
    // With the lines of its pen, in the order drawn: a stair's ring
    // between its walking line and arrow flushes nothing.
    batch_.AddEllipse(pen_, {sx - r, sy - r, sx + r, sy + r});
    return;
  }
  FlushDrawing();  // the circle comes after the lines drawn before it
  canvas_->SetBrush(TevBrush{});
  brushColor_ = -1;
  canvas_->Ellipse({sx - r, sy - r, sx + r, sy + r});
}

void TevCanvasOutput::DrawPixelText(int x, int y, std::string_view text, const TevCanvasFont& font, int align) {
  if (!canvas_) return;
  if (batching_) {
    batch_.AddText(x, y, text, font, textColor_, align);
    return;
  }
  FlushDrawing();  // the text comes after the lines drawn before it
  canvas_->DrawText(x, y, std::string(text), font, textColor_, align);
}

void TevCanvasOutput::DrawScreenPolyline(const int* xy, int points) {
  if (!canvas_ || points < 2) return;
  FlushDrawing();
  std::vector<TevPoint> p(static_cast<size_t>(points));
  for (int i = 0; i < points; ++i) p[static_cast<size_t>(i)] = {xy[2 * i], xy[2 * i + 1]};
  canvas_->Polyline(p.data(), points);
}

// -- hatch fills

GeoBox TevCanvasOutput::HatchReach() const {
  constexpr double kMargin = 2;
  return {-kMargin, -kMargin, ClientWidth() + kMargin, ClientHeight() + kMargin};
}

void TevCanvasOutput::OutputHatchRegion(const GeoPoint2* points, const int* counts, int loops,
                                        const TevHatchFill& fill) {
  if (loops < 1 || counts[0] < 3 || !canvas_ || !Drawing().LayerOn(fill.layer)) return;
  const TevMonoPattern* pattern = TevHatchPattern(fill.pattern);
  if (!pattern) return;
  if (!batching_) FlushDrawing();
  SetTextColorIndex(fill.colorIndex);
  SetBkColorIndex(fill.backgroundIndex);
  GeoBox reach = HatchReach();
  hatchPixels_.clear();
  hatchCounts_.clear();
  for (int loop = 0; loop < loops; ++loop) {
    int count = counts[loop];
    hatchScreen_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) WorldToScreen(points[i].x, points[i].y, &hatchScreen_[i].x, &hatchScreen_[i].y);
    points += count;
    if (count >= 3 && !HatchInsideBox(hatchScreen_, reach)) ClipHatchToBox(hatchScreen_, hatchSpare_, reach);
    if (hatchScreen_.size() < 3) {
      if (loop == 0) return;  // nothing of the region is on the device
      continue;
    }
    for (const GeoPoint2& p : hatchScreen_)
      hatchPixels_.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    hatchCounts_.push_back(static_cast<int>(hatchScreen_.size()));
  }
  batch_.AddRegion(hatchPixels_.data(), hatchCounts_.data(), static_cast<int>(hatchCounts_.size()), *pattern,
                   textColor_, bkColor_);
  if (!batching_) FlushDrawing();
}

void TevCanvasOutput::DrawPicture(const TEV_DIB& picture, double x, double y, double w, double h) {
  if (!canvas_) return;
  double ax = 0, ay = 0, bx = 0, by = 0;
  WorldToScreen(x, y + h, &ax, &ay);
  WorldToScreen(x + w, y, &bx, &by);
  const double left = std::round(std::min(ax, bx)), right = std::round(std::max(ax, bx));
  const double top = std::round(std::min(ay, by)), bottom = std::round(std::max(ay, by));
  // Qt and the other canvases take int pixels; a picture zoomed that far
  // would overflow them.
  constexpr double kReach = 1 << 30;
  if (!(left > -kReach && right < kReach && top > -kReach && bottom < kReach)) return;
  const TevRect rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right), static_cast<int>(bottom)};
  if (rect.Empty()) return;
  FlushDrawing();  // lines drawn before the picture stay under it
  if (Style() == TevDrawStyle::Erased) canvas_->FillRect(rect, ColorOf(BackgroundColor()));
  else picture.StretchDraw(*canvas_, rect.left, rect.top, rect.Width(), rect.Height());
}

void TevCanvasOutput::OutputHatch(const GeoPoint2* points, int count, const TevHatchFill& fill) {
  if (count < 3 || !canvas_ || !Drawing().LayerOn(fill.layer)) return;
  const TevMonoPattern* pattern = TevHatchPattern(fill.pattern);
  if (!pattern) return;
  if (!batching_) FlushDrawing();  // lines drawn before the fill stay under it
  SetTextColorIndex(fill.colorIndex);
  SetBkColorIndex(fill.backgroundIndex);
  hatchScreen_.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) WorldToScreen(points[i].x, points[i].y, &hatchScreen_[i].x, &hatchScreen_[i].y);
  GeoBox reach = HatchReach();
  if (!HatchInsideBox(hatchScreen_, reach)) ClipHatchToBox(hatchScreen_, hatchSpare_, reach);
  if (hatchScreen_.size() < 3) return;
  hatchPixels_.clear();
  for (const GeoPoint2& p : hatchScreen_)
    hatchPixels_.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  batch_.AddFill(hatchPixels_.data(), static_cast<int>(hatchPixels_.size()), *pattern, textColor_, bkColor_);
  if (!batching_) FlushDrawing();  // outside a batch the fill shows at once
}
