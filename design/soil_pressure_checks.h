#pragma once
// The soil under single footings and continuous foundations after their
// analyses on elastic soil: pressures (settlement x the soil modulus)
// combined under the service combination G + Q and, as the settings ask,
// combination 1 and the lateral ones, checked against the allowable soil
// stress; the punching and one-way shear of single footings against the
// footing concrete. Each check clears and sets its state bit (soil 64,
// punching 32, shear 8); outputs may be null.
#include "analysis/load_combinations.h"
#include "model/structural_settings.h"

class TEV_FOUNDATION_ENTITY;
class TEV_SINGULAR_FOUNDATION_ENTITY;

constexpr int TEV_STATE_SOIL_PRESSURE = 64;
constexpr int TEV_STATE_PUNCHING = 32;

void TevCheckFootingSoilPressure(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                                 const TevLateralPresence& presence, double* smallest, double* largest);
// The largest of the means along the axis row is the third output; a
// foundation under a raft slab reports zeros.
void TevCheckFoundationSoilPressure(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation,
                                    const TevLateralPresence& presence, double* smallest, double* largest,
                                    double* largestMean);
// Vpr, Vpd, τ, up, N, σ of the governing combination (tf, m).
void TevCheckFootingPunching(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                             const TevLateralPresence& presence, double record[6]);
// Largest Vx, largest Vy, Vrx, Vry.
void TevCheckFootingShear(const TevStructSettings& settings, TEV_SINGULAR_FOUNDATION_ENTITY& footing,
                          const TevLateralPresence& presence, double record[4]);
