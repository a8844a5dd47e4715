/*
 * Meshes and analyses the plain slabs of a drawing and turns the results into strip reinforcement.
 * Each run builds a fresh mesh for its slab and hands it to an analyser, which transfers loads,
 * solves for design or shows forces. The story stage works in passes over one fixed list of slabs,
 * because the later passes read and change strips of neighbouring slabs.
 */
#include "design/slab_plate_stage.h"

#include <vector>

#include "analysis/slab_analyzer.h"
#include "analysis/slab_force_view.h"
#include "analysis/slab_mesh.h"
#include "design/materials.h"
#include "design/slab_strip_design.h"
#include "elements/slab_analysis.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/user_policy.h"

namespace slab_plate_stage {

std::vector<TEV_SLAB_ENTITY*> PlainSlabs(TevDrawing& drawing) {
  std::vector<TEV_SLAB_ENTITY*> slabs;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities()))
    if (slab->typeCode == TEV_TYPE_SLAB && !slab->IsRaft() && slab->IsStructural() &&
        slab->constructionType == TEV_SLAB_PLAIN)
      slabs.push_back(slab);
  return slabs;
}

}  // namespace slab_plate_stage

using namespace slab_plate_stage;

void TevTransferSlabLoads(TEV_SLAB_ENTITY& slab) {
  TEV_SLAB_MESH mesh;
  mesh.Init(&slab);
  mesh.Build();
  TEV_SLAB_ANALYZER(mesh, true, TevSlabConcreteFck()).RunForRaft();
}

void TevRunSlabPlateStage(TevDrawing& drawing) {
  const std::vector<TEV_SLAB_ENTITY*> slabs = PlainSlabs(drawing);
  for (TEV_SLAB_ENTITY* slab : slabs) {
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    // Strips get new moments only when the run returns true; the passes below visit the slab
    // either way.
    if (TEV_SLAB_ANALYZER(mesh, false, TevSlabConcreteFck()).Run()) TevDesignSlabStrips(*slab);
  }
  // Support bars share with the strips across: every edge first.
  for (TEV_SLAB_ENTITY* slab : slabs)
    for (TevSlabRebarLine& strip : slab->rebarLines) TevDesignSlabEdge(*slab, strip);
  // Edge design clears the start and end bars of its strip, so running it after this pass would
  // wipe bars a neighbour has handed across.
  for (TEV_SLAB_ENTITY* slab : slabs)
    for (TevSlabRebarLine& strip : slab->rebarLines) {
      TevDesignSlabStripStartBars(*slab, strip);
      TevDesignSlabStripEndBars(*slab, strip);
    }
}

std::unique_ptr<TevSlabForceView> TevShowSelectedSlabForces(TevDrawing& drawing, TevUserPolicy& policy) {
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities())) {
    // The first match is shown and the loop ends, so further selected slabs are ignored.
    if (slab->typeCode != TEV_TYPE_SLAB || slab->IsRaft() || !slab->IsStructural() || !slab->Selected()) continue;
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    return TEV_SLAB_ANALYZER(mesh, false, TevSlabConcreteFck()).ShowForces();
  }
  TevNotice notice;
  notice.textId = TEV_STR_NO_SELECTED_SLAB;
  notice.kind = TevNoticeKind::kWarning;
  policy.Tell(notice);
  return nullptr;
}

void TevInstallSlabPlateAnalysis() {
  TevSlabAnalyses analyses = TevInstallSlabAnalyses({});
  // Only the plate entry changes; the other entries of the returned set go back as they were.
  analyses.plate = TevTransferSlabLoads;
  TevInstallSlabAnalyses(std::move(analyses));
}
