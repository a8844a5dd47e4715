#pragma once
// The design of a continuous foundation's sections: the stem as a T under
// the moments of its grid analysis over the load combinations (the six
// design extreme records), and the transverse bottom bars of the two
// footing projections, each a cantilever from the stem face loaded by the
// soil pressure under it (settlement x soil modulus), over every station,
// both sides and the 17 combinations of G, Q and the earthquake cases.
#include "model/structural_settings.h"
#include "structure/design_extremes.h"

class TEV_FOUNDATION_ENTITY;
class TevProject;

// One section at a moment (tf·m): the top record takes As when the moment
// is not negative (the soil bends the stem upwards), the bottom record
// As′; the reverse below zero. Both records get the moment and index.
void TevDesignFoundationSection(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation, double moment,
                                TEV_DESIGN_EXTREME* top, TEV_DESIGN_EXTREME* bottom, int index);
// Span from the least piece moments of G and Q (row 6) factored, raised to
// spanLowerBound; ends from rows 1 and 4 over the combinations the project
// uses.
void TevDesignFoundationEnvelope(const TevStructSettings& settings, const TevProject& project,
                                 TEV_FOUNDATION_ENTITY& foundation, TevDesignExtremes& records, double spanLowerBound);
// The footing projections' bars into the record's tail (offsets 88 to 135).
void TevDesignFoundationBeam(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& foundation);
