// The floor to know for primary rays: the 20,000-face building as
// triangles (two a quad) in Embree's bounding-volume hierarchy, the same
// 640 x 480 eye rays as the ray caster's benchmark, one ray at a time on
// one thread and on every core. Beside it, the ray caster's eye rays
// alone (nearest hit, no shading) on the same scene. Benchmark only:
// nothing of the program links Embree.
#include <embree3/rtcore.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <thread>
#include <vector>

#include "bench/render/render_building.h"
#include "output/ray_caster.h"
#include "output/ray_scene.h"
#include "output/render_camera.h"

namespace {

TevRenderCamera BuildingCamera() {
  TevRenderCamera camera;
  camera.Setup(640, 480, {25, -30, 12}, 0, -15, 0);
  return camera;
}

std::vector<GeoVector3> EyeRays(const TevRenderCamera& camera) {
  std::vector<GeoVector3> rays;
  rays.reserve(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) rays.push_back(camera.PrimaryRay(x, y));
  return rays;
}

// Argument: threads (0 every core).
void BM_EmbreePrimaryRays(benchmark::State& state) {
  TevRenderScene scene;
  TevBenchFillBuilding(scene);
  std::vector<float> vertices;
  std::vector<unsigned> indices;
  for (const auto& object : scene.Objects())
    for (const auto& group : object->groups)
      for (const auto& face : group->faces) {
        unsigned base = static_cast<unsigned>(vertices.size() / 3);
        for (const GeoPoint3& p : face->vertices)
          vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
        for (size_t k = 1; k + 1 < face->vertices.size(); ++k)
          indices.insert(indices.end(), {base, base + unsigned(k), base + unsigned(k + 1)});
      }
  RTCDevice device = rtcNewDevice(nullptr);
  RTCScene rtc = rtcNewScene(device);
  RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
  auto* v = static_cast<float*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                                        3 * sizeof(float), vertices.size() / 3));
  std::copy(vertices.begin(), vertices.end(), v);
  auto* t = static_cast<unsigned*>(rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                                           3 * sizeof(unsigned), indices.size() / 3));
  std::copy(indices.begin(), indices.end(), t);
  rtcCommitGeometry(geometry);
  rtcAttachGeometry(rtc, geometry);
  rtcReleaseGeometry(geometry);
  rtcCommitScene(rtc);

  TevRenderCamera camera = BuildingCamera();
  std::vector<GeoVector3> rays = EyeRays(camera);
  int threads = state.range(0) > 0 ? static_cast<int>(state.range(0))
                                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<long> hits{0};
  auto trace = [&](size_t from, size_t to) {
    RTCIntersectContext context;
    rtcInitIntersectContext(&context);
    long found = 0;
    for (size_t i = from; i < to; ++i) {
      RTCRayHit hit{};
      hit.ray.org_x = float(camera.position.x), hit.ray.org_y = float(camera.position.y);
      hit.ray.org_z = float(camera.position.z);
      hit.ray.dir_x = float(rays[i].x), hit.ray.dir_y = float(rays[i].y), hit.ray.dir_z = float(rays[i].z);
      hit.ray.tnear = 0, hit.ray.tfar = 1e30f, hit.ray.mask = ~0u;
      hit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
      rtcIntersect1(rtc, &context, &hit);
      if (hit.hit.geomID != RTC_INVALID_GEOMETRY_ID) ++found;
    }
    hits += found;
  };
  for (auto _ : state) {
    std::vector<std::thread> pool;
    size_t band = (rays.size() + threads - 1) / threads;
    for (int k = 0; k < threads; ++k)
      pool.emplace_back(trace, std::min(rays.size(), k * band), std::min(rays.size(), (k + 1) * band));
    for (std::thread& thread : pool) thread.join();
  }
  benchmark::DoNotOptimize(hits.load());
  state.counters["threads"] = threads;
  state.counters["rays/s"] = benchmark::Counter(double(rays.size()), benchmark::Counter::kIsIterationInvariantRate);
  rtcReleaseScene(rtc);
  rtcReleaseDevice(device);
}
BENCHMARK(BM_EmbreePrimaryRays)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

// The ray caster's nearest-hit search for the same rays: the picture with
// no lights, no shadows and no fog costs little beyond the search.
void BM_RayCasterPrimaryRays(benchmark::State& state) {
  TevRenderScene scene;
  TevBenchFillBuilding(scene);
  TevRenderCamera camera = BuildingCamera();
  TevRayScene ray;
  ray.Prepare(scene, camera.position, camera.central, false);
  TevRayShading shading;
  shading.groundOffset = -12;
  TevRayCaster caster(ray, shading, camera, nullptr);
  std::vector<GeoVector3> rays = EyeRays(camera);
  TevRayThread thread = caster.NewThread();
  for (auto _ : state) {
    double colour[3];
    for (const GeoVector3& d : rays) caster.TraceRay(d, thread, colour);
    benchmark::DoNotOptimize(colour[0]);
  }
  state.counters["rays/s"] = benchmark::Counter(double(rays.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RayCasterPrimaryRays)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
