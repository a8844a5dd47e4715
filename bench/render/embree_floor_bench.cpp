// The floors to know: the benchmark building's faces as triangles (a fan
// a face) in Embree's bounding-volume hierarchy, cast one ray at a time,
// beside the ray caster's search of the same rays on the same prepared
// scene, at 20,000 faces (4,000 groups, 40,000 triangles) and ten times
// as many. Eye rays alone (on one thread and on every core for Embree),
// and eye rays with a shadow ray from every light to each point met (one
// thread each); the shading is left out of both. The eye rays traced and
// shaded (no lights) are the ray caster's own line. Benchmark only:
// nothing of the program links Embree.
#include <embree3/rtcore.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "bench/render/building_rays.h"
#include "core/parallel_for.h"
#include "bench/render/render_building.h"

namespace {

// The prepared building and its triangles in Embree, built once a size.
class EmbreeBuilding {
 public:
  explicit EmbreeBuilding(int facesPerStory) : rays(facesPerStory) {
    const TevRayScene& scene = rays.engine->RayScene();
    std::vector<float> vertices;
    std::vector<unsigned> indices;
    for (const auto& object : scene.objects)
      for (const TevRayGroup* group : object->groups)
        for (const TevRayFace& face : group->faces) {
          if (face.face->number == -1) continue;
          unsigned base = static_cast<unsigned>(vertices.size() / 3);
          for (const GeoPoint3& p : face.face->vertices)
            vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
          for (size_t k = 1; k + 1 < face.face->vertices.size(); ++k)
            indices.insert(indices.end(), {base, base + unsigned(k), base + unsigned(k + 1)});
        }
    triangles = indices.size() / 3;
    device_ = rtcNewDevice(nullptr);
    scene_ = rtcNewScene(device_);
    RTCGeometry geometry = rtcNewGeometry(device_, RTC_GEOMETRY_TYPE_TRIANGLE);
    auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                          3 * sizeof(float), vertices.size() / 3));
    std::copy(vertices.begin(), vertices.end(), v);
    auto* t = static_cast<unsigned*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                             3 * sizeof(unsigned), triangles));
    std::copy(indices.begin(), indices.end(), t);
    rtcCommitGeometry(geometry);
    rtcAttachGeometry(scene_, geometry);
    rtcReleaseGeometry(geometry);
    rtcCommitScene(scene_);
  }
  ~EmbreeBuilding() {
    rtcReleaseScene(scene_);
    rtcReleaseDevice(device_);
  }
  EmbreeBuilding(const EmbreeBuilding&) = delete;
  EmbreeBuilding& operator=(const EmbreeBuilding&) = delete;

  // Eye rays from..to (camera-relative, from the origin); with shadows a
  // ray from every light to each point met, ending short of it. Returns
  // the rays cast.
  long Cast(size_t from, size_t to, bool shadows) const {
    const std::vector<TevRenderLight>& lights = rays.engine->RayScene().lights;
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    long cast = 0;
    for (size_t i = from; i < to; ++i) {
      const GeoVector3& d = rays.eyeRays[i];
      RTCRayHit hit{};
      hit.ray.org_x = hit.ray.org_y = hit.ray.org_z = 0;
      hit.ray.dir_x = float(d.x), hit.ray.dir_y = float(d.y), hit.ray.dir_z = float(d.z);
      hit.ray.tnear = 0, hit.ray.tfar = 1e30f, hit.ray.mask = ~0u;
      hit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
      rtcIntersect1(scene_, &context, &hit);
      ++cast;
      if (!shadows || hit.hit.geomID == RTC_INVALID_GEOMETRY_ID) continue;
      const float t = hit.ray.tfar;
      const float p[3] = {t * float(d.x), t * float(d.y), t * float(d.z)};
      for (const TevRenderLight& light : lights) {
        const float l[3] = {float(light.position.x), float(light.position.y), float(light.position.z)};
        float s[3] = {p[0] - l[0], p[1] - l[1], p[2] - l[2]};
        const float distance = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
        if (distance <= 0) continue;
        RTCRay shadow{};
        shadow.org_x = l[0], shadow.org_y = l[1], shadow.org_z = l[2];
        shadow.dir_x = s[0] / distance, shadow.dir_y = s[1] / distance, shadow.dir_z = s[2] / distance;
        shadow.tnear = 0, shadow.tfar = distance * (1 - 1e-4f), shadow.mask = ~0u;
        rtcOccluded1(scene_, &context, &shadow);
        ++cast;
      }
    }
    return cast;
  }

  TevBenchBuildingRays rays;
  size_t triangles = 0;

 private:
  RTCDevice device_;
  RTCScene scene_;
};

