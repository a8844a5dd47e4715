#pragma once
// What the slab force window shows, without a window: the factored element
// moments of one slab's plate analysis as a field over its plan, black to
// green for sagging and black to red for hogging values, in the modes Mx,
// My, their resultant and each reinforcement strip (the space bar cycles
// them), the value of the element under the mouse, and the picture itself
// (field clipped to the slab, the elements' own boxes, the blue outline and
// the legend cells). The window draws the picture and writes the texts
// over it.
//
// The slab's outline, holes and strips are copied when the view is made:
// the window may outlive the slab (erased while the window stays open).
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/slab_analyzer.h"
#include "core/geometry2d.h"

class TEV_SLAB_ENTITY;

constexpr int TEV_STR_SLAB_FORCES_TITLE = 22390;  // "%s Kuvvetleri"
constexpr int TEV_STR_SLAB_FORCES_STRIP = 22440;  // "Betonarme aksı %d"
constexpr int TEV_STR_NO_SELECTED_SLAB = 22380;   // "Seçili döşeme bulunamadı."

// Colours of the picture as 0xAARRGGBB, opaque.
constexpr uint32_t TevSlabForceRgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }
// The picture's background, RGB 192, 192, 192.
constexpr uint32_t TEV_SLAB_FORCES_BACKGROUND = TevSlabForceRgb(192, 192, 192);

// The picture in memory, rows from the top, laid out as the desktop's
// images are so that the window draws it as it stands.
struct TevSlabForcePicture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  bool Empty() const { return width <= 0 || height <= 0; }
  uint32_t Pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
  void SetPixel(int x, int y, uint32_t c) { pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = c; }
};

// Fills the box [left, right) x [top, bottom), clipped to the picture
// (and to the mask's set pixels when one is given).
void TevFillPictureBox(TevSlabForcePicture& image, int left, int top, int right, int bottom, uint32_t colour,
                       const std::vector<uint8_t>* mask = nullptr);
// A line two pixels wide, clipped to the picture.
void TevPictureThickLine(TevSlabForcePicture& image, int x0, int y0, int x1, int y1, uint32_t colour);

class TevSlabForceView {
 public:
  enum : int { kMx = 0, kMy = 1, kResultant = 2, kFirstStrip = 3 };

  TevSlabForceView(const TEV_SLAB_ENTITY& slab, double a, std::vector<TevSlabElementMoments> moments);

  const std::string& SlabName() const { return name_; }
  int Mode() const { return mode_; }
  int StripCount() const { return static_cast<int>(strips_.size()); }
  // The next mode: after the last strip back to Mx.
  void NextMode();
  // "MX", "MY", "MXY" or the strip's text with its number from 1.
  std::string ModeName() const;
  const std::vector<TevSlabElementMoments>& Moments() const { return moments_; }
  // The element's value in the current mode: the mean of its corners.
  double Value(const TevSlabElementMoments& m) const;
  double Smallest() const { return smallest_; }
  double Largest() const { return largest_; }
  // The colour of a value against the range; a side of the range that is
  // not beyond 0 paints black rather than dividing by it.
  static uint32_t Colour(double v, double smallest, double largest);

  // The client area: the scale fits the slab with margins for the texts.
  void SetClientSize(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  double Scale() const { return scale_; }
  // Client pixel of a plan point.
  void ToClient(double x, double y, int* cx, int* cy) const;
  // The mouse at a client pixel: the first element whose box holds it gives
  // the value shown; elsewhere the last value stays. True when one did.
  bool MouseMove(int cx, int cy);
  double ValueUnderMouse() const { return underMouse_; }
  // The picture of the client area.
  TevSlabForcePicture Paint() const;

 private:
  struct Strip {
    GeoSegment2 axis;
    double a, b;  // of the axis line, made unit
  };
  void ComputeRange();

  std::string name_;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  double a_ = 0;
  std::vector<GeoPoint2> outline_;
  std::vector<std::vector<GeoPoint2>> holes_;
  std::vector<Strip> strips_;
  std::vector<TevSlabElementMoments> moments_;
  int mode_ = kMx;
  double smallest_ = 0, largest_ = 0;
  int width_ = 0, height_ = 0;
  double scale_ = 0;
  double underMouse_ = 0;
};
