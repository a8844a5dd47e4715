#pragma once
// Bar groups for a required steel area: one count and diameter, or two
// groups side by side in one layer, chosen among the allowed diameters
// (even millimetres 8 to 22) with the least excess area that fits the
// width at the clear spacing. Widths and spacings in metres, areas in cm²,
// diameters in mm.
#include <array>
#include <cstddef>
#include <cstdint>

#include "model/byte_block.h"
#include "model/structural_settings.h"

// One byte per diameter 0 to 22, non-zero when the diameter may be used.
using TevDiameterSet = std::array<uint8_t, TEV_DIAMETER_SET_SIZE>;
TevDiameterSet TevDiameterSetAt(const TevByteView& view, size_t offset);

// (W − n d) / (n − 1) > s, d in mm; one bar fits whenever it is narrower
// than the width, no bars never.
bool TevBarsFit(int count, int diameter, double width, double spacing);
bool TevTwoBarGroupsFit(int c1, int d1, int c2, int d2, double width, double spacing);

// The spacing raised to 0.02 m, then to a, then to b.
void TevRaiseClearSpacing(double a, double b, double* spacing);

// One group. The count nmin is tried first and is not held to nmax; the
// two counts around As / a must lie in [nmin, nmax]. False (outputs kept)
// when nothing is accepted, also when no diameter is allowed.
bool TevChooseBars(double width, double area, double spacing, int nmin, int nmax, const TevDiameterSet& set,
                   int* count, int* diameter);

// Two groups whose first takes a share in [rmin, rmax] of the area and
// whose diameters differ by at most k steps of 2 mm.
struct TevTwoBarChoice {
  int c1 = 0, d1 = 0, c2 = 0, d2 = 0;
};
bool TevChooseBars2(double width, double area, double spacing, double rmin, double rmax, int k, int c1min, int c2min,
                    const TevDiameterSet& set1, const TevDiameterSet& set2, TevTwoBarChoice* choice);

// The largest allowed diameter and the count that reaches the area. False
// when no diameter is allowed: count and diameter are then 0, never a
// marker taken for a bar.
bool TevChooseLargestBar(double area, const TevDiameterSet& set, int* count, int* diameter);

// The smallest allowed diameter (the fallback when no choice fits); 0
// when none is allowed.
int TevSmallestAllowedDiameter(const TevDiameterSet& set);
