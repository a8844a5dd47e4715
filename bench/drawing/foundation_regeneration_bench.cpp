// Regenerating a story of continuous foundations joined in a grid (every
// inner node a cross, the edges T's, the corners L's): the stems and the
// projections mitred at every node, step lines at every mitre of the
// sloped upper tops. Beside it in the same run, the same grid as walls
// (the case of wall_regeneration_bench.cpp): the foundations should stay
// within twice the walls' time, and ten times the foundations within
// twelve times the time, the joins reaching them through the nodes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/drawing/foundation_grid.h"
#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/regeneration.h"

namespace {

void RegenerateTimed(benchmark::State& state, TevDrawing& drawing) {
  TevRegenerateStory(drawing);  // the timed ones build over what this built
  for (auto _ : state) TevRegenerateStory(drawing);
  state.SetItemsProcessed(state.iterations() * ListCount(drawing.Entities()));
}

void BM_RegenerateJoinedFoundations(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchFoundationGrid(state.range(0));
  RegenerateTimed(state, *drawing);
}

void BM_RegenerateJoinedWallsBesideFoundations(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  RegenerateTimed(state, *drawing);
}

}  // namespace

BENCHMARK(BM_RegenerateJoinedWallsBesideFoundations)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateJoinedFoundations)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
