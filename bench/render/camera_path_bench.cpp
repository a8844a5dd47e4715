// Sampling the curve of a camera path of 1,000 keys at five points a key
// (the count a recording asks), beside its floor: the same uniform cubic
// B-spline points evaluated in a plain loop into a vector.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geometry3d.h"
#include "model/drawing.h"
#include "scene/camera_path_entity.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kAsked = 5 * kKeys;

std::vector<TevCameraKey> WalkKeys() {
  std::vector<TevCameraKey> keys;
  for (int i = 0; i < kKeys; ++i)
    keys.push_back({0, 0, 90, 3.0 * i, 4.0 * std::sin(0.1 * i), 1.8 + 0.01 * (i % 7)});
  return keys;
}

void BM_SamplePath(benchmark::State& state) {
  TevDrawing drawing;
  TEV_CAMERA_PATH_ENTITY path(&drawing);
  for (const TevCameraKey& key : WalkKeys()) path.AddKey(key);
  for (auto _ : state) {
    std::vector<GeoPoint3> points = path.SamplePath(kAsked);
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_SamplePath)->Unit(benchmark::kMicrosecond);

// The floor: the control points with their mirror ends, then every span's
// points at the same parameters, into one vector.
void BM_SamplePathFloor(benchmark::State& state) {
  std::vector<TevCameraKey> keys = WalkKeys();
  for (auto _ : state) {
    std::vector<GeoPoint3> q;
    q.reserve(kKeys + 2);
    auto at = [&keys](int i) { return GeoPoint3{keys[i].x, keys[i].y, keys[i].z}; };
    GeoPoint3 k0 = at(0), k1 = at(1), kn = at(kKeys - 1), km = at(kKeys - 2);
    q.push_back({2 * k0.x - k1.x, 2 * k0.y - k1.y, 2 * k0.z - k1.z});
    for (int i = 0; i < kKeys; ++i) q.push_back(at(i));
    q.push_back({2 * kn.x - km.x, 2 * kn.y - km.y, 2 * kn.z - km.z});
    int raised = (kAsked + kKeys - 1) / kKeys * kKeys, steps = raised / (kKeys - 1);
    std::vector<GeoPoint3> points;
    points.reserve(static_cast<size_t>((kKeys - 1) * steps + 1));
    for (int s = 0; s + 3 < kKeys + 2; ++s)
      for (int j = s == 0 ? 0 : 1; j <= steps; ++j) {
        double t = double(j) / steps;
        auto axis = [t](double a, double b, double c, double d) {
          return (((-a + 3 * b - 3 * c + d) * t + (3 * a - 6 * b + 3 * c)) * t + (-3 * a + 3 * c)) * t / 6 +
                 (a + 4 * b + c) / 6;
        };
        const GeoPoint3* p = &q[s];
        points.push_back({axis(p[0].x, p[1].x, p[2].x, p[3].x), axis(p[0].y, p[1].y, p[2].y, p[3].y),
                          axis(p[0].z, p[1].z, p[2].z, p[3].z)});
      }
    benchmark::DoNotOptimize(points.data());
  }
}
BENCHMARK(BM_SamplePathFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
