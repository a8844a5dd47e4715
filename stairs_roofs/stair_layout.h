#pragma once
// The pieces of the stair's step layout that stand on their own: the
// rounding of a walking length to a tread count and the balanced inner
// widths of a winder zone.
#include <vector>

// The tread count of a flight: length / tread rounded to nearest, a half
// going down; 0 when the count would exceed TEV_STAIR_MAX_STEPS or is no
// number.
int TevStairFlightTreads(double length, double tread);
// The same for the whole walking line of a winder stair, a half going up.
int TevStairTurnTreads(double length, double tread);

// The inner widths of a winder zone of a + 1 step lines (a = e - s) for
// a tread t along the walking line and a length D on the inner side:
// w[0] is half the middle winder (0 when a line runs through the middle),
// w[1] .. w[count] the winders from the middle outward and w[count + 1]
// the width joining the last winder to the straight steps, count = a / 2.
// The smallest width l is the largest t - 0.005 k that lets the widths
// fit into D; fits is false when none does (the last widths are given).
// Empty for a zone of no lines.
std::vector<double> TevStairWinderWidths(int a, double t, double D, bool* fits);
