#pragma once
// The rib analyses of ribbed and waffle slabs as the analysis driver runs
// them: in the load stage each slab's ribs carry its loads to its beams
// (through the slab's analysis entry, stages/slab_analysis.h),
// and in the slab stage the typical ribs of a story are analysed as
// joists (ribbed slabs) and in one grid (waffle slabs) and reinforced.
#include "analysis/rib_grid.h"
#include "model/structural_settings.h"

class TevDrawing;
class TEV_SLAB_ENTITY;
class TevBandProgress;

// E of the slab concrete, the concrete unit weight of the settings and
// the rib T-section with the slab as flange.
TevRibMaterials TevCurrentRibMaterials(const TevStructSettings& settings);
// The load-transfer run of one ribbed or waffle slab.
void TevTransferRibSlabLoads(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab);
// The slab stage's rib part for one story's drawing: the joists, then the
// waffle grid (its elimination reported through the progress), each
// followed by the rib design.
void TevRunRibSlabStage(const TevStructSettings& settings, TevDrawing& drawing, TevBandProgress* progress = nullptr);
