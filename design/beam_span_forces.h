#pragma once
// The span values of a beam from its member end forces (result rows 2, 3,
// 8, 9; columns 4 dead and 5 live) and its loads: the design span moment
// where the factored shear changes sign, and the distances from each end
// where the unfactored dead-load moment first passes the end moment. The
// beam's own weight (and its wall load, when the settings give wall loads
// on beams) is taken as 101 equal dead point loads along the span.
#include "core/geometry2d.h"

class TEV_BEAM_ENTITY;

struct TevBeamSpanValues {
  double zeroMomentI = 0;   // from end i, m; 0 when none
  double zeroMomentJ = 0;   // from end j, m; 0 when none
  double spanMoment = 0;    // tm; below 1e-5 in size it is 0
  double spanPosition = 0;  // from end i, m
};

// The two points of the beam's flexible span give its length Ls.
TevBeamSpanValues TevBeamSpanForces(const TEV_BEAM_ENTITY& beam, const GeoPoint2& from, const GeoPoint2& to);
