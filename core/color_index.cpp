#include "core/color_index.h"

#include <cmath>

namespace {

struct Rgb {
  double r, g, b;  // components in [0, 1], or below 0 for the grey ramp
};

constexpr Rgb kFixedColors[10] = {
    {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},       {0, 1, 1},
    {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0.3, 0.3, 0.3}, {0, 0, 0},
};

constexpr double kValues[5] = {1.0, 0.65, 0.5, 0.3, 0.15};

// The grey ramp steps by this double (the one nearest 1/9) times the index;
// dividing by 9 instead rounds some levels up by one (233, 239, ...).
constexpr double kGreyStep = 0.11111111111111112;

Rgb WheelColor(int index) {
  double h = (index - 10) * 0.1;
  if (h >= 24) h -= 24;
  h *= 0.25;
  double sector = std::floor(h);
  double f = h - sector;
  int r = index % 10;
  double v = kValues[r / 2];
  double s = r % 2 == 1 ? 0.5 : 1.0;
  double p = v * (1 - s);
  double q = v * (1 - s * f);
  double t = v * (1 - s * (1 - f));
  switch (static_cast<int>(sector)) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    case 5: return {v, p, q};
    default: return {0, 0, 0};
  }
}

// 255 times the component truncated toward zero; only the low eight bits
// are kept, so negative levels wrap. The 64-bit step keeps every index in
// range of the conversion.
std::uint8_t Byte(double component) {
  return static_cast<std::uint8_t>(static_cast<std::int64_t>(component * 255.0));
}

}  // namespace

void TevColorIndexToRgb(int index, std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue) {
  Rgb color{0, 0, 0};
  if (index == 500) {
    color = {0, 0, 0};
  } else if (index == 28) {
    *red = *green = *blue = 210;
    return;
  } else if (index == 26) {
    *red = *green = *blue = 230;
    return;
  } else if (index >= 0 && index <= 9) {
    color = kFixedColors[index];
  } else if (index >= 10 && index <= 229) {
    color = WheelColor(index);
  } else if (index >= 230) {
    double level = 1 - (index - 227) * kGreyStep;
    color = {level, level, level};
  }
  *red = Byte(color.r);
  *green = Byte(color.g);
  *blue = Byte(color.b);
}
