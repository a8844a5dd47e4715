#pragma once
// A panel (shear wall) seen as a column for the column design and back:
// the temporary column takes the panel's chain as its long side, its
// results, design extremes and bars; what the column design writes goes
// back into the panel the same way.
//
// The panel keeps a column's governing case in its first two extreme
// records: top end 0 holds the steel, the two moments and the combination,
// top end 1 the axial force, the two shears and the member end. The
// column's bars are the first eight fields of the panel's bar record.
#include <memory>
#include <vector>

#include "analysis/analysis_context.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_COLUMN_ENTITY;
class TEV_ENTITY;

// Fills the column from the panel of a story of the given height: name
// (upper case, a leading P made S), a rectangle chain length x thickness
// on the band of the panel's chain, plan angle, levels (UPPERELEV the
// panel's elevation, ELEVATION story height - (HEIGHT - elevation)), the
// result table, extremes (member end 2 unless 1 or 2), bars and flags.
void TevPanelToColumn(const TEV_BEAM_ENTITY& panel, TEV_COLUMN_ENTITY* column, double storyHeight);
// The column's results, extremes, bars and flags back into the panel; with
// resultsOnly false the panel also becomes the column's section: name (a
// leading S made P), subtype panel, thickness the smaller side, from (0, 0)
// to (the larger side, 0) at plan angle 0.
void TevMakePanelFromColumn(const TEV_COLUMN_ENTITY& column, TEV_BEAM_ENTITY* panel, bool resultsOnly);

// The support at an end (0, 1) of a beam's chain: the first column at the
// chain's end node when the beam's axis crosses its outline (at end 1 as
// it is, with or without a crossing, when a member continues in line
// beyond the chain); with no column there, a temporary column made from
// the panel at the beam's own end node whose column the axis crosses, the
// one closest in plan angle to the beam (the first of equal ones). The
// temporary column is the caller's; panel names the panel it stands for.
struct TevChainSupport {
  TEV_ENTITY* column = nullptr;  // the support, or null
  std::unique_ptr<TEV_COLUMN_ENTITY> temporary;  // owns column when made from a panel
  TEV_BEAM_ENTITY* panel = nullptr;
};
TevChainSupport TevChainEndSupport(TEV_BEAM_ENTITY& beam, int end);

// The bound of the column transverse design: 0 unless the member is a tall
// wall; x = K 1e-4 / c with the settings integer K (0 when c is 0: no
// division), raised to max(x, 0.2 b, 2 c) below the critical height and
// to max(x, 0.1 b, c) above it.
double TevColumnTransverseLimit(const TevStructSettings& settings, bool tallWall, bool belowCriticalHeight, double b,
                                double c);
// The same for a column or panel of one of the stories (the top first).
double TevColumnTransverseLimit(const TevStructSettings& settings, const std::vector<TevStoryDrawing>& stories,
                                const TEV_ENTITY& member, double b, double c);
// A slab (type 7) of subtype 7 and work type 1.
bool TevIsAnalysedFloorSlab(const TEV_ENTITY& entity);
