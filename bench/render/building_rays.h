#pragma once
// What the ray-cast benchmarks share: the 3D settings of their view of the
// benchmark building (a picture from (25, -30, 12) pitched 15 degrees down
// at it, lit by the default sun), a render engine holding the building
// prepared for that view, and the search alone of the ray caster: each
// pixel's eye ray, and for each hit a shadow ray from every light to the
// point met, with no shading. The floors cast the same rays.
#include <memory>
#include <vector>

#include "output/render_engine.h"

// Shadows: 0 off, 1 on, 2 approximate.
void TevBenchRaySettings(int width, int height, int shadows);
// Back to the defaults, as the other benchmarks expect them.
void TevBenchResetRaySettings();

struct TevBenchBuildingRays {
  // The building of that many faces a story in a 640 x 480 view with
  // shadows on, prepared; the settings are the defaults again after.
  explicit TevBenchBuildingRays(int facesPerStory);
  std::unique_ptr<TEV_RENDER_ENGINE> engine;
  std::vector<GeoVector3> eyeRays;  // row by row
};

// Casts the eye rays and their shadow rays through the caster's search;
// returns the number of rays cast (eye and shadow).
long TevBenchCastEyeAndShadowRays(const TevRayCaster& caster, const TevRayScene& scene,
                                  const std::vector<GeoVector3>& eyeRays, TevRayThread& thread);
