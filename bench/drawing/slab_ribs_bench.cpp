// The rib lines of a waffle slab and their cuts at the ribs of the other
// direction (and of the outline at both), on square slabs of 50 m and of
// 158 m (ten times the area) at the default spacings. Each line is cut
// only by the strips it reaches: ten times the area should take within
// twelve times the time.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/drawing/slab_grid.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/regeneration.h"

namespace {

void BM_WaffleSlabRibs(benchmark::State& state) {
  TevDrawing drawing;
  TEV_SLAB_ENTITY* slab = TevBenchWaffleRoom(drawing, static_cast<double>(state.range(0)));
  TevRegenerateStory(drawing);
  for (auto _ : state) slab->UpdateFromRelated();
  state.counters["rib_pieces"] = double(slab->ribLines[0].size() + slab->ribLines[1].size());
}

}  // namespace

BENCHMARK(BM_WaffleSlabRibs)->Arg(50)->Arg(158)->Unit(benchmark::kMillisecond);