EmbreeBuilding& Building(int facesPerStory) {
  static std::map<int, std::unique_ptr<EmbreeBuilding>> built;
  auto& b = built[facesPerStory];
  if (!b) b = std::make_unique<EmbreeBuilding>(facesPerStory);
  return *b;
}

// The sizes: 5,000 faces a story (20,000 in all) and ten times as many.
void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(5000)->Arg(50000)->ArgName("faces_a_story")->Unit(benchmark::kMillisecond)->UseRealTime();
}

void Count(benchmark::State& state, long rays, const EmbreeBuilding& building) {
  state.counters["rays/s"] = benchmark::Counter(double(rays), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["triangles"] = double(building.triangles);
  state.counters["groups"] = double(building.rays.engine->RayScene().searchOrder.size());
}

// Argument: threads (0 every core this process may use).
void BM_EmbreePrimaryRays(benchmark::State& state) {
  const EmbreeBuilding& building = Building(5000);
  const size_t n = building.rays.eyeRays.size();
  const int threads = state.range(0) > 0 ? static_cast<int>(state.range(0)) : static_cast<int>(TevCoreCount());
  for (auto _ : state) {
    std::vector<std::thread> pool;
    size_t band = (n + threads - 1) / threads;
    for (int k = 0; k < threads; ++k)
      pool.emplace_back([&, k] { building.Cast(std::min(n, k * band), std::min(n, (k + 1) * band), false); });
    for (std::thread& thread : pool) thread.join();
  }
  state.counters["threads"] = threads;
  Count(state, long(n), building);
}
BENCHMARK(BM_EmbreePrimaryRays)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// The ray caster's nearest-hit search for the same eye rays, one thread.
void BM_RayCasterPrimaryRays(benchmark::State& state) {
  const EmbreeBuilding& building = Building(static_cast<int>(state.range(0)));
  const TEV_RENDER_ENGINE& engine = *building.rays.engine;
  TevRayCaster caster(engine.RayScene(), engine.Shading(), engine.Camera(), nullptr);
  for (auto _ : state)
    for (const GeoVector3& d : building.rays.eyeRays) benchmark::DoNotOptimize(caster.Nearest(d).face);
  Count(state, long(building.rays.eyeRays.size()), building);
}
BENCHMARK(BM_RayCasterPrimaryRays)->Apply(Sizes);

// Embree's eye rays and shadow rays, one thread.
void BM_EmbreeEyeAndShadowRays(benchmark::State& state) {
  const EmbreeBuilding& building = Building(static_cast<int>(state.range(0)));
  long rays = 0;
  for (auto _ : state) rays = building.Cast(0, building.rays.eyeRays.size(), true);
  Count(state, rays, building);
}
BENCHMARK(BM_EmbreeEyeAndShadowRays)->Apply(Sizes);

// The ray caster's search for the same eye and shadow rays, one thread.
void BM_RayCasterEyeAndShadowRays(benchmark::State& state) {
  const EmbreeBuilding& building = Building(static_cast<int>(state.range(0)));
  const TEV_RENDER_ENGINE& engine = *building.rays.engine;
  TevRayCaster caster(engine.RayScene(), engine.Shading(), engine.Camera(), nullptr);
  TevRayThread thread = caster.NewThread();
  long rays = 0;
  for (auto _ : state) rays = TevBenchCastEyeAndShadowRays(caster, engine.RayScene(), building.rays.eyeRays, thread);
  Count(state, rays, building);
}
BENCHMARK(BM_RayCasterEyeAndShadowRays)->Apply(Sizes);

// The ray caster's eye rays traced and shaded: no lights, so no shadow
// rays, but each pixel's colour worked out.
void BM_RayCasterShadedEyeRays(benchmark::State& state) {
  TevRenderScene scene;
  TevBenchFillBuilding(scene);
  TevRenderCamera camera;
  camera.Setup(640, 480, {25, -30, 12}, 0, -15, 0);
  TevRayScene ray;
  ray.Prepare(scene, camera.position, camera.central, false);
  TevRayShading shading;
  shading.groundOffset = -12;
  TevRayCaster caster(ray, shading, camera, nullptr);
  std::vector<GeoVector3> rays;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) rays.push_back(camera.PrimaryRay(x, y));
  TevRayThread thread = caster.NewThread();
  for (auto _ : state) {
    double colour[3];
    for (const GeoVector3& d : rays) caster.TraceRay(d, thread, colour);
    benchmark::DoNotOptimize(colour[0]);
  }
  state.counters["rays/s"] = benchmark::Counter(double(rays.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RayCasterShadedEyeRays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
