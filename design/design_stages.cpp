/*
 * Connects the design's functions to the analysis, which calls them through installed function
 * objects. It has to run before an analysis that should use them.
 */
#include "design/design_stages.h"

#include <utility>
#include <vector>

#include "analysis/analysis_driver.h"
#include "analysis/frame_analyzer.h"
#include "design/materials.h"
#include "design/model_check.h"
#include "design/section_properties.h"

void TevInstallDesignStages() {
  // Installing an empty set hands back the stages in force. Only the model check is replaced in
  // them before they go back, so the second install must follow or the others are lost.
  TevAnalysisStages stages = TevInstallAnalysisStages({});
  stages.modelCheck = TevCheckProjectAnalysable;
  TevInstallAnalysisStages(std::move(stages));

  TevFrameSections sections;
  sections.columnPrincipalAngle = TevColumnPrincipalAngle;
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
