/*
 * Asks the colour-index rule for each index in turn and packs the answer; red 255, green 128, blue
 * 0 becomes 0x0080FF.
 */
#include "shell/color_table.h"

#include "core/color_index.h"

TevColorTable TevBuildColorTable() {
  TevColorTable table{};
  for (int i = 0; i < TEV_COLOR_COUNT; ++i) {
    uint8_t red = 0, green = 0, blue = 0;
    TevColorIndexToRgb(i, &red, &green, &blue);
    table[i] = TevColorRef(red, green, blue);
  }
  return table;
}
