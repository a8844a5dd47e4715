// Costs of the polygon tests on a large outline: a wavy ring of 10,000
// vertices, tested against a grid of points and cut against a fan of
// segments through it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/geo_polygon.h"
#include "core/point_in_polygon.h"
#include "core/polygon_cut.h"

namespace {

constexpr int kVertices = 10000;

// A closed wavy ring round the origin: radius 100 with 50 waves of 20.
std::vector<GeoPoint2> WavyRing() {
  std::vector<GeoPoint2> ring;
  ring.reserve(kVertices);
  for (int i = 0; i < kVertices; ++i) {
    double a = i * GEO_TWO_PI / kVertices;
    double r = 100.0 + 20.0 * std::sin(50.0 * a);
    ring.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return ring;
}

std::vector<GeoPoint2> GridPoints() {
  std::vector<GeoPoint2> points;
  for (int i = 0; i < 16; ++i) {
    for (int j = 0; j < 16; ++j) points.push_back({-130.0 + 17.3 * i, -130.0 + 17.1 * j});
  }
  return points;
}

void BM_GeoPointInPolygon(benchmark::State& state) {
  const std::vector<GeoPoint2> ring = WavyRing();
  const std::vector<GeoPoint2> points = GridPoints();
  int start = 0;  // found once, reused for every point
  for (auto _ : state) {
    int inside = 0;
    for (const GeoPoint2& p : points) inside += GeoPointInPolygon(p, ring.data(), kVertices, &start);
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_GeoPointInPolygon);

void BM_TevPointInPolygon(benchmark::State& state) {
  const std::vector<GeoPoint2> ring = WavyRing();
  const std::vector<GeoPoint2> points = GridPoints();
  for (auto _ : state) {
    int inside = 0;
    for (const GeoPoint2& p : points) inside += TevPointInPolygon(p, ring.data(), kVertices);
    benchmark::DoNotOptimize(inside);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_TevPointInPolygon);

// Segments through the ring in every direction: each crosses the boundary,
// so every cut classifies both ends and intersects every edge.
void BM_TevCutSegmentByPolygon(benchmark::State& state) {
  const std::vector<GeoPoint2> ring = WavyRing();
  std::vector<TevSegmentRecord> segments;
  for (int i = 0; i < 64; ++i) {
    double a = i * GEO_TWO_PI / 64 + 0.013;
    segments.push_back({-200 * std::cos(a), -200 * std::sin(a) + 3, 200 * std::cos(a),
                        200 * std::sin(a) + 3, 1, 1});
  }
  for (auto _ : state) {
    for (const TevSegmentRecord& s : segments) {
      TevSegmentRecord piece = s;
      TevSegmentRecord* second = nullptr;
      benchmark::DoNotOptimize(TevCutSegmentByPolygon(ring.data(), kVertices, &piece, &second));
      TevFreeSegmentRecord(second);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(segments.size()));
}
BENCHMARK(BM_TevCutSegmentByPolygon);

void BM_GeoConvexHull(benchmark::State& state) {
  const std::vector<GeoPoint2> ring = WavyRing();
  for (auto _ : state) {
    std::vector<GeoPoint2> points = ring;
    int count = 0;
    benchmark::DoNotOptimize(GeoConvexHull(points.data(), kVertices, &count));
  }
  state.SetItemsProcessed(state.iterations() * kVertices);
}
BENCHMARK(BM_GeoConvexHull);

}  // namespace
