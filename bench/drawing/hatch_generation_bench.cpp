// Generating hatch lines beside their floors in the same run:
// - a style hatch over a 30 x 20 m region with 10 holes, a 50-line style at
//   a cell of 0.2 m, against clipping the same raw tiling to the outer loop
//   alone (goal: within 3x);
// - a parametric hatch of 100 x 100 m at a spacing of 0.05 m, against
//   making its lines without clipping them (goal: within 2x).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "annotation/hatch_clip.h"
#include "annotation/hatch_lines.h"

namespace {

TevHatchBoundary HatchBenchRegion(bool withHoles) {
  TevHatchBoundary b;
  b.outer = {{0, 0}, {30, 0}, {30, 20}, {0, 20}};
  if (!withHoles) return b;
  for (int i = 0; i < 10; ++i) {
    double x = 1.5 + (i % 5) * 5.8, y = 3 + (i / 5) * 9;
    b.holes.push_back({{{x, y}, {x + 2, y}, {x + 2, y + 3}, {x, y + 3}}});
  }
  return b;
}

// Fifty short segments spread over the unit cell.
std::vector<TevHatchPatternLine> HatchBenchStyle() {
  std::vector<TevHatchPatternLine> lines;
  for (int k = 0; k < 50; ++k) {
    double x = std::fmod(k * 0.618, 1.0), y = std::fmod(k * 0.382 + 0.1, 1.0);
    lines.push_back({x, y, x + 0.15, y + 0.05 * (k % 3)});
  }
  return TevBuildPatternLines(lines, 0, 0.2);
}

void BM_StyleHatchWithHoles(benchmark::State& state) {
  TevHatchBoundary region = HatchBenchRegion(true);
  std::vector<TevHatchPatternLine> built = HatchBenchStyle();
  std::vector<GeoSegment2> out;
  for (auto _ : state) {
    out.clear();
    TevGenerateStyleTiling({0, 0, 30, 20}, 0, 0.2, built, region, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["segments"] = static_cast<double>(out.size());
}
BENCHMARK(BM_StyleHatchWithHoles)->Unit(benchmark::kMillisecond);

// The floor: the same raw tiling, each segment clipped to the outer loop.
void BM_StyleHatchFloorOuterOnly(benchmark::State& state) {
  TevHatchBoundary outer = HatchBenchRegion(false);
  std::vector<TevHatchPatternLine> built = HatchBenchStyle();
  std::vector<GeoSegment2> out;
  double reach = 1.3 * 30, cell = 0.2, cells = 2 + 2 * reach / cell;
  for (auto _ : state) {
    out.clear();
    for (int i = 0; i < cells; ++i)
      for (int j = 0; j < cells; ++j) {
        GeoPoint2 o{-reach + i * cell, -reach + j * cell};
        for (const TevHatchPatternLine& l : built)
          TevClipSegmentToBoundary({{l.x1 + o.x, l.y1 + o.y}, {l.x2 + o.x, l.y2 + o.y}}, outer, out);
      }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_StyleHatchFloorOuterOnly)->Unit(benchmark::kMillisecond);

void BM_ParametricHatch100m(benchmark::State& state) {
  TevHatchBoundary region;
  region.outer = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  std::vector<GeoSegment2> out;
  for (auto _ : state) {
    out.clear();
    TevGenerateLineFamily({0, 0, 100, 100}, 30, 0.05, region, out);
    TevGenerateLineFamily({0, 0, 100, 100}, 120, 0.05, region, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["segments"] = static_cast<double>(out.size());
}
BENCHMARK(BM_ParametricHatch100m)->Unit(benchmark::kMillisecond);

// The floor: the lines of both families made as long segments over the
// reach, not clipped.
void BM_ParametricHatchFloorUnclipped(benchmark::State& state) {
  std::vector<GeoSegment2> out;
  double reach = 130, spacing = 0.05;
  for (auto _ : state) {
    out.clear();
    for (double angle : {30.0, 120.0}) {
      double a = angle * 0.01745329252, dx = std::cos(a), dy = std::sin(a);
      for (double sign : {1.0, -1.0})
        for (double done = 0; done < reach; done += spacing) {
          double ox = -dy * sign * done, oy = dx * sign * done;
          out.push_back({{ox - dx * reach, oy - dy * reach}, {ox + dx * reach, oy + dy * reach}});
        }
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_ParametricHatchFloorUnclipped)->Unit(benchmark::kMillisecond);

}  // namespace
