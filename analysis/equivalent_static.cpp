#include "analysis/equivalent_static.h"

#include <algorithm>
#include <cmath>

#include "analysis/seismic_parameters.h"
#include "model/project.h"
#include "model/story.h"

namespace {

// The story forces of one direction (1 X, 0 Y) with the period, spectrum
// and base shear, in the project's order; nothing is stored.
TevEquivalentStatic ReckonEquivalentStatic(const TevProject& project, int direction,
                                           const TevStructSettings& settings) {
  const TevByteView materials = TevStructSubView(settings, TevStructSub::kMaterials);
  namespace P = TevStoryParameter;
  TevEquivalentStatic result;
  const int count = project.StoryCount();
  double height = 0, extent = -1.7e200, weights = 0, moments = 0;
  for (int i = 0; i < count; ++i) {
    const TevStory* story = project.GetStory(i);
    height += story->Height();
    const double d = direction == 1 ? story->parameters[P::kLargestX] - story->parameters[P::kSmallestX]
                                    : story->parameters[P::kLargestY] - story->parameters[P::kSmallestY];
    extent = std::max(extent, d);
    weights += story->Weight();
    moments += story->Weight() * story->HeightAboveLowest();
  }
  // A building without plan extent (all members on one line) has no
  // finite period: no spectrum and no force, tested before the cap so no
  // root of a negative number or division by zero is taken.
  if (extent > 0) {
    double t = 0.09 * height / std::sqrt(extent);
    if (t - 1e-7 * (1 + std::fabs(t)) > 0.09 * count) t = 0.09 * count;
    result.period = t;
    const double t0 = materials.Double(TevMaterials::kMaterial112);
    const double s = std::fabs(1 / (t + 0.8 - t0));
    result.spectrum = std::isfinite(s) && s < 1 ? s : 1;
  }
  const double k = materials.Double(direction == 1 ? TevMaterials::kMaterial96 : TevMaterials::kMaterial104);
  const double importance = materials.Double(TevMaterials::kQuake176);
  result.baseShear = TevZoneBaseShearCoefficient(settings) * k * result.spectrum * importance * weights;
  result.weightless = std::fabs(weights) <= 1e-7;
  // A weight or level that is not a number spoils the base shear, even
  // where it leaves no moment to share it by.
  result.finite = std::isfinite(result.baseShear) && std::isfinite(moments);
  const bool share = std::fabs(moments) > 1e-7 && !result.weightless;
  for (int i = 0; i < count; ++i) {
    const TevStory* story = project.GetStory(i);
    const double force = share ? result.baseShear * story->Weight() * story->HeightAboveLowest() / moments : 0;
    result.forces.push_back(force);
    result.finite = result.finite && std::isfinite(force);
  }
  return result;
}

void StoreEquivalentStatic(TevProject& project, int direction, const TevEquivalentStatic& result) {
  namespace P = TevStoryParameter;
  for (int i = 0; i < project.StoryCount() && i < static_cast<int>(result.forces.size()); ++i)
    project.GetStory(i)->parameters[direction == 1 ? P::kQuakeForceX : P::kQuakeForceY] = result.forces[i];
}

}  // namespace

TevEquivalentStatic TevEquivalentStaticForces(TevProject& project, int direction, const TevStructSettings& settings) {
  const TevEquivalentStatic result = ReckonEquivalentStatic(project, direction, settings);
  if (result.finite) StoreEquivalentStatic(project, direction, result);
  return result;
}

bool TevAnalyzeEarthquakeStatic(TevProject& project, const TevStructSettings& settings,
                                TevEquivalentStatic results[2]) {
  // Both directions are reckoned before either is stored: a force that is
  // not a number stores neither.
  const TevEquivalentStatic x = ReckonEquivalentStatic(project, 1, settings);
  const TevEquivalentStatic y = ReckonEquivalentStatic(project, 0, settings);
  if (results) results[0] = x, results[1] = y;
  if (!x.finite || !y.finite) return false;
  StoreEquivalentStatic(project, 1, x);
  StoreEquivalentStatic(project, 0, y);
  return true;
}
