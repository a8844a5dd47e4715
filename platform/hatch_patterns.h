#pragma once
// The hatch patterns of plans, numbered 25000 to 25061 like the picture
// resources the settings dialogs show: monochrome pictures that fill a
// shape repeated across it, fixed in pixels so they do not scale with the
// zoom. A 0 bit paints the foreground (text) colour, a 1 bit the
// background. 25000 is the blank 15 x 15 picture (every bit 1); the others
// are 8 x 8.
#include <cstdint>

constexpr int TEV_HATCH_PATTERN_FIRST = 25000;
constexpr int TEV_HATCH_PATTERN_LAST = 25061;

struct TevMonoPattern {
  int number = 0;
  int width = 0;
  int height = 0;
  uint16_t rows[15] = {};  // bit x of row y, the leftmost pixel in bit 0

  // True where the pattern paints the background colour. The pattern
  // repeats from pixel (0, 0), so any pixel may be asked.
  bool Background(int x, int y) const {
    int px = ((x % width) + width) % width, py = ((y % height) + height) % height;
    return (rows[py] >> px) & 1;
  }
};

// The pattern of a number (only its low 16 bits count, as for a picture
// resource id); null for a number outside 25000 to 25061.
const TevMonoPattern* TevHatchPattern(int number);
