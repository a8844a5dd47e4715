#pragma once
// The earthquake parameters the analyses and the design report read from
// the structural settings they are handed: the zone base-shear
// coefficient, the spectrum corner periods of the soil class, the spectrum
// coefficient S(T) and the least base-shear ratio. The zone's ground acceleration is
// TevSeismicZoneCoefficient (model/seismic.h).
#include "model/structural_settings.h"

class TevProject;

// 0.1, 0.08 and 0.06 for zones 1 to 3, 0.03 for any other zone.
double TevZoneBaseShearCoefficient(const TevStructSettings& settings);
// Ta and Tb of the soil class (1 to 4), or the two period settings for any
// other class.
void TevSoilPeriods(const TevStructSettings& settings, double* ta, double* tb);
// S(T): 1 + 1.5 T / Ta below Ta, 2.5 up to Tb (and for T < 0), 2.5 (Tb / T)^0.8
// beyond it; never below 0.7. A period at or below 0 beyond Tb, or any period
// beyond a Tb at or below 0 (bad settings), gives 2.5 rather than a division
// by zero or the root of a negative number.
double TevSpectrumCoefficient(const TevStructSettings& settings, double period);
// 1.0 with the one-mode modal analysis or when a story is torsionally
// irregular, drifts beyond the ratio, or carries a column on a beam; else 0.9.
double TevMinimumBaseShearRatio(const TevProject& project);
// R times its multiplier (8 x 1 by default; the story shear pass writes
// the multiplier).
double TevSettingsProduct(const TevStructSettings& settings);
// The top story's number does not exceed the story limit of the settings.
bool TevLowestStoryWithinLimit(const TevStructSettings& settings, const TevProject& project);
// Per direction (0 X, 1 Y) the sums over the stories of the modal
// records' equivalent static force (a) and combined modal force (b).
void TevStoryModalTotals(const TevProject& project, double a[2], double b[2]);
