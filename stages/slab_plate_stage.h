#pragma once
// The plate analysis of plain slabs as the analysis driver runs it: in the
// load stage each slab's reactions go to its supports (through the slab's
// analysis entry, stages/slab_analysis.h), and in the slab stage
// of a story every plain slab is analysed and its strips designed, the
// edges of all slabs before any support bars.
#include <memory>
#include <vector>

#include "model/structural_settings.h"

class TevBandProgress;
class TevDrawing;
class TevSlabForceView;
class TevUserPolicy;
class TEV_LOAD_ENTITY;
class TEV_SLAB_ENTITY;

// The load-transfer run of one slab; false, told through the policy, when
// the slab cannot be meshed (the analysis abort flag then set) or its
// displacements are not numbers. storyLoads as TEV_SLAB_ANALYZER's
// UseStoryLoads takes them (null: the slab gathers them).
bool TevTransferSlabLoads(const TevStructSettings& settings, TevUserPolicy& policy, TEV_SLAB_ENTITY& slab,
                          const std::vector<const TEV_LOAD_ENTITY*>* storyLoads = nullptr);
// The slab stage of one story's drawing: the plain slabs, their meshes and
// solves on that many threads (0: one per core; the results do not depend
// on it), the ribbed and waffle slabs (analysis/rib_grid.h; the waffle
// grid's elimination through the progress), then the edges of the plain
// slabs. A slab that cannot be analysed is told through the policy, and
// the stage returns false: the others are designed all the same.
bool TevRunSlabPlateStage(const TevStructSettings& settings, TevUserPolicy& policy, TevDrawing& drawing,
                          TevBandProgress* progress = nullptr, unsigned threads = 0);
// The strips' support bars of analysed slabs: every edge of every slab
// first (support bars share with the strips across), then the extra top
// bars at each strip's ends.
void TevDesignSlabSupportBars(const TevStructSettings& settings, TevUserPolicy& policy,
                              const std::vector<TEV_SLAB_ENTITY*>& slabs);
// The slab force command: the force view of the first selected analysed
// floor slab of the drawing, its elimination shown through the progress
// when one is given. Null when none is selected (warning 22380) or when
// its analysis fails (told through the policy).
std::unique_ptr<TevSlabForceView> TevShowSelectedSlabForces(const TevStructSettings& settings, TevDrawing& drawing,
                                                            TevUserPolicy& policy, TevBandProgress* progress = nullptr);
