#pragma once
// A picture in memory as the platform layer draws it: 32-bit pixels,
// 0xAARRGGBB, rows from the top. Plain C++, so pictures can be made and
// checked without a screen.
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr uint32_t TevArgb(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 0xFF) {
  return (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | uint32_t{b};
}

struct TevImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // width x height, top row first

  TevImage() = default;
  TevImage(int w, int h, uint32_t fill = TevArgb(0, 0, 0))
      : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

  bool Empty() const { return width <= 0 || height <= 0; }
  // True when the pixel count matches the size, so the image may be drawn.
  bool Valid() const {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
  }
  uint32_t Pixel(int x, int y) const { return pixels[Index(x, y)]; }
  void SetPixel(int x, int y, uint32_t argb) { pixels[Index(x, y)] = argb; }

 private:
  size_t Index(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
};
