// Finding or adding nodes by position, beside the floor of a hash map over
// the same keys: a drawing of n nodes should cost about what the map costs,
// and ten times the nodes about ten times the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/geometry2d.h"
#include "model/drawing.h"
#include "model/node.h"

namespace {

// Points of a plan: a grid of 0.3 m bays, each point asked for twice (the
// second time it is found), the way members share their end nodes.
std::vector<GeoPoint2> PlanPoints(int64_t nodes) {
  std::vector<GeoPoint2> points;
  int64_t side = 1;
  while (side * side < nodes) ++side;
  for (int64_t i = 0; i < nodes; ++i) points.push_back({0.3 * (i % side), 0.3 * (i / side)});
  for (int64_t i = 0; i < nodes; ++i) points.push_back(points[i]);
  return points;
}

void BM_DrawingFindOrAddNode(benchmark::State& state) {
  std::vector<GeoPoint2> points = PlanPoints(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto* drawing = new TevDrawing;
    state.ResumeTiming();
    for (const GeoPoint2& p : points) benchmark::DoNotOptimize(drawing->FindOrAddNode(p.x, p.y));
    state.PauseTiming();
    delete drawing;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
// Warmed up first: the first run at a million nodes mostly pays the system
// for fresh pages, which later runs (and a long working session) do not.
BENCHMARK(BM_DrawingFindOrAddNode)
    ->Arg(10000)->Arg(100000)->Arg(1000000)
    ->MinWarmUpTime(2)->MinTime(2)->Unit(benchmark::kMillisecond);

struct PointHash {
  size_t operator()(const GeoPoint2& p) const {
    uint64_t x, y;
    std::memcpy(&x, &p.x, sizeof x);
    std::memcpy(&y, &p.y, sizeof y);
    return std::hash<uint64_t>()(x * 0x9E3779B97F4A7C15ull ^ y);
  }
};
struct PointEqual {
  bool operator()(const GeoPoint2& a, const GeoPoint2& b) const { return a.x == b.x && a.y == b.y; }
};

// The floor: the same points found or added, by their exact coordinates, in
// a hash map from point to node; a new point makes the same node object the
// drawing makes, so the difference is what the drawing's lists and indexes
// cost.
void BM_HashMapFindOrAdd(benchmark::State& state) {
  std::vector<GeoPoint2> points = PlanPoints(state.range(0));
  using Map = std::unordered_map<GeoPoint2, TEV_NODE*, PointHash, PointEqual>;
  for (auto _ : state) {
    state.PauseTiming();
    auto* map = new Map;
    state.ResumeTiming();
    for (const GeoPoint2& p : points) {
      auto [it, added] = map->try_emplace(p, nullptr);
      if (added) it->second = new TEV_NODE(nullptr, p.x, p.y);
      benchmark::DoNotOptimize(it->second);
    }
    state.PauseTiming();
    for (auto& [point, node] : *map) delete node;
    delete map;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_HashMapFindOrAdd)
    ->Arg(10000)->Arg(100000)->Arg(1000000)
    ->MinWarmUpTime(2)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
