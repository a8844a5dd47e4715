#pragma once
// What an entity puts on an output, measured: the box of every line,
// circle, hatch and text it draws. A text counts by its glyph outlines
// where the installed fonts give them, else by its measured width from its
// baseline up to its height; its offset and alignment are applied as a
// canvas applies them. For tests that judge where drawings stand by what
// shows rather than by the extents an entity keeps of itself.
#include <algorithm>
#include <cmath>

#include "core/geometry2d.h"
#include "model/drawing_view.h"
#include "model/entity.h"
#include "view/text_record.h"

class DrawnBoxView : public TevDrawingView {
 public:
  void SelectLineType(const DxfLineType*) override {}
  void SelectLayer(int) override {}
  int RasterMode() const override { return TEV_RASTER_COPY; }
  void SetRasterMode(int) override {}
  void DrawWorldLine(double x1, double y1, double x2, double y2) override {
    Take(x1, y1);
    Take(x2, y2);
  }
  void DrawWorldCircle(double cx, double cy, double r) override {
    Take(cx - r, cy - r);
    Take(cx + r, cy + r);
  }
  void WorldToScreen(double x, double y, double* sx, double* sy) const override { *sx = x, *sy = y; }
  void DrawScreenPolyline(const int*, int) override {}
  int ClientWidth() const override { return 1000; }
  int ClientHeight() const override { return 1000; }
  bool Printing() const override { return false; }

  bool Empty() const { return box.x1 > box.x2; }
  GeoBox box{1e300, 1e300, -1e300, -1e300};

 protected:
  void OutputPen(int) override {}
  void OutputHatch(const GeoPoint2* points, int count, const TevHatchFill&) override {
    for (int i = 0; i < count; ++i) Take(points[i].x, points[i].y);
  }
  void OutputText(const TevTextRecord& record) override {
    if (!record.text) return;
    TevTextRecord shown = record;
    if (std::fabs(shown.offset) > 1e-7) TevApplyTextOffset(&shown);
    TevTextRecord outlined = shown;
    if (TevTextToPolylines(*this, &outlined)) return;
    // No outlines: the text's box from its baseline start.
    const GeoPoint2 start = TevTextStartPoint(shown);
    shown.x = start.x, shown.y = start.y;
    const GeoPoint2 p = TevTextBaselinePoint(shown);
    const double w = TevTextWidth(shown.font, shown.height, shown.text, shown.angle, shown.length);
    const double a = shown.angle * 0.017453292519943295;
    const GeoPoint2 u{std::cos(a), std::sin(a)}, v{-std::sin(a), std::cos(a)};
    Take(p.x, p.y);
    Take(p.x + w * u.x, p.y + w * u.y);
    Take(p.x + w * u.x + shown.height * v.x, p.y + w * u.y + shown.height * v.y);
    Take(p.x + shown.height * v.x, p.y + shown.height * v.y);
  }

 private:
  void Take(double x, double y) {
    box.x1 = std::min(box.x1, x);
    box.y1 = std::min(box.y1, y);
    box.x2 = std::max(box.x2, x);
    box.y2 = std::max(box.y2, y);
  }
};

// The box of what the entity draws.
inline GeoBox TevDrawnBox(TEV_ENTITY& entity) {
  DrawnBoxView view;
  entity.Draw(view);
  return view.box;
}

// Two boxes share more than an edge: they overlap by more than the
// tolerance along both axes.
inline bool TevBoxesOverlap(const GeoBox& a, const GeoBox& b, double tolerance = 1e-9) {
  return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > tolerance &&
         std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > tolerance;
}
