/*
 * Turns one slab's element moments into a coloured plan picture and finds the value under the
 * mouse. The constructor copies the outline, holes and strip axes and takes over the moments; the
 * slab is not read after that. The mode decides how Value reduces an element to one number, and
 * ComputeRange keeps the extremes of those numbers for the colours, so it has to follow a mode
 * change. SetClientSize must run before ToClient, MouseMove and Paint, which share its scale and
 * size.
 */
#include "analysis/slab_force_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/messages.h"
#include "elements/slab_entity.h"
#include "model/entity_points.h"
#include "model/entity_types.h"

namespace slab_force_view {

constexpr uint32_t kOutline = TevSlabForceRgb(0, 0, 255);

struct Pixel {
  int x = 0, y = 0;
};

// Projects p on the segment and clamps t to 0..1, so beyond an end the distance runs to that end
// point. A segment of no length takes t = 0 and measures to p1 instead of dividing by zero.
double SegmentDistance(const GeoSegment2& s, const GeoPoint2& p) {
  const double dx = s.p2.x - s.p1.x, dy = s.p2.y - s.p1.y;
  const double length2 = dx * dx + dy * dy;
  double t = length2 > 0 ? ((p.x - s.p1.x) * dx + (p.y - s.p1.y) * dy) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.p1.x + t * dx), p.y - (s.p1.y + t * dy));
}

}  // namespace slab_force_view

using namespace slab_force_view;

// SetPixel does not check its indices, so the box is cut to the picture first: left -3, right 4
// paints columns 0 to 3. A mask needs one byte per pixel in the picture's own row layout.
void TevFillPictureBox(TevSlabForcePicture& image, int left, int top, int right, int bottom, uint32_t colour,
             const std::vector<uint8_t>* mask) {
  left = std::max(left, 0), top = std::max(top, 0);
  right = std::min(right, image.width), bottom = std::min(bottom, image.height);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (!mask || (*mask)[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)])
        image.SetPixel(x, y, colour);
}

void TevPictureThickLine(TevSlabForcePicture& image, int x0, int y0, int x1, int y1, uint32_t colour) {
  // Stepping along the longer side leaves no gaps: (0, 0) to (6, 3) takes 6 steps with y rising by
  // 0.5. Equal ends give 0 steps and still stamp one 2 x 2 block.
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps ? static_cast<double>(i) / steps : 0;
    const int x = static_cast<int>(std::lround(x0 + t * (x1 - x0)));
    const int y = static_cast<int>(std::lround(y0 + t * (y1 - y0)));
    for (int oy = 0; oy < 2; ++oy)
      for (int ox = 0; ox < 2; ++ox)
        if (x + ox >= 0 && x + ox < image.width && y + oy >= 0 && y + oy < image.height)
          image.SetPixel(x + ox, y + oy, colour);
  }
}

TevSlabForceView::TevSlabForceView(const TEV_SLAB_ENTITY& slab, double a, std::vector<TevSlabElementMoments> moments)
    : name_(slab.entityId.str()), a_(a), outline_(TevGetEntityPoints(slab)), moments_(std::move(moments)) {
  x1_ = y1_ = 1.7e200;
  x2_ = y2_ = -1.7e200;
  for (const GeoPoint2& p : outline_) {
    x1_ = std::min(x1_, p.x), x2_ = std::max(x2_, p.x);
    y1_ = std::min(y1_, p.y), y2_ = std::max(y2_, p.y);
  }
  // Without points the start values would remain as an inverted box; zeros give it no extent, and
  // SetClientSize then sets the scale to 0.
  if (outline_.empty()) x1_ = y1_ = x2_ = y2_ = 0;
  for (int i = 0; i < static_cast<int>(slab.children.size()); ++i) {
    const TEV_ENTITY* child = slab.GetChild(i);
    if (child && child->typeCode == TEV_TYPE_SLAB_HOLE) holes_.push_back(TevGetEntityPoints(*child));
  }
  for (const TevSlabRebarLine& strip : slab.rebarLines) {
    const GeoLine2 line = strip.Line();
    // Made unit so that Value can weigh the moments by the coefficients; a line with both at zero
    // keeps 0, 0 and its mode shows 0 for every element.
    const double norm = std::hypot(line.a, line.b);
    strips_.push_back({strip.Segment(), norm > 0 ? line.a / norm : 0, norm > 0 ? line.b / norm : 0});
  }
  ComputeRange();
}

