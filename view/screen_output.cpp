/*
 * Answers for the client area: colours from a fixed table, positions and lengths through the view
 * mapping, line clipping to the client size. The canvas and the mouse pointer come from the host,
 * which may be absent, so each use of it is guarded.
 */
#include "view/screen_output.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/color_index.h"
#include "core/segment_clip.h"
#include "platform/window_host.h"
#include "view/view_transform.h"

TevScreenOutput::TevScreenOutput(TevDrawing& drawing, const TevViewTransform& transform)
    : TevCanvasOutput(drawing) {
  SetMapping(transform);
}

TevColor TevScreenOutput::ScreenColor(int colorIndex) {
  // Filled once, on the first call, and shared by all screen outputs; later calls are a bounds
  // check and a lookup.
  static const std::vector<TevColor> table = [] {
    std::vector<TevColor> colors(501);
    for (int i = 0; i < 501; ++i) {
      uint8_t r, g, b;
      TevColorIndexToRgb(i, &r, &g, &b);
      colors[static_cast<size_t>(i)] = TevArgb(r, g, b);
    }
    return colors;
  }();
  // Valid indices are 0 to 500; the test keeps -1 or 501 from reading outside the table.
  return colorIndex >= 0 && colorIndex < 501 ? table[static_cast<size_t>(colorIndex)] : TevArgb(0, 0, 0);
}

void TevScreenOutput::ScreenToWorld(double px, double py, double* x, double* y) const {
  Mapping().ScreenToWorld(px, py, x, y);
}

int TevScreenOutput::WorldLengthToPixels(double length) const { return Mapping().WorldLengthToPixels(length); }

GeoBox TevScreenOutput::VisibleRect() const {
  GeoBox r;
  // Client y grows downwards, so the bottom-left pixel corner gives the box's low corner and the
  // top-right one its high corner.
  ScreenToWorld(0, ClientHeight(), &r.x1, &r.y1);
  ScreenToWorld(ClientWidth(), 0, &r.x2, &r.y2);
  return r;
}

void TevScreenOutput::MoveCursorTo(const GeoPoint2& point) {
  double px, py;
  WorldToScreen(point.x, point.y, &px, &py);
  // Written as a negated test so that NaN is caught too; converting such values to int would be
  // undefined.
  if (!(std::fabs(px) < 1e9 && std::fabs(py) < 1e9)) return;  // no pixel to put it on
  SetCursorPixel(static_cast<int>(px), static_cast<int>(py));
}

void TevScreenOutput::SetCursorPixel(int x, int y) {
  if (host_) host_->MoveCursor(x, y);
}

bool TevScreenOutput::ClipPixelSegment(double* x1, double* y1, double* x2, double* y2) const {
  // Uses the client size at the time of the call, so a resized window needs no update here.
  return TevClipScreenSegment(x1, y1, x2, y2, {ClientWidth(), ClientHeight(), false});
}

TevCanvas* TevScreenOutput::OpenCanvas() { return host_ ? host_->BeginCanvas() : nullptr; }

void TevScreenOutput::CloseCanvas() {
  if (host_) host_->EndCanvas();
}
