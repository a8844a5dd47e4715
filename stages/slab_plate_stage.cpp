/*
 * Analyses slabs as plates, for load transfer, for a story's design and for the force view. Each
 * path builds a mesh from the slab, hands it to an analyzer and tells failures through the policy.
 * The story stage splits this into parallel meshing, serial preparation, parallel solving and
 * serial design, with one run record per slab carrying the state between the steps. Support bars
 * come last, since they need the strips of all slabs.
 */
#include "stages/slab_plate_stage.h"

#include <memory>
#include <vector>

#include "analysis/slab_analyzer.h"
#include "analysis/slab_force_view.h"
#include "analysis/slab_mesh.h"
#include "core/parallel_for.h"
#include "design/materials.h"
#include "design/slab_strip_design.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/drawing_host.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/structural_settings.h"
#include "model/user_policy.h"
#include "stages/rib_slab_stage.h"
#include "structure/load_entity.h"

namespace slab_plate_stage {

// Keeps the drawing's entity order. The stage pairs slabs[i] with runs[i], so this order also
// fixes the order of design and messages.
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

bool TevTransferSlabLoads(const TevStructSettings& settings, TevUserPolicy& policy, TEV_SLAB_ENTITY& slab,
                          const std::vector<const TEV_LOAD_ENTITY*>* storyLoads) {
  TEV_SLAB_MESH mesh;
  mesh.Init(&slab);
  mesh.Build();
  TEV_SLAB_ANALYZER analyzer(settings, mesh, true, TevSlabConcreteFck(settings));
  analyzer.UseStoryLoads(storyLoads);
  // Runs for whichever slab the caller passes, raft or not, since nothing here tests for one.
  if (analyzer.RunForRaft()) return true;
  analyzer.TellFailure(policy);
  return false;
}

bool TevRunSlabPlateStage(const TevStructSettings& settings, TevUserPolicy& policy, TevDrawing& drawing,
                          TevBandProgress* progress, unsigned threads) {
  const std::vector<TEV_SLAB_ENTITY*> slabs = PlainSlabs(drawing);
  // Each slab its own mesh, matrices and strips: the meshes and the solves
  // run on all cores; what reads other entities (the supports, the loads)
  // and what tells the user runs here, slab after slab in list order.
  struct SlabRun {
    TEV_SLAB_MESH mesh;
    std::unique_ptr<TEV_SLAB_ANALYZER> analyzer;
    bool prepared = false, solved = false;
  };
  // Sized once and never grown, so each mesh keeps its address while the analyzer made from it is
  // in use.
  std::vector<SlabRun> runs(slabs.size());
  // The lookups of the threads find the drawing's indexes up to date, so
  // none of them rebuilds one.
  drawing.GetEntityById(0);
  drawing.GetNodeById(0);
  TevParallelFor(runs.size(), [&](size_t i) {
    runs[i].mesh.Init(slabs[i]);
    runs[i].mesh.Build();
  }, threads);
  const double fck = TevSlabConcreteFck(settings);
  const bool drawMeshes = TevSlabMeshDrawingOn(settings);
  // Gathered once for the story and lent to every analyzer by pointer, so the list must stay alive
  // and unchanged until the solves are over.
  const std::vector<const TEV_LOAD_ENTITY*> loads = TevPlacedLoads(drawing);
  for (SlabRun& run : runs) {
    run.analyzer = std::make_unique<TEV_SLAB_ANALYZER>(settings, run.mesh, false, fck);
    run.analyzer->UseStoryLoads(&loads);
    run.prepared = run.analyzer->Prepare();
    // The window shows the mesh with the support codes of this run.
    TevDrawingHost* host = run.mesh.slab && run.mesh.slab->drawing ? run.mesh.slab->drawing->Host() : nullptr;
    if (drawMeshes && run.prepared && host) {
      std::vector<int> codes;
      // One code per node in node order, so codes[k] belongs to mesh.nodes[k]. Skipping a node
      // would shift all later codes.
      for (const TevSlabMeshNode& node : run.mesh.nodes) codes.push_back(run.analyzer->NodeSupportCode(node));
      // The overlay takes its own copy of the mesh, because the runs are destroyed when this
      // function returns and the host may draw later.
      host->AddAnalysisOverlay([mesh = run.mesh, codes = std::move(codes)](TevDrawingView& out) {
        TevDrawSlabMesh(out, mesh, codes);
      });
    }
  }
  TevParallelFor(runs.size(), [&](size_t i) {
    // Each thread writes only the flag of its own run, so no lock is needed. An unprepared run is
    // skipped and its solved flag stays false.
    if (runs[i].prepared) runs[i].solved = runs[i].analyzer->FinishRun();
  }, threads);
  bool analysed = true;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!runs[i].prepared)
      runs[i].analyzer->TellMeshFailure(policy);
    else if (runs[i].solved)
      TevDesignSlabStrips(settings, *slabs[i]);
    else if (runs[i].analyzer->Unfinite())
      runs[i].analyzer->TellUnfinite(policy);
    // One unsolved slab makes the result false for good, yet the loop goes on. With three slabs
    // and the second failing, the first and third still get their strips.
    analysed = analysed && runs[i].solved;
  }
  TevRunRibSlabStage(settings, drawing, progress);
  TevDesignSlabSupportBars(settings, policy, slabs);
  return analysed;
}

void TevDesignSlabSupportBars(const TevStructSettings& settings, TevUserPolicy& policy,
                              const std::vector<TEV_SLAB_ENTITY*>& slabs) {
  // Support bars share with the strips across: every edge first.
  for (TEV_SLAB_ENTITY* slab : slabs)
    for (TevSlabRebarLine& strip : slab->rebarLines) TevDesignSlabEdge(settings, policy, *slab, strip);
  // A separate pass, because merging the loops would design the first slab's bars before the
  // second slab's edges exist.
  for (TEV_SLAB_ENTITY* slab : slabs)
    for (TevSlabRebarLine& strip : slab->rebarLines) {
      TevDesignSlabStripStartBars(settings, *slab, strip);
      TevDesignSlabStripEndBars(settings, *slab, strip);
    }
}

std::unique_ptr<TevSlabForceView> TevShowSelectedSlabForces(const TevStructSettings& settings, TevDrawing& drawing,
                                                            TevUserPolicy& policy, TevBandProgress* progress) {
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing.Entities())) {
    // Ribbed and waffle slabs pass this filter too, unlike in PlainSlabs, as the construction type
    // is not tested.
    if (slab->typeCode != TEV_TYPE_SLAB || slab->IsRaft() || !slab->IsStructural() || !slab->Selected()) continue;
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(settings, mesh, false, TevSlabConcreteFck(settings), progress);
    std::unique_ptr<TevSlabForceView> view = analyzer.ShowForces();
    if (!view) analyzer.TellFailure(policy);
    // Leaves at the first match even when the view is null, so a failed slab is not followed by a
    // try at the next selected one.
    return view;
  }
  // Reached only when no slab passed the filter, so this warning never adds to an analysis
  // failure.
  TevNotice notice;
  notice.textId = TEV_STR_NO_SELECTED_SLAB;
  notice.kind = TevNoticeKind::kWarning;
  policy.Tell(notice);
  return nullptr;
}
