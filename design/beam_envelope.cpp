/*
 * Turns beam moments into required top and bottom steel and gathers the results per section. The
 * envelope clears the records, designs the span moment once, then designs both end moments for
 * each combination in use and passes every pair of results to TevDesignExtremesUpdate. Section 3
 * there is the span, 1 and 2 are the ends. The span uses index 0 because its moment belongs to no
 * single combination here.
 */
#include "design/beam_envelope.h"

#include <cmath>

#include "analysis/load_combinations.h"
#include "design/design_flags.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "design/section_properties.h"
#include "model/structural_settings.h"
#include "structure/beam_entity.h"
#include "structure/member_quantities.h"

namespace {

constexpr int kEndRow0 = 3, kEndRow1 = 9;

double Combined(const TevStructSettings& settings, const TevMemberResultTable& results, int row, int combination) {
  const TevCombinationFactors f = TevGetCombinationFactors(settings, combination);
  return results.GetResult(row, TevLoadCase::kG) * f.g + results.GetResult(row, TevLoadCase::kQ) * f.q +
         results.GetResult(row, f.lateralCase) * f.lateral;
}

}  // namespace

void TevDesignBeamSection(const TevStructSettings& settings, TEV_BEAM_ENTITY& beam, double moment,
                          TEV_DESIGN_EXTREME* top, TEV_DESIGN_EXTREME* bottom, int index) {
  TevDesignExtremeClear(top);
  TevDesignExtremeClear(bottom);
  top->force = bottom->force = moment;
  top->index = bottom->index = index;
  // The records above keep the moment as given; only the design takes tiny values as zero, which
  // also puts them on the sagging side.
  if (std::fabs(moment) < 1e-5) moment = 0;
  const double dPrime = TevStructSubView(settings, TevStructSub::kBeam).Double(TevBeamDesign::kDesign0);
  const double bw = 100 * beam.thickness;
  const double d = 100 * beam.height - dPrime;
  const bool sagging = moment >= -1e-7;
  double bf = bw, hf = 0;
  if (sagging) {
    const TevTSection t = TevTBeamSectionProps(beam, beam.thickness, TevEntityLength(beam), beam.height);
    if (t.hf > 1e-7 && t.beff > 1e-7) bf = t.beff, hf = t.hf;
  }
  double as = 0, asPrime = 0;
  // The moment goes from tf·m to tf·cm to match the section sizes in centimetres. On failure the
  // records keep their force and index.
  if (!TevRcRequiredSteel(moment * 100, dPrime, bw, d, bf, hf, TevBeamSteelFyk(settings), TevBeamConcreteFck(settings),
                          &as, &asPrime)) {
    beam.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
    return;
  }
  top->value = sagging ? asPrime : as;
  bottom->value = sagging ? as : asPrime;
}

void TevDesignBeamEnvelope(const TevStructSettings& settings, const TevProject& project, TEV_BEAM_ENTITY& beam,
                           TevDesignExtremes& records) {
  TevDesignExtremesClearAll(records);
  const double factor = (beam.stateFlags & TEV_STATE_ON_BEAM) ? 1.5 : 1.0;
  TEV_DESIGN_EXTREME top, bottom;
  TevDesignBeamSection(settings, beam, beam.spanMoment * factor, &top, &bottom, 0);
  TevDesignExtremesUpdate(records, 3, top, bottom);
  for (int j = 1; j <= 41; ++j) {
    if (!TevIsCombinationUsed(project, j)) continue;
    TevDesignBeamSection(settings, beam, Combined(settings, beam.results, kEndRow0, j) * factor, &top, &bottom, j);
    TevDesignExtremesUpdate(records, 1, top, bottom);
    // The sign is turned at this end so that, as at the other, a positive value means sagging.
    TevDesignBeamSection(settings, beam, -Combined(settings, beam.results, kEndRow1, j) * factor, &top, &bottom, j);
    TevDesignExtremesUpdate(records, 2, top, bottom);
  }
}
