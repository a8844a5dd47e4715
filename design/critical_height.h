#pragma once
// The critical height of walls (panels, wall-like columns) and the design
// moments along it. A wall stands in a stack: the member of the same kind
// at the same plan place in each story. Its height Hw runs from the lowest
// to the topmost member of the stack, less the basement; its critical
// height Hcr = max(lw, Hw / 6), at most 2 lw, with lw the wall's length.
// Heights in metres, levels above the project's zero.
#include <array>
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_ENTITY;

double TevCriticalHeight(double lw, double hw);
// The design moment at level z of a tall wall with base moment f and top
// moment o: f up to the basement top e plus Hcr (tolerance 1e-7 relative),
// above it (f - o)(Hw + Hcr - z) / Hw, with z as it stands.
double TevCriticalHeightMoment(double f, double o, double hw, double hcr, double e, double z);

// The member of the same kind at the member's plan place in the other
// story's drawing: for a column the first column at the node of the same
// position; for a panel the panel whose chain lies on the line of the
// member's chain and meets its level from above (above true) or below.
// Null when none.
TEV_ENTITY* TevStackMemberAt(const TEV_ENTITY& member, const TevStoryDrawing& own, const TevStoryDrawing& other,
                             bool above);

struct TevWallHeights {
  double hw = 0, hcr = 0, lw = 0;
  // End-i moments of the earthquake cases 0 to 3, then end-j moments.
  std::array<double, 8> moments{};
  double lowerLevel = 0;  // the member's lower level
  bool tall = false;      // Hw > 2 lw + 1e-7 |2 lw|
};
// For a column or panel of one of the stories (the project's, the top
// first); false for any other member or one in none of the stories.
// The basement is the settings' (TevProject::FindStoryAtOrBelow).
bool TevWallCriticalHeight(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                           const TEV_ENTITY& member, TevWallHeights* out);
// The member's lower level lies below its critical height.
bool TevMemberBelowCriticalHeight(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                                  const TEV_ENTITY& member);
bool TevIsTallWall(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                   const TEV_ENTITY& member);
// The end-zone share of tall walls (0.5 by default) when the member is a
// tall wall, else 0; without a member the share when the flag is set.
double TevPanelMinimumRatio(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                            const TEV_ENTITY* member, bool flag);
