#pragma once
// The required steel of a beam's sections over the load combinations,
// kept in its six design extreme records: the span moment stored by the
// frame run, and the end moments (result rows 3 and 9) of every
// combination in use. A beam that carries a column (state bit 4096) takes
// its moments × 1.5.
#include "model/structural_settings.h"
#include "structure/design_extremes.h"

class TEV_BEAM_ENTITY;
class TevProject;

// One section under M (tf·m): both records cleared, then given the moment
// and the combination index; the bottom record takes As and the top As′
// under a sagging moment (M ≥ −1e-7), the other way round under a hogging
// one, which is designed without the flange. A beam whose materials give
// no strength gets no steel and state bit 512.
void TevDesignBeamSection(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, double moment,
                          TEV_DESIGN_EXTREME* top, TEV_DESIGN_EXTREME* bottom, int index);
void TevDesignBeamEnvelope(const TevStructSettings& settings, const TevProject& project, TEV_BEAM_ENTITY& beam,
                           TevDesignExtremes& records);
