/*
 * Sizes the steel of a continuous foundation: the stem as a T-section in bending, and the
 * transverse bars of its two side projections. The envelope routine sends one span moment and the
 * end moments of the used combinations through the section routine and passes each pair of records
 * on to the extremes. The projection routine works apart from this, from the settlements in the
 * result arrays, and writes straight into the reinforcement record. Lengths are held in metres and
 * turned to centimetres for the steel solver.
 */
#include "design/foundation_beam_design.h"

#include <cmath>

#include "analysis/load_combinations.h"
#include "design/bar_selection.h"
#include "design/code_checks.h"
#include "design/design_flags.h"
#include "design/design_helpers.h"
#include "design/materials.h"
#include "design/section_design.h"
#include "model/structural_settings.h"
#include "structure/foundation_entity.h"

namespace foundation_beam_design {

TevByteView Settings(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kFoundationBeam);
}
TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

double Combined(const TevStructSettings& settings, const TEV_FOUNDATION_ENTITY& f, int row, int combination) {
  const TevCombinationFactors c = TevGetCombinationFactors(settings, combination);
  return f.GetResult(row, TevLoadCase::kG) * c.g + f.GetResult(row, TevLoadCase::kQ) * c.q +
         f.GetResult(row, c.lateralCase) * c.lateral;
}

}  // namespace foundation_beam_design

namespace fbd = foundation_beam_design;

void TevDesignFoundationSection(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f, double moment,
                                TEV_DESIGN_EXTREME* top, TEV_DESIGN_EXTREME* bottom, int index) {
  TevDesignExtremeClear(top);
  TevDesignExtremeClear(bottom);
  // Force and index are set before the solver runs, so a section it refuses still tells which
  // moment and combination it failed at.
  top->force = bottom->force = moment;
  top->index = bottom->index = index;
  const double cover = fbd::Settings(settings).Double(TevFoundationBeamDesign::kDesign0);
  const double bw = 100 * f.thickness;
  const double d = 100 * f.height - cover;
  const double bf = 100 * (f.thickness + f.upperThickness + f.underThickness);
  // The flange depth is a mean of the projections' depths; a projection without width leaves its
  // H1 out. With both H2 at 0.4 m and both H1 at 0.2 m the mean is 1.2 / 4 = 0.3 m, so hf is 30
  // cm.
  double sum = f.upperH2 + f.underH2;
  int count = 2;
  if (std::fabs(f.upperThickness) > 1e-7) sum += f.upperH1, ++count;
  if (std::fabs(f.underThickness) > 1e-7) sum += f.underH1, ++count;
  const double hf = 100 * sum / count;
  double as = 0, asPrime = 0;
  if (!TevRcRequiredSteel(moment * 100, cover, bw, d, bf, hf, TevFoundationSteelFyk(settings),
                          TevFoundationConcreteFck(settings), &as, &asPrime)) {
    f.SetStateFlags(TEV_STATE_STEEL_LIMIT, true);
    return;
  }
  // The tolerance puts a moment of zero, or one just below it from rounding, on the upward side.
  const bool upwards = moment >= -1e-7;
  top->value = upwards ? as : asPrime;
  bottom->value = upwards ? asPrime : as;
}

void TevDesignFoundationEnvelope(const TevStructSettings& settings, const TevProject& project, TEV_FOUNDATION_ENTITY& f,
                                 TevDesignExtremes& records, double spanLowerBound) {
  TevDesignExtremesClearAll(records);
  const double gammaG = fbd::Materials(settings).Double(TevMaterials::kDeadLoadFactor);
  const double gammaQ = fbd::Materials(settings).Double(TevMaterials::kLiveLoadFactor);
  // The result is negated to suit the section routine, where a positive moment puts As at the top;
  // the end moments below are turned the same way.
  double span = -(f.GetResult(6, TevLoadCase::kG) * gammaG + f.GetResult(6, TevLoadCase::kQ) * gammaQ);
  if (span < spanLowerBound) span = spanLowerBound;
  TEV_DESIGN_EXTREME top, bottom;
  TevDesignFoundationSection(settings, f, span, &top, &bottom, 0);
  TevDesignExtremesUpdate(records, 3, top, bottom);
  for (int j = 1; j <= 41; ++j) {
    if (!TevIsCombinationUsed(project, j)) continue;
    TevDesignFoundationSection(settings, f, -fbd::Combined(settings, f, 1, j), &top, &bottom, j);
    TevDesignExtremesUpdate(records, 1, top, bottom);
    TevDesignFoundationSection(settings, f, -fbd::Combined(settings, f, 4, j), &top, &bottom, j);
    TevDesignExtremesUpdate(records, 2, top, bottom);
  }
}

