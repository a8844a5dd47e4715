/*
 * Draws lines and ring markers into an image, either by copying a colour or by inverting what is
 * there. Both kinds of line go through Walk, which clips, rounds and steps along the pixels and
 * hands each one to a callback. Every pixel ends in Put or Invert, which drop positions outside
 * the image, so callers need no bounds checks.
 */
#include "structure/poly_edit_pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The pixels of a ring of radius 2, each once.
constexpr int kPolyEditRing[][2] = {{2, 0},  {-2, 0}, {0, 2},  {0, -2}, {2, 1},   {2, -1},
                                    {-2, 1}, {-2, -1}, {1, 2}, {-1, 2}, {1, -2}, {-1, -2}};

// Cuts the segment to the rectangle [lo, hi] in both axes; false when
// nothing of it is left.
bool PolyEditClip(double& x1, double& y1, double& x2, double& y2, double loX, double loY, double hiX, double hiY) {
  // t0 and t1 bound the part of the segment that is kept, as fractions of its length. From (-10,
  // 5) to (10, 5) with a left edge at -4, p is -20 and q is -6, so t0 becomes 0.3 and the line
  // starts at x = -4.
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - loX, hiX - x1, y1 - loY, hiY - y1};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge, so there is no crossing to divide for; it is either
    // wholly outside or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // The new start is held back because the end is still worked out from the old x1 and y1.
  const double ax = x1 + t0 * dx, ay = y1 + t0 * dy;
  x2 = x1 + t1 * dx;
  y2 = y1 + t1 * dy;
  x1 = ax;
  y1 = ay;
  return true;
}

}  // namespace

int64_t TevPolyEditRound(double value) {
  // The cast cuts towards zero, so the half is added away from zero first: 2.5 gives 3 and -2.5
  // gives -3.
  return static_cast<int64_t>(value > 0 ? value + 0.5 : value - 0.5);
}

void TevPolyEditPixels::Reset(int width, int height) {
  // A negative size becomes 0, and then no pixel counts as inside.
  image_ = TevImage(std::max(width, 0), std::max(height, 0), TevArgb(0, 0, 0));
}

void TevPolyEditPixels::Put(int64_t x, int64_t y, uint32_t colour) {
  if (Inside(x, y)) image_.SetPixel(static_cast<int>(x), static_cast<int>(y), colour | 0xFF000000u);
}

// Flips the three colour channels and leaves alpha alone, so a second call restores the pixel
// exactly.
void TevPolyEditPixels::Invert(int64_t x, int64_t y) {
  if (Inside(x, y))
    image_.SetPixel(static_cast<int>(x), static_cast<int>(y), image_.Pixel(static_cast<int>(x), static_cast<int>(y)) ^ 0x00FFFFFFu);
}

template <typename Plot>
void TevPolyEditPixels::Walk(double x1, double y1, double x2, double y2, Plot plot) {
  // Converting NaN or infinity to an integer is undefined, so such ends draw nothing.
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // A margin beyond the area keeps the slope of a clipped line.
  const double margin = 4;
  if (!PolyEditClip(x1, y1, x2, y2, -margin, -margin, image_.width + margin, image_.height + margin)) return;
  int64_t x = TevPolyEditRound(x1), y = TevPolyEditRound(y1);
  const int64_t ex = TevPolyEditRound(x2), ey = TevPolyEditRound(y2);
  const int64_t dx = std::llabs(ex - x), dy = -std::llabs(ey - y);
  const int64_t sx = x < ex ? 1 : -1, sy = y < ey ? 1 : -1;
  // Integer stepping with dy held negative. From (0, 0) to (3, 1) the error starts at 2 and the
  // pixels are (0, 0), (1, 0), (2, 1), (3, 1). Both tests use the same e2, which allows a diagonal
  // step.
  int64_t error = dx + dy;
  for (;;) {
    plot(x, y);
    if (x == ex && y == ey) return;
    const int64_t e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void TevPolyEditPixels::Dot(int64_t x, int64_t y, uint32_t colour, int width) {
  // Only two sizes exist: a width below 3 gives one pixel, anything from 3 up a 3 by 3 square.
  const int half = width >= 3 ? 1 : 0;
  for (int64_t i = -half; i <= half; ++i)
    for (int64_t j = -half; j <= half; ++j) Put(x + i, y + j, colour);
}

void TevPolyEditPixels::Line(double x1, double y1, double x2, double y2, uint32_t colour, int width) {
  Walk(x1, y1, x2, y2, [&](int64_t x, int64_t y) { Dot(x, y, colour, width); });
}

void TevPolyEditPixels::InvertLine(double x1, double y1, double x2, double y2) {
  // Goes straight to Invert, since overlapping squares from Dot would flip some pixels twice and
  // so leave them unchanged.
  Walk(x1, y1, x2, y2, [&](int64_t x, int64_t y) { Invert(x, y); });
}

void TevPolyEditPixels::Marker(int64_t x, int64_t y, uint32_t colour, int width) {
  for (const auto& d : kPolyEditRing) Dot(x + d[0], y + d[1], colour, width);
}

void TevPolyEditPixels::InvertMarker(int64_t x, int64_t y) {
  for (const auto& d : kPolyEditRing) Invert(x + d[0], y + d[1]);
}
