#pragma once
// The picture of the polygon column editor's drawing area, drawn pixel by
// pixel: copied lines and markers for the section, single pixels for the
// grid, and inverted ones for the cross-hair and the rubber bands, which a
// second drawing takes off again. Coordinates are pixels of the area, y
// downwards; whatever falls outside is left out.
#include <cstdint>

#include "platform/image.h"

// Rounds half away from zero, as every position of the area is rounded.
int64_t TevPolyEditRound(double value);

class TevPolyEditPixels {
 public:
  // A black picture of that size.
  void Reset(int width, int height);
  const TevImage& Image() const { return image_; }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }

  void Put(int64_t x, int64_t y, uint32_t colour);
  void Invert(int64_t x, int64_t y);
  // A line from end to end, both ends drawn; width 3 draws each pixel as a
  // 3 by 3 square. Ends far outside are clipped first, so no line walks
  // more pixels than the area holds.
  void Line(double x1, double y1, double x2, double y2, uint32_t colour, int width = 1);
  void InvertLine(double x1, double y1, double x2, double y2);
  // The ring of radius 2 about the pixel; width 3 draws each of its
  // pixels as a 3 by 3 square.
  void Marker(int64_t x, int64_t y, uint32_t colour, int width = 1);
  void InvertMarker(int64_t x, int64_t y);

 private:
  void Dot(int64_t x, int64_t y, uint32_t colour, int width);
  template <typename Plot>
  void Walk(double x1, double y1, double x2, double y2, Plot plot);
  bool Inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < image_.width && y < image_.height; }

  TevImage image_;
};
