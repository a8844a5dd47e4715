/*
 * Packs the design's section and strength functions into one set of callables, so that a frame can
 * be built without calling the design directly. The wrappers turn returned structs into output
 * pointers, and the strengths are bound to the settings.
 */
#include "design/frame_sections.h"

#include <vector>

#include "design/materials.h"
#include "design/panel_column.h"
#include "design/section_properties.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/column_entity.h"

TevFrameSections TevDesignFrameSections(const TevStructSettings& settings) {
  TevFrameSections sections;
  sections.columnPrincipalAngle = TevColumnPrincipalAngle;
  sections.panelPrincipalAngle = [](const TEV_BEAM_ENTITY& panel, double storyHeight) {
    // This temporary column lives for one call and has to be filled from the panel before its
    // angle is taken.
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
  // The settings outlive every analyzer built with these sections.
  sections.columnFck = [&settings] { return TevColumnConcreteFck(settings); };
  // Captured by reference, the settings are read at each call, so a later change of concrete class
  // shows in the strength.
  sections.beamFck = [&settings] { return TevBeamConcreteFck(settings); };
  sections.panelFck = [&settings] { return TevPanelConcreteFck(settings); };
  return sections;
}
