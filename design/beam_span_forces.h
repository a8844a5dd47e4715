#pragma once
// The span values of a beam from its member end forces (result rows 2, 3,
// 8, 9; columns 4 dead and 5 live, as the frame stores them: the forces the
// beam puts on its nodes) and its loads: the design span moment (sagging
// positive) where the factored shear changes sign, and the distances from each end
// where the unfactored dead-load moment first passes the end moment. The
// beam's own weight (and its wall load, when the settings give wall loads
// on beams) is taken as 101 equal dead point loads along the span.
#include "core/geometry2d.h"
#include "model/structural_settings.h"

class TEV_BEAM_ENTITY;
class TEV_FOUNDATION_ENTITY;

struct TevBeamSpanValues {
  double zeroMomentI = 0;   // from end i, m; 0 when none
  double zeroMomentJ = 0;   // from end j, m; 0 when none
  double spanMoment = 0;    // tm, sagging positive; below 1e-5 in size it is 0
  double spanPosition = 0;  // from end i, m
};

// The two points of the beam's flexible span give its length Ls.
TevBeamSpanValues TevBeamSpanForces(const TevStructSettings& settings, const TEV_BEAM_ENTITY& beam,
                                    const GeoPoint2& from, const GeoPoint2& to);

// The dead and live span moments of a continuous foundation (result row 6,
// columns 4 and 5) from its start shear and moment (rows 0, 1), end moment
// (row 4) and point loads: the moment where the shear changes sign, else
// the start moment (shear positive) or minus the end moment. Both are 0
// when a panel chain of the story runs between the foundation's nodes.
void TevFoundationBeamSpanMoments(TEV_FOUNDATION_ENTITY& foundation);
