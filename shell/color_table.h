#pragma once
// The program's colour table: the colour of every colour index 0 to 500,
// each as red in the low byte, then green, then blue (the form the screen
// and the print palette take it in).
#include <array>
#include <cstdint>

constexpr int TEV_COLOR_COUNT = 501;
using TevColorTable = std::array<uint32_t, TEV_COLOR_COUNT>;

constexpr uint32_t TevColorRef(uint8_t red, uint8_t green, uint8_t blue) {
  return uint32_t{red} | uint32_t{green} << 8 | uint32_t{blue} << 16;
}

// Entry i holds the colour of index i under the colour-index rule.
TevColorTable TevBuildColorTable();
