#pragma once
// The drawing window's client area as an output: pixels through the
// window's view transform, the screen palette and one-pixel pens. A bracket
// takes the widget's canvas (TevWindowHost::BeginCanvas) unless a paint
// lends one; without a widget, nothing is drawn. Modes draw their feedback
// here (View()->Screen()) and hand it to the entities they draw
// (View()->Output()).
#include "view/canvas_output.h"

class TevViewTransform;
class TevWindowHost;

class TevScreenOutput final : public TevCanvasOutput {
 public:
  TevScreenOutput(TevDrawing& drawing, const TevViewTransform& transform);

  // The widget's services, or null without one.
  void SetHost(TevWindowHost* host) { host_ = host; }

  // The screen colour of a colour index (black outside the palette).
  static TevColor ScreenColor(int colorIndex);
  TevColor ColorOf(int colorIndex) const override { return ScreenColor(colorIndex); }

  void ScreenToWorld(double px, double py, double* x, double* y) const override;
  int WorldLengthToPixels(double length) const override;
  GeoBox VisibleRect() const override;

  // Puts the mouse pointer on the world point's pixel (truncated); a point
  // with no pixel leaves it.
  void MoveCursorTo(const GeoPoint2& point);
  // Puts the mouse pointer on a client pixel.
  void SetCursorPixel(int x, int y);

 protected:
  int PenWidth(int) const override { return 1; }
  bool ClipPixelSegment(double* x1, double* y1, double* x2, double* y2) const override;
  TevCanvas* OpenCanvas() override;
  void CloseCanvas() override;

 private:
  TevWindowHost* host_ = nullptr;
};