void TevSlabForceView::NextMode() {
  // Strip modes run from 3 to StripCount() + 2: with two strips 4 is the last, and 5 wraps to Mx.
  // Value indexes strips_ by the mode without a check and relies on this.
  mode_ = mode_ + 1 > StripCount() + 2 ? kMx : mode_ + 1;
  ComputeRange();
}

std::string TevSlabForceView::ModeName() const {
  switch (mode_) {
    case kMx: return "MX";
    case kMy: return "MY";
    case kResultant: return "MXY";
    default: {
      std::string text;
      TevFormatStringId(text, TEV_STR_SLAB_FORCES_STRIP, mode_ - kFirstStrip + 1);
      return text;
    }
  }
}

double TevSlabForceView::Value(const TevSlabElementMoments& m) const {
  const double mx = m.MeanMx(), my = m.MeanMy();
  switch (mode_) {
    case kMx: return mx;
    case kMy: return my;
    case kResultant: return std::hypot(mx, my);
    default: break;
  }
  // A strip shows the moment its design takes, over the band it gathers.
  const Strip& strip = strips_[static_cast<size_t>(mode_ - kFirstStrip)];
  const GeoPoint2 centre{(m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2};
  // An element whose centre lies about 0.5 or more from the axis segment shows 0, and that zero
  // counts in the range too.
  if (SegmentDistance(strip.axis, centre) >= 0.49999985) return 0;
  // Absolute values make the axis's direction irrelevant: a = 0.6, b = -0.8 gives 0.6 my + 0.8 mx.
  return std::fabs(strip.a) * my + std::fabs(strip.b) * mx;
}

// Starts from an inverted range so that the first value sets both ends; without moments it stays
// inverted, and Paint has no element to colour.
void TevSlabForceView::ComputeRange() {
  smallest_ = 1.7e200;
  largest_ = -1.7e200;
  for (const TevSlabElementMoments& m : moments_) {
    const double v = Value(m);
    smallest_ = std::min(smallest_, v);
    largest_ = std::max(largest_, v);
  }
}

// Scales v by the end of the range on its own side and truncates: v = -5 with smallest -20 gives
// 0.25 * 255 = 63 red. Zero takes the first branch and comes out black.
uint32_t TevSlabForceView::Colour(double v, double smallest, double largest) {
  auto level = [](double ratio) { return static_cast<uint32_t>(std::clamp(std::trunc(255 * ratio), 0.0, 255.0)); };
  if (v <= 0) return TevSlabForceRgb(smallest < 0 ? level(std::fabs(v / smallest)) : 0, 0, 0);
  return TevSlabForceRgb(0, largest > 0 ? level(v / largest) : 0, 0);
}

void TevSlabForceView::SetClientSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  // Margins are 20 pixels left and right, 60 above and below, and the tighter direction decides:
  // 840 x 720 with a slab 8 by 5 gives min(800 / 8, 600 / 5) = 100. A window smaller than the
  // margins, or a box without extent, ends at 0.
  double scale = 1.7e200;
  if (x2_ > x1_) scale = std::min(scale, (width_ - 40) / (x2_ - x1_));
  if (y2_ > y1_) scale = std::min(scale, (height_ - 120) / (y2_ - y1_));
  scale_ = scale < 1.7e200 ? std::max(scale, 0.0) : 0;
}

// Plan y grows upwards and picture rows downwards, so y is taken off the bottom margin: (x1_, y1_)
// lands on (20, height_ - 60).
void TevSlabForceView::ToClient(double x, double y, int* cx, int* cy) const {
  *cx = static_cast<int>(std::trunc((x - x1_) * scale_ + 20));
  *cy = static_cast<int>(std::trunc((height_ - 60) - (y - y1_) * scale_));
}

