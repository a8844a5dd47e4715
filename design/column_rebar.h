#pragma once
// Longitudinal bars of columns from the required steel of their extreme
// record: a bar in every corner and intermediate bars along the sides,
// spaced within the settings' bounds; circular columns get bars on a
// circle. Results go into the column's bar record and state bits (256 for
// a high axial force, 512 for a steel ratio above the maximum).
#include "model/structural_settings.h"
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;
class TevProject;

// The perimeter (m) of the member's outline moved inwards by the column
// cover: the line the column's bars stand on.
double TevInsetOutlinePerimeter(const TevStructSettings& settings, const TEV_ENTITY& member);

void TevDesignColumnLongitudinalBars(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column,
                                     const TevProject& project);
void TevDesignCircularColumnBars(const TevStructSettings& settings, TEV_COLUMN_ENTITY& column);

class TEV_BEAM_ENTITY;
// A column-like panel's bars through a column standing in for it, made
// for a story of the given height.
void TevDesignPanelAsColumnTransverse(const TevStructSettings& settings, TEV_BEAM_ENTITY& panel, double storyHeight,
                                      const TevProject& project);
