#pragma once
// Vertical bars of walls: panels and wall-like columns. A tall wall puts a
// share of its steel into a bar cage at each end over the end-zone length;
// the rest, and all of a wall that is not tall, goes into two web layers.
// Areas in cm², lengths in metres, diameters in mm.
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;

// The end zones of a tall wall get at least the end-zone ratio (doubled
// below the critical height) of lw t, the web the web ratio.
void TevWallZoneMinSteel(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                         const TEV_ENTITY& member, double lw, double t, double* endArea, double* webArea);

struct TevWallBars {
  int webDiameter = 0, webCount = 0;
  int endDiameter = 0, endCount = 0;  // both 0 for a wall that is not tall
};
// Bars for the required steel of a wall of length lw and thickness t.
TevWallBars TevDesignWallBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                              TEV_ENTITY& member, double area, double lw, double t);

// A panel's web and end bars into the first four fields of its bar record;
// a wall-like column's into its two bar groups (web first).
void TevDesignPanelWallBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            TEV_BEAM_ENTITY& panel);
void TevDesignWallColumnBars(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                             TEV_COLUMN_ENTITY& column);

// Ties of the end zones of a tall wall: 8 mm at min(10 cm, half the wall's
// thickness) below its critical height, at min(20 cm, its thickness) above
// it; 0 and 0 for a wall that is not tall. The thickness is a panel's
// THICKNESS and the smaller side of a wall-like column (its YLENGTH alone
// would take the wall's length for a column drawn along y).
void TevWallEndZoneStirrups(bool tallWall, bool belowCriticalHeight, double thickness, int* diameter,
                            double* spacing);
void TevWallEndZoneStirrups(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            const TEV_ENTITY& member, int* diameter, double* spacing);
