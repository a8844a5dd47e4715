/*
 * Supplies the material data for rib analysis and drives the rib runs of one slab or a whole
 * story. Both entry points build their materials from the settings through the same function, so
 * load transfer and design rest on equal values.
 */
#include "stages/rib_slab_stage.h"

#include "analysis/joist_analyzer.h"
#include "analysis/rib_grid_analyzer.h"
#include "analysis/waffle_analyzer.h"
#include "design/materials.h"
#include "design/rib_rebar.h"
#include "design/section_properties.h"
#include "elements/slab_entity.h"
#include "model/structural_settings.h"

TevRibMaterials TevCurrentRibMaterials(const TevStructSettings& settings) {
  TevRibMaterials m;
  m.modulus = TevRibConcreteModulus(TevSlabConcreteFck(settings));
  const double gamma = TevStructSubView(settings, TevStructSub::kMaterials).Double(TevMaterials::kConcreteUnitWeight);
  // A weight of zero or below falls back to 2.5, while a set 2.4 is kept.
  m.unitWeight = gamma > 0 ? gamma : 2.5;
  m.section = [](const TEV_SLAB_ENTITY& slab, double bw, double span, double h, double* area, double* inertia) {
    const TevTSection t = TevTSectionWithSlab(slab, bw, span, h);
    *area = t.area;
    *inertia = t.inertia;
  };
  return m;
}

void TevTransferRibSlabLoads(const TevStructSettings& settings, TEV_SLAB_ENTITY& slab) {
  TEV_RIB_GRID_ANALYZER(slab, TevCurrentRibMaterials(settings)).Run();
}

void TevRunRibSlabStage(const TevStructSettings& settings, TevDrawing& drawing, TevBandProgress* progress) {
  const TevRibMaterials materials = TevCurrentRibMaterials(settings);
  TEV_NERVUR_ANALYZER joists(drawing, materials);
  joists.Run();
  // Needs the joist run finished first, as it reinforces the slabs that analyzer holds.
  TevDesignRibs(settings, joists.Slabs());
  TEV_KASET_ANALYZER waffles(drawing, materials);
  waffles.Run(progress);
  TevDesignRibs(settings, waffles.Slabs());
}
