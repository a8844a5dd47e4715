// The convex hull of 100,000 points on a circle, every one a hull vertex,
// beside its floor in the same run: sorting the same points by x and y.
// Both copy the shuffled points first, as each works in place.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/geo_polygon.h"
#include "core/geo_tolerance.h"

namespace {

std::vector<GeoPoint2> CirclePoints(int count) {
  std::vector<GeoPoint2> points;
  points.reserve(count);
  for (int i = 0; i < count; ++i) {
    double a = i * GEO_TWO_PI / count;
    points.push_back({250.0 * std::cos(a) + 40.0, 250.0 * std::sin(a) - 15.0});
  }
  std::shuffle(points.begin(), points.end(), std::mt19937(7));
  return points;
}

void BM_GeoConvexHullCircle(benchmark::State& state) {
  const std::vector<GeoPoint2> circle = CirclePoints(int(state.range(0)));
  int hull = 0;
  for (auto _ : state) {
    std::vector<GeoPoint2> points = circle;
    benchmark::DoNotOptimize(GeoConvexHull(points.data(), int(points.size()), &hull));
  }
  state.counters["hull"] = hull;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GeoConvexHullCircle)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SortCirclePoints(benchmark::State& state) {
  const std::vector<GeoPoint2> circle = CirclePoints(int(state.range(0)));
  for (auto _ : state) {
    std::vector<GeoPoint2> points = circle;
    std::sort(points.begin(), points.end(), [](const GeoPoint2& a, const GeoPoint2& b) {
      return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    benchmark::DoNotOptimize(points.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortCirclePoints)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
