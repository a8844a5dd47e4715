#pragma once
// The load-stage analysis of one slab: the plate analysis of a plain slab
// (its reactions to its supports, stages/slab_plate_stage.h) or the grid
// of a ribbed or waffle slab (its rib reactions to its beams,
// stages/rib_slab_stage.h). An architectural slab carries nothing. The
// load stage hands it to the story loads (analysis/story_loads.h); the raft
// stage runs it on its slabs again once their loads are put back. A plate
// that cannot be analysed is told through the policy and fails (a mesh
// failure sets the analysis abort flag besides).
#include <vector>

#include "model/structural_settings.h"
class TEV_LOAD_ENTITY;
class TEV_SLAB_ENTITY;
class TevUserPolicy;

enum class TevSlabAnalysisOutcome { Nothing, Plate, RibGrid, Failed };

// storyLoads: the story's loads gathered once (structure/load_entity.h
// TevPlacedLoads), or null for the slab to gather them.
TevSlabAnalysisOutcome TevAnalyseSlab(const TevStructSettings& settings, TevUserPolicy& policy,
                                      TEV_SLAB_ENTITY& slab,
                                      const std::vector<const TEV_LOAD_ENTITY*>* storyLoads = nullptr);