bool TevSlabForceView::MouseMove(int cx, int cy) {
  if (!(scale_ > 0)) return false;
  // The inverse of ToClient, to be changed together with it: at scale 100, cx = 220 lies 2 to the
  // right of x1_.
  const double x = (cx - 20) / scale_ + x1_;
  const double y = y1_ - (cy - height_ + 60) / scale_;
  // The bounds are strict, so a point exactly on a shared edge belongs to neither element.
  for (const TevSlabElementMoments& m : moments_)
    if (m.x1 < x && x < m.x2 && m.y1 < y && y < m.y2) {
      underMouse_ = Value(m);
      return true;
    }
  return false;
}

TevSlabForcePicture TevSlabForceView::Paint() const {
  if (width_ <= 0 || height_ <= 0) return {};
  TevSlabForcePicture image{width_, height_, std::vector<uint32_t>(static_cast<size_t>(width_) * static_cast<size_t>(height_), TEV_SLAB_FORCES_BACKGROUND)};
  // The slab less its holes, even-odd over all their edges, pixel centres.
  std::vector<std::vector<Pixel>> loops;
  auto mapLoop = [this](const std::vector<GeoPoint2>& points) {
    std::vector<Pixel> loop;
    for (const GeoPoint2& p : points) {
      Pixel q;
      ToClient(p.x, p.y, &q.x, &q.y);
      loop.push_back(q);
    }
    return loop;
  };
  loops.push_back(mapLoop(outline_));
  for (const std::vector<GeoPoint2>& hole : holes_) loops.push_back(mapLoop(hole));
  std::vector<uint8_t> mask(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0);
  std::vector<double> crossings;
  for (int py = 0; py < height_; ++py) {
    // Loop corners are whole pixels and the row is tested at its centre, so y never meets a
    // corner, and horizontal edges drop out before the division by q.y - p.y.
    const double y = py + 0.5;
    crossings.clear();
    for (const std::vector<Pixel>& loop : loops)
      for (size_t i = 0; i < loop.size(); ++i) {
        const Pixel& p = loop[i];
        const Pixel& q = loop[(i + 1) % loop.size()];
        if ((p.y <= y) != (q.y <= y)) crossings.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
      }
    std::sort(crossings.begin(), crossings.end());
    // Closed loops give an even number of crossings, and sorted pairs enclose the slab: 2, 5, 8,
    // 12 fills 2 to 5 and 8 to 12 around a hole. A pixel counts by its centre, so 3.2 to 7 sets
    // pixels 3 to 6.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const int from = std::max(0, static_cast<int>(std::ceil(crossings[i] - 0.5)));
      const int to = std::min(width_, static_cast<int>(std::ceil(crossings[i + 1] - 0.5)));
      for (int px = from; px < to; ++px) mask[static_cast<size_t>(py) * static_cast<size_t>(width_) + px] = 1;
    }
  }
  // Grown boxes fill the strip between the outermost elements and the
  // outline; then every element paints its own box.
  for (int pass = 0; pass < 2; ++pass)
    for (const TevSlabElementMoments& m : moments_) {
      // All grown boxes are painted before the first own box, so growing never covers a
      // neighbour's own colour.
      const double grow = pass == 0 ? a_ : 0;
      int left, bottom, right, top;
      ToClient(m.x1 - grow, m.y1 - grow, &left, &bottom);
      ToClient(m.x2 + grow, m.y2 + grow, &right, &top);
      TevFillPictureBox(image, left, top, right, bottom, Colour(Value(m), smallest_, largest_), pass == 0 ? &mask : nullptr);
    }
  for (const std::vector<Pixel>& loop : loops)
    for (size_t i = 0; i < loop.size(); ++i) {
      const Pixel& p = loop[i];
      const Pixel& q = loop[(i + 1) % loop.size()];
      TevPictureThickLine(image, p.x, p.y, q.x, q.y, kOutline);
    }
  // The legend: six greens from full, then reds growing to full.
  for (int i = 0; i < 12; ++i) {
    // Whole-number steps: cell 1 is 5 * 255 / 6 = 212 green, cell 5 is 42, and cell 6 is black.
    const uint32_t colour = i < 6 ? TevSlabForceRgb(0, static_cast<uint32_t>((6 - i) * 255 / 6), 0)
                                  : TevSlabForceRgb(static_cast<uint32_t>((i - 6) * 255 / 6), 0, 0);
    TevFillPictureBox(image, width_ - 29, 10 + 10 * i, width_ - 9, 20 + 10 * i, colour, nullptr);
  }
  return image;
}
