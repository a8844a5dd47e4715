#pragma once
// The equivalent static earthquake of the project: the period, the
// spectrum coefficient and the base shear of one direction, shared among
// the stories by weight times height above the base, and stored into the
// stories' earthquake forces. Needs no frame; the structural settings are
// handed in.
#include <vector>

#include "model/structural_settings.h"

class TevProject;

struct TevEquivalentStatic {
  double period = 0, spectrum = 0, baseShear = 0;
  bool weightless = false;  // no story weight: every force 0
  std::vector<double> forces;  // the stories', in the project's order
  bool finite = true;          // false: the base shear or a force is not a number, none stored
};

// One direction (1 X, 0 Y); stored only when finite.
TevEquivalentStatic TevEquivalentStaticForces(TevProject& project, int direction, const TevStructSettings& settings);
// X and then Y into the stories of the project (and into results when
// given); false, storing nothing, when a force of either direction is not
// a number.
bool TevAnalyzeEarthquakeStatic(TevProject& project, const TevStructSettings& settings,
                                TevEquivalentStatic results[2] = nullptr);