void TevDesignFoundationBeam(const TevStructSettings& settings, TEV_FOUNDATION_ENTITY& f) {
  if (f.stateFlags & TEV_STATE_REBAR_LOCKED) return;
  TevFoundationRebar& r = f.rebar;
  if (std::fabs(f.upperThickness) <= 1e-7 && std::fabs(f.underThickness) <= 1e-7) {
    r.slabSteel = r.slabSteelLimited = r.slabMoment = r.slabCombination = r.slabSide = 0;
    r.slabDiameter = r.slabSpacing = 0;
    return;
  }
  const TevByteView s = fbd::Settings(settings);
  const double cover = s.Double(TevFoundationBeamDesign::kDesign0);
  const double ks = fbd::Materials(settings).Double(TevMaterials::kAnalysis240);
  const double gammaG = fbd::Materials(settings).Double(TevMaterials::kDeadLoadFactor);
  const double gammaQ = fbd::Materials(settings).Double(TevMaterials::kLiveLoadFactor);
  // The first row is vertical load alone and runs once; the other four run with each of the four
  // lateral cases, which gives 1 + 4 x 4 = 17 combinations.
  const double factors[5][3] = {{gammaG, gammaQ, 0}, {1, 1, 1}, {1, 1, -1}, {0.9, 0, 1}, {0.9, 0, -1}};
  const TEV_RESULT_ARRAYS& w = f.resultArrays;
  const int n = w.Count();
  double best = 0, bestMoment = 0;
  struct Side {
    double length, depth;
    int edge, face;
    double code;
  } sides[2] = {{f.underThickness, f.underH1, 0, 1, 4}, {f.upperThickness, f.upperH1, 3, 2, 3}};
  for (const Side& side : sides)
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < 5; ++j)
        for (int t = 0; t < (j == 0 ? 1 : 4); ++t) {
          const double* fct = factors[j];
          auto pressure = [&](int row) {
            return (fct[0] * w.Array(row, TevLoadCase::kG)[i] + fct[1] * w.Array(row, TevLoadCase::kQ)[i] +
                    fct[2] * w.Array(row, t)[i]) *
                   ks;
          };
          const double pa = pressure(side.edge), pb = pressure(side.face);
          const double pmin = std::min(pa, pb), pmax = std::max(pa, pb);
          const double l2 = side.length * side.length;
          // The uniform part acts at half the length; the triangular part is taken with its peak
          // at the free edge, the longer lever arm, whichever end has the larger pressure. For 1 m
          // with pressures 10 and 16 the moment is 5 + 6 / 3 = 7.
          const double m = l2 * (pmin / 2 + (pmax - pmin) / 3);
          double as = 0, asPrime = 0;
          TevRcRequiredSteel(std::fabs(100 * m), cover, 100, 100 * side.depth - cover, 0, 0,
                             TevFoundationSteelFyk(settings), TevFoundationConcreteFck(settings), &as, &asPrime);
          if (as > best) {
            best = as, bestMoment = m;
            // The codes run from 1 to 17 without gaps: j = 0 gives 1, and j = 2 with t = 3 gives 3
            // + 12 = 15.
            r.slabCombination = j + 1 + 4 * t;
            r.slabSide = side.code;
          }
        }
  r.slabSteel = best;
  r.slabMoment = bestMoment;
  double area = best;
  TevFoundationFootingMinSteel(settings, f, &area);
  r.slabSteelLimited = area;
  const TevDiameterSet set = TevDiameterSetAt(s, TevFoundationBeamDesign::kBars7);
  const int smin = s.Int(TevFoundationBeamDesign::kDesign64), smax = s.Int(TevFoundationBeamDesign::kDesign68);
  int smallest = 6000, diameter = 0, spacing = 0;
  for (int d = 8; d <= 22; d += 2) {
    if (!set[d]) continue;
    if (smallest == 6000) smallest = d;
    const double sp = area > 0 ? 100 / (area / TevBarArea(d)) : 1.7e200;
    // Diameters rise through the loop, so the largest one whose spacing lies within the limits
    // wins. An area of 10 with 12 mm bars of 1.13 gives 11.3, cut to 11 so that the steel does not
    // fall below the area.
    if (sp >= smin && sp <= smax) diameter = d, spacing = static_cast<int>(sp);
  }
  if (diameter == 0) diameter = smallest, spacing = smax;
  r.slabDiameter = diameter;
  r.slabSpacing = spacing;
}
