#pragma once
// The surface a window, a printer page or an off-screen picture offers for
// drawing (the device-context role). Coordinates are device pixels, x to the
// right and y downwards. It holds only what its users need so far; pens,
// lines and text join it as they arrive. The Qt implementation lives in
// platform/qt, a recording one with the tests.
#include "platform/image.h"

class TevCanvas {
 public:
  virtual ~TevCanvas() = default;

  // Copies the image at its own size with its upper-left corner at (x, y).
  virtual void DrawImage(int x, int y, const TevImage& image) = 0;

  // Stretches the whole image into the rectangle (x, y, w, h). Each target
  // pixel takes the colour of one source pixel (no blending), as plans and
  // symbols must keep their hard edges. Nothing is drawn when w or h is not
  // positive.
  virtual void StretchImage(int x, int y, int w, int h, const TevImage& image) = 0;
};
