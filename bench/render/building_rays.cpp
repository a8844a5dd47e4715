/*
 * Puts the benchmark building into a ray-cast engine and drives the caster's search over its
 * pixels. The view settings are global, so they are set before the engine is made and go back to
 * the defaults once the eye rays are taken. The cast then needs only the caster, the scene, those
 * rays and a thread object, whose occluders it resets.
 */
#include "bench/render/building_rays.h"

#include <algorithm>
#include <cmath>

#include "bench/render/render_building.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

void TevBenchRaySettings(int width, int height, int shadows) {
  TevBenchViewSettings(width, height);
  TevByteView s = TevGS().View3D();
  s.SetDouble(TevSettings3D::Target, 0);       // roll
  s.SetDouble(TevSettings3D::Target + 16, 0);  // heading
  s.SetFlag(TevSettings3D::Shadows, shadows != 0);
  // A value of 2 sets both flags, 1 only the one above.
  s.SetFlag(TevSettings3D::ApproximateShadows, shadows == 2);
  s.SetFlag(TevSettings3D::Fog, false);
}

void TevBenchResetRaySettings() { TevSettings3DViewDefaults(TevGS().View3D()); }

TevBenchBuildingRays::TevBenchBuildingRays(int facesPerStory) {
  TevBenchRaySettings(640, 480, 1);
  engine = std::make_unique<TEV_RENDER_ENGINE>(TEV_RENDER_RAY_CAST);
  TevBenchFillBuilding(engine->Scene(), facesPerStory);
  engine->PrepareScene();
  const TevRenderCamera& camera = engine->Camera();
  eyeRays.reserve(static_cast<size_t>(camera.width) * static_cast<size_t>(camera.height));
  for (int y = 0; y < camera.height; ++y)
    for (int x = 0; x < camera.width; ++x) eyeRays.push_back(camera.PrimaryRay(x, y));
  TevBenchResetRaySettings();
}

long TevBenchCastEyeAndShadowRays(const TevRayCaster& caster, const TevRayScene& scene,
                                  const std::vector<GeoVector3>& eyeRays, TevRayThread& thread) {
  long rays = 0;
  // Clears what an earlier call left, so each repetition starts from the same state.
  std::fill(thread.occluders.begin(), thread.occluders.end(), TevRayThread::Occluder{});
  for (const GeoVector3& d : eyeRays) {
    ++rays;
    const TevRayHit hit = caster.Nearest(d);
    if (!hit.face) continue;
    // Eye rays start at the origin, so distance times direction is the point itself, in the same
    // coordinates as the lights.
    const GeoPoint3 p{hit.distance * d.x, hit.distance * d.y, hit.distance * d.z};
    for (size_t k = 0; k < scene.lights.size(); ++k) {
      const GeoPoint3& l = scene.lights[k].position;
      GeoVector3 s{p.x - l.x, p.y - l.y, p.z - l.z};
      const double distance = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
      // A point at the light itself gives no direction; skipping it avoids a division by zero and
      // leaves the ray uncounted.
      if (distance <= 0) continue;
      s = {s.x / distance, s.y / distance, s.z / distance};
      ++rays;
      caster.InShadow(k, hit.face->face->number, distance, s, thread);
    }
  }
  return rays;
}

