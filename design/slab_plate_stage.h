#pragma once
// The plate analysis of plain slabs as the analysis driver runs it: in the
// load stage each slab's reactions go to its supports (installed as the
// slab's plate analysis, elements/slab_analysis.h), and in the slab stage
// of a story every plain slab is analysed and its strips designed, the
// edges of all slabs before any support bars.
class TevBandProgress;
class TevDrawing;
class TEV_SLAB_ENTITY;

// The load-transfer run of one slab.
void TevTransferSlabLoads(TEV_SLAB_ENTITY& slab);
// The slab stage of one story's drawing: the plain slabs, the ribbed and
// waffle slabs (analysis/rib_grid.h; the waffle grid's elimination through
// the progress), then the edges of the plain slabs.
void TevRunSlabPlateStage(TevDrawing& drawing, TevBandProgress* progress = nullptr);
// Installs TevTransferSlabLoads as the slabs' plate analysis.
void TevInstallSlabPlateAnalysis();
