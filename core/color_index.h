#pragma once
// The one rule that turns a colour index (0 to 500) into red, green and
// blue: the screen's colour table, the print palette and the faces of the 3D
// views all come from it.
#include <cstdint>

// Sets the three bytes (always written) to the colour of the index: 500
// black; 28 and 26 light greys; 0 to 9 a fixed table; 10 to 229 a
// hue-value-saturation wheel; 230 and above a grey ramp whose negative
// levels from 237 on keep only their low eight bits, so they start again
// from the top. Indexes outside every range give black.
void TevColorIndexToRgb(int index, std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue);
