// The ray caster: a 640 x 480 picture of the 20,000-face building with
// shadows off, on and approximate, on one thread and on every core this
// process may use (the counter "threads" tells how many the run had);
// the speed-up from one thread to all of them, both timed in each
// iteration, and that the pictures are the same bytes; on one thread a
// 160 x 120 picture of 2,000 faces in ten groups through the boxes and candidate
// lists beside its floor, the same picture testing every face for every
// ray; the preparation of 1,000, 10,000 and 100,000 groups, in this
// process and in one just started; and the time a ray takes, searched
// alone, at those three sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/fresh_process.h"
#include "bench/render/building_rays.h"
#include "core/parallel_for.h"
#include "bench/render/render_building.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "output/ray_cast_rows.h"
#include "output/render_engine.h"

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Arguments: shadows (0 off, 1 on, 2 approximate) and threads (0 every
// core this process may use).
void BM_RayCastBuilding(benchmark::State& state) {
  TevBenchRaySettings(640, 480, static_cast<int>(state.range(0)));
  TEV_RENDER_ENGINE engine(TEV_RENDER_RAY_CAST);
  TevBenchFillBuilding(engine.Scene());
  engine.PrepareScene();
  TevImage picture(640, 480);
  TevRayCastHooks hooks;
  hooks.threads = state.range(1) > 0 ? static_cast<int>(state.range(1)) : static_cast<int>(TevCoreCount());
  for (auto _ : state) {
    engine.RayCast(&picture, hooks);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
  state.counters["threads"] = hooks.threads;
  state.counters["pixels/s"] = benchmark::Counter(640.0 * 480.0, benchmark::Counter::kIsIterationInvariantRate);
  TevBenchResetRaySettings();
}
BENCHMARK(BM_RayCastBuilding)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"shadows", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Argument: shadows. Each iteration casts the picture on one thread and
// on every core this process may use, each timed on its own; the counter
// "speed-up/core" is the one-thread time over the all-core time, divided
// by the cores. Fails unless both pictures are the same bytes.
void BM_RayCastBuildingSpeedUp(benchmark::State& state) {
  TevBenchRaySettings(640, 480, static_cast<int>(state.range(0)));
  TEV_RENDER_ENGINE engine(TEV_RENDER_RAY_CAST);
  TevBenchFillBuilding(engine.Scene());
  engine.PrepareScene();
  TevImage one(640, 480), all(640, 480);
  TevRayCastHooks oneThread, allCores;
  oneThread.threads = 1;
  allCores.threads = static_cast<int>(TevCoreCount());
  double oneTime = 0, allTime = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    engine.RayCast(&one, oneThread);
    const double a = SecondsSince(start);
    start = std::chrono::steady_clock::now();
    engine.RayCast(&all, allCores);
    const double b = SecondsSince(start);
    state.SetIterationTime(a + b);
    oneTime += a, allTime += b;
    if (one.pixels != all.pixels) state.SkipWithError("the pictures differ");
  }
  state.counters["threads"] = allCores.threads;
  state.counters["speed-up"] = oneTime / allTime;
  state.counters["speed-up/core"] = oneTime / allTime / allCores.threads;
  TevBenchResetRaySettings();
}

BENCHMARK(BM_RayCastBuildingSpeedUp)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("shadows")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Ten groups of 40 closed boxes (2,000 faces) in a row before the eye.
void FillTenGroups(TevRenderScene& scene, bool closed) {
  scene.NewObject();
  for (int g = 0; g < 10; ++g) {
    TevRenderGroup* group = TevRenderNewGroup(scene);
    group->closed = closed;
    for (int i = 0; i < 40; ++i) {
      double x = -10 + 2.0 * g + 0.4 * (i % 5), y = 10 + 0.4 * (i / 5), z = -1;
      GeoPoint2 c[4] = {{x, y}, {x + 0.3, y}, {x + 0.3, y + 0.3}, {x, y + 0.3}};
      for (int k = 0; k < 4; ++k) TevRenderAddQuad("", c[k], c[(k + 1) % 4], z, z + 1 + 0.1 * i, scene, 1 + k);
      auto top = TevRenderNewFace(0);
      for (const GeoPoint2& p : c) top->vertices.push_back({p.x, p.y, z + 1 + 0.1 * i});
      top->red = 200, top->green = 180, top->blue = 160;
      TevRenderAddFace(scene, std::move(top), "", false);
    }
  }
}

// Argument: 1 through the box trees and candidates, 0 the floor testing
// every face for every ray (every face a candidate, every box met, every
// group walked).
void BM_RayCastTenGroups(benchmark::State& state) {
  bool boxes = state.range(0) != 0;
  TevRenderScene scene;
  FillTenGroups(scene, boxes);
  TevRenderCamera camera;
  camera.Setup(160, 120, {0, 0, 0}, 0, 0, 0);
  TevRayShading shading;
  shading.groundOffset = -1;
  TevRayScene ray;
  ray.Prepare(scene, camera.position, camera.central, false);
  if (!boxes) {
    const GeoPoint3 lo{-1e300, -1e300, -1e300}, hi{1e300, 1e300, 1e300};
    ray.boxMin = lo, ray.boxMax = hi;
    for (auto& object : ray.objects) {
      object->boxMin = lo, object->boxMax = hi;
      for (auto& group : object->groups) group->boxMin = lo, group->boxMax = hi;
    }
  }
  // The floor walks every group, every box met.
  TevRayCaster caster(ray, shading, camera, nullptr, boxes ? TevRaySearch::kTree : TevRaySearch::kWalk);
  TevImage picture(160, 120);
  TevRayCastHooks hooks;
  hooks.threads = 1;
  for (auto _ : state) {
    TevRayCastRows(caster, camera, false, &picture, hooks);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}
BENCHMARK(BM_RayCastTenGroups)->Arg(1)->Arg(0)->ArgName("boxes")->Unit(benchmark::kMillisecond);

// A render engine looking along +y at a square grid of groups, each a
// closed box of five faces, a metre apart; lit by the sun.
std::unique_ptr<TEV_RENDER_ENGINE> GridEngine(int groups) {
  int side = 1;
  while (side * side < groups) ++side;
  TevByteView s = TevGS().View3D();
  TevSettings3DViewDefaults(s);
  s.SetDouble(TevSettings3D::Viewpoint, side / 2.0);
  s.SetDouble(TevSettings3D::Viewpoint + 8, 0);
  s.SetDouble(TevSettings3D::Viewpoint + 16, 1.5);
  s.SetDouble(TevSettings3D::Target, 0);
  s.SetDouble(TevSettings3D::Target + 8, 0);
  s.SetDouble(TevSettings3D::Target + 16, 0);
  auto engine = std::make_unique<TEV_RENDER_ENGINE>(TEV_RENDER_RAY_CAST);
  TevSettings3DViewDefaults(s);
  TevRenderScene& scene = engine->Scene();
  scene.NewObject();
  for (int i = 0; i < groups; ++i) {
    TevRenderNewGroup(scene);
    double x = (i % side) * 1.0, y = 5 + (i / side) * 1.0;
    GeoPoint2 c[4] = {{x, y}, {x + 0.6, y}, {x + 0.6, y + 0.6}, {x, y + 0.6}};
    for (int k = 0; k < 4; ++k) TevRenderAddQuad("", c[k], c[(k + 1) % 4], 0, 2.8, scene, 1 + k);
    auto top = TevRenderNewFace(0);
    for (const GeoPoint2& p : c) top->vertices.push_back({p.x, p.y, 2.8});
    TevRenderAddFace(scene, std::move(top), "", false);
  }
  return engine;
}

// Three sizes a tenfold apart; each iteration timed by hand.
void PrepareSizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("groups")->UseManualTime()->Unit(benchmark::kMillisecond);
}

// Argument: groups. Times PrepareScene alone; the engine's teardown after
// it is the counter "teardown ms" (per iteration).
void BM_PrepareScene(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  double teardown = 0;
  for (auto _ : state) {
    std::unique_ptr<TEV_RENDER_ENGINE> engine = GridEngine(groups);
    auto start = std::chrono::steady_clock::now();
    engine->PrepareScene();
    state.SetIterationTime(SecondsSince(start));
    benchmark::DoNotOptimize(engine->RayScene().objects.data());
    start = std::chrono::steady_clock::now();
    engine.reset();
    teardown += SecondsSince(start);
  }
  state.counters["teardown ms"] = benchmark::Counter(1e3 * teardown, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PrepareScene)->Apply(PrepareSizes);

// Argument: groups. The search alone (no shading) of the grid's eye rays
// and of a shadow ray from the sun to each point met, on one thread: the
// rays a second, to see the time a ray grow with the logarithm of the
// groups.
void BM_RayCasterRaysByGroups(benchmark::State& state) {
  std::unique_ptr<TEV_RENDER_ENGINE> engine = GridEngine(static_cast<int>(state.range(0)));
  engine->PrepareScene();
  const TevRenderCamera& camera = engine->Camera();
  std::vector<GeoVector3> eyeRays;
  for (int y = 0; y < camera.height; ++y)
    for (int x = 0; x < camera.width; ++x) eyeRays.push_back(camera.PrimaryRay(x, y));
  TevRayCaster caster(engine->RayScene(), engine->Shading(), camera, nullptr);
  TevRayThread thread = caster.NewThread();
  long rays = 0;
  for (auto _ : state) rays = TevBenchCastEyeAndShadowRays(caster, engine->RayScene(), eyeRays, thread);
  state.counters["rays"] = double(rays);
  state.counters["rays/s"] = benchmark::Counter(double(rays), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RayCasterRaysByGroups)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("groups")
    ->Unit(benchmark::kMillisecond);

// The same, each time in a process just started: a long-lived process's
// heap, full of what the sizes before left free, distorts the largest.
void BM_PrepareSceneFreshProcess(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  std::unique_ptr<TEV_RENDER_ENGINE> engine;
  TevBenchInFreshProcess(
      state, [&] { engine = GridEngine(groups); },
      [&] {
        engine->PrepareScene();
        return !engine->RayScene().objects.empty();
      });
}
BENCHMARK(BM_PrepareSceneFreshProcess)->Apply(PrepareSizes);

}  // namespace

BENCHMARK_MAIN();
