#pragma once
// Transverse bars of columns and walls after the capacity shears: column
// stirrups from the larger of the capacity and combined shears with the
// confinement and joint-zone spacings of the earthquake code, and the
// horizontal web bars of panels and wall-like columns from their design
// shear. State bit 8 marks a shear above the section's limit.
#include "design/check_stories.h"
#include "model/structural_settings.h"

// The intermediate values of a column's stirrup design (t, kgf, cm²/cm).
struct TevColumnShearReport {
  double shear[2] = {0, 0};
  double vMax[2] = {0, 0};
  double vCr[2] = {0, 0}, vC[2] = {0, 0};
  double aswPerS[2] = {0, 0};
  double ashPerS[2] = {0, 0};
};
// asPanel changes nothing in the computation; it names the caller.
void TevDesignColumnShear(const TevCheckStories& scope, TEV_COLUMN_ENTITY& column, bool asPanel,
                          TevColumnShearReport* report);
// Horizontal web bars of a panel (its design shear) or a wall-like column
// (its first capacity shear).
void TevDesignPanelShear(const TevStructSettings& settings, TEV_ENTITY& member);
// min(0.22 fcd Ac, Ac (0.65 fcd + 0.0025 fywd)) of a wall, tonnes.
double TevPanelShearCapacity(const TevStructSettings& settings, const TEV_ENTITY& member);
