#include "stages/design_stages.h"

#include <memory>
#include <utility>
#include <vector>

#include "stages/analysis_driver.h"
#include "analysis/beam_load_sharing.h"
#include "analysis/dynamic_analyzer.h"
#include "analysis/frame_analyzer.h"
#include "stages/stage_band_progress.h"
#include "core/prompt_line.h"
#include "design/column_continuity.h"
#include "design/drift_checks.h"
#include "design/earthquake_checks.h"
#include "stages/foundation_stage.h"
#include "stages/raft_analyzer.h"
#include "design/materials.h"
#include "design/member_design.h"
#include "design/model_check.h"
#include "design/panel_column.h"
#include "design/section_properties.h"
#include "model/user_policy.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"
#include "stages/rib_slab_stage.h"
#include "stages/slab_plate_stage.h"

namespace {

// One modal analyzer serves X and then Y: the stage asks for X first and
// the analyzer (its condensed stiffness and its progress window) waits for
// the call for Y.
std::unique_ptr<TEV_DYNAMIC_ANALYZER>& HeldModalAnalyzer() {
  static std::unique_ptr<TEV_DYNAMIC_ANALYZER> analyzer;
  return analyzer;
}

void TellEarthquakeRefused(TevAnalysisContext& context) {
  TevNotice notice;
  notice.textId = TEV_STR_EARTHQUAKE_NOT_FINITE;
  notice.kind = TevNoticeKind::kError;
  context.policy.Tell(notice);
}

bool ModalStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, int direction,
                bool oneMode) {
  std::unique_ptr<TEV_DYNAMIC_ANALYZER>& held = HeldModalAnalyzer();
  if (direction == 0 || !held) held = std::make_unique<TEV_DYNAMIC_ANALYZER>(context, stories, oneMode);
  held->Analyze(direction);
  const bool refused = held->Unfinite();
  if (direction == 1 || refused) held.reset();
  if (refused) TellEarthquakeRefused(context);
  return !refused;
}

bool EquivalentStaticStage(TevAnalysisContext& context, const std::vector<TevStoryDrawing>&) {
  TevEquivalentStatic results[2];
  if (!TEV_FRAME_ANALYZER::AnalyzeEarthquakeStatic(context.project, results)) {
    TellEarthquakeRefused(context);
    return false;
  }
  if (results[0].weightless || results[1].weightless) TevShowPrompt(TEV_STR_NO_STORY_WEIGHT);
  return true;
}

}  // namespace

void TevInstallDesignStages() {
  TevAnalysisStages stages = TevInstallAnalysisStages({});
  stages.modelCheck = TevCheckProjectAnalysable;
  stages.storyShearAreas = [](TevAnalysisContext&, const std::vector<TevStoryDrawing>& stories) {
    TevComputeStoryShearAreas(stories);
  };
  stages.beamFixedEnds = [](TevAnalysisContext&, const std::vector<TevStoryDrawing>& stories) {
    TEV_FRAME_ANALYZER(0).ComputeBeamFixedEndForces(stories);
  };
  stages.equivalentStatic = EquivalentStaticStage;
  stages.modal = ModalStage;
  stages.inputCheck = [](TevAnalysisContext& context, TevStory* only) { return TevCheckAnalysisInput(context, only); };
  stages.frame = [](TevAnalysisContext& context, const std::vector<TevStoryDrawing>& stories, bool check) {
    if (check && !TevCheckProjectAnalysable(context)) return false;
    // The passes read the project and write progress lines of this run.
    TevFrameDesignPasses passes = TevInstallFrameDesignPasses({});
    TevFrameDesignPasses own = passes;
    // Marked once the run is known to store its results: a refused run
    // leaves the marks as they were.
    own.beforeResults = [](TEV_FRAME_ANALYZER& frame) { TevMarkContinuousColumns(frame.storyDrawings); };
    own.designMembers = [&context](TEV_FRAME_ANALYZER& frame) {
      TevDesignFrameMembers(frame, context.project, &context.progress);
      // Tie beams are no frame members: they take the axial forces the
      // run has just left on the columns they tie.
      for (const TevStoryDrawing& story : frame.storyDrawings)
        if (story.drawing) TevDesignStoryTieBeams(*story.drawing, context.project);
    };
    own.torsionCheck = [&context](TEV_FRAME_ANALYZER& frame) {
      TevCheckTorsionalIrregularity({context.project, frame.storyDrawings}, nullptr);
    };
    own.codeChecks = [&context](TEV_FRAME_ANALYZER& frame) {
      TevRunEarthquakeChecks({context.project, frame.storyDrawings}, &context.progress);
    };
    TevInstallFrameDesignPasses(std::move(own));
    TEV_FRAME_ANALYZER frame(0);
    frame.Analyze(context, stories);
    TevInstallFrameDesignPasses(std::move(passes));
    return !frame.refused;
  };
  stages.shareLoads = [](TevAnalysisContext&, const TevStoryDrawing& story) {
    TevShareLoadsBetweenBeams(*story.drawing);
  };
  stages.slabStage = [](TevAnalysisContext& context, const TevStoryDrawing& story) {
    TevStageBandProgress progress(context.progress);
    TevRunSlabPlateStage(*story.drawing, &progress);
  };
  TevInstallFoundationStage(stages);
  TevInstallRaftStage(stages);
  TevInstallAnalysisStages(std::move(stages));
  TevInstallSlabPlateAnalysis();
  TevInstallRibGridAnalysis();

  TevFrameSections sections;
  sections.columnPrincipalAngle = TevColumnPrincipalAngle;
  sections.panelPrincipalAngle = [](const TEV_BEAM_ENTITY& panel, double storyHeight) {
    TEV_COLUMN_ENTITY column(panel.drawing);
    TevPanelToColumn(panel, &column, storyHeight);
    return TevColumnPrincipalAngle(column);
  };
  sections.polygon = [](const std::vector<GeoPoint2>& points, double angle, double* i1, double* i2, double* area) {
    const TevSectionProps props = TevPolygonSectionProps(points, angle);
    *i1 = props.i1, *i2 = props.i2, *area = props.area;
  };
  sections.beam = [](const TEV_BEAM_ENTITY& beam, double bw, double span, double h, double* i1, double* area) {
    const TevTSection section = TevTBeamSectionProps(beam, bw, span, h);
    *i1 = section.inertia, *area = section.area;
  };
  sections.columnFck = TevColumnConcreteFck;
  sections.beamFck = TevBeamConcreteFck;
  sections.panelFck = TevPanelConcreteFck;
  TevInstallFrameSections(std::move(sections));
}
