/*
 * Picks the load-stage analysis of one slab by its construction type and reports which path ran.
 */
#include "stages/slab_analysis.h"

#include "elements/slab_entity.h"
#include "model/structural_settings.h"
#include "stages/rib_slab_stage.h"
#include "stages/slab_plate_stage.h"

TevSlabAnalysisOutcome TevAnalyseSlab(const TevStructSettings& settings, TevUserPolicy& policy,
                                      TEV_SLAB_ENTITY& slab, const std::vector<const TEV_LOAD_ENTITY*>* storyLoads) {
  // An architectural slab carries nothing; a raft always does.
  if (!slab.IsStructural()) return TevSlabAnalysisOutcome::Nothing;
  if (slab.constructionType == TEV_SLAB_RIBBED || slab.constructionType == TEV_SLAB_WAFFLE) {
    TevTransferRibSlabLoads(settings, slab);
    // The rib run hands back no result, so only the plate path below can yield Failed. The
    // storyLoads list goes unused here.
    return TevSlabAnalysisOutcome::RibGrid;
  }
  return TevTransferSlabLoads(settings, policy, slab, storyLoads) ? TevSlabAnalysisOutcome::Plate
                                                                  : TevSlabAnalysisOutcome::Failed;
}
