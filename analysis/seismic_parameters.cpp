/*
 * Reads seismic coefficients from the materials block of the settings and gathers story data for
 * the base-shear checks. The spectrum function takes its corner periods from TevSoilPeriods, so a
 * change of soil class moves the whole curve. Nothing is stored between calls.
 */
#include "analysis/seismic_parameters.h"

#include <cmath>

#include "model/project.h"
#include "model/story.h"

namespace {

const TevByteView Materials(const TevStructSettings& settings) {
  return TevStructSubView(settings, TevStructSub::kMaterials);
}

}  // namespace


double TevZoneBaseShearCoefficient(const TevStructSettings& settings) {
  switch (Materials(settings).Int(TevMaterials::kSeismicZone)) {
    case 1: return 0.1;
    case 2: return 0.08;
    case 3: return 0.06;
    default: return 0.03;
  }
}

void TevSoilPeriods(const TevStructSettings& settings, double* ta, double* tb) {
  switch (Materials(settings).Int(TevMaterials::kSoilClass)) {
    case 1: *ta = 0.10, *tb = 0.30; return;
    case 2: *ta = 0.15, *tb = 0.40; return;
    case 3: *ta = 0.15, *tb = 0.60; return;
    case 4: *ta = 0.20, *tb = 0.90; return;
    default:
      *ta = Materials(settings).Double(TevMaterials::kSpectrumPeriodA);
      *tb = Materials(settings).Double(TevMaterials::kSpectrumPeriodB);
  }
}

double TevSpectrumCoefficient(const TevStructSettings& settings, double period) {
  double ta = 0, tb = 0;
  TevSoilPeriods(settings, &ta, &tb);
  double s;
  // With Ta at 0 this test cannot hold, so the division by Ta is never reached. For Ta 0.15 and T
  // 0.06 the result is 1 + 1.5 x 0.4 = 1.6.
  if (period >= 0 && period < ta)
    s = 1.0 + 1.5 * period / ta;
  else if (period < 0 || period <= tb || period <= 0 || tb <= 0)
    s = 2.5;
  else
    s = 2.5 * std::pow(tb / period, 0.8);
  // The falling branch meets the floor at about 4.9 Tb. With Tb 0.4, a period of 0.8 still gives
  // about 1.44.
  return s < 0.7 ? 0.7 : s;
}

double TevMinimumBaseShearRatio(const TevProject& project) {
  if (project.analysisMethod == 2) return 1.0;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    if (!story) continue;
    // One flagged story is enough to raise the ratio for the whole building.
    if (story->flagBytes[TevStoryFlag::kTorsionalIrregularity] || story->flagBytes[TevStoryFlag::kDriftRatio] ||
        story->flagBytes[TevStoryFlag::kColumnOnBeam])
      return 1.0;
  }
  return 0.9;
}

double TevSettingsProduct(const TevStructSettings& settings) {
  return Materials(settings).Double(TevMaterials::kQuake184) * Materials(settings).Double(TevMaterials::kQuake192);
}

bool TevLowestStoryWithinLimit(const TevStructSettings& settings, const TevProject& project) {
  const TevStory* top = project.GetStory(0);
  // The story tested is the one at index 0; a project without it gives false.
  return top && top->Number() <= Materials(settings).Int(TevMaterials::kEquivalentLoadStoryLimit);
}

void TevStoryModalTotals(const TevProject& project, double a[2], double b[2]) {
  a[0] = a[1] = b[0] = b[1] = 0;
  for (int i = 0; i < project.StoryCount(); ++i) {
    const TevStory* story = project.GetStory(i);
    a[0] += story->modalX.equivalentStaticForce;
    a[1] += story->modalY.equivalentStaticForce;
    b[0] += story->modalX.combinedModalForce;
    b[1] += story->modalY.combinedModalForce;
  }
}
