// Regenerating a story of 500 straight stairs of 20 steps (their edges
// following their nodes, the outlines read again, the steps laid out),
// beside the floor: the step layouts of those stairs alone. The whole
// regeneration should stay within three times the layouts.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/drawing/stair_grid.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "stairs_roofs/stair_entity.h"

namespace {

constexpr int kStairs = 500;

void BM_StairLayoutsAlone(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchStairGrid(kStairs);
  std::vector<TEV_STAIR_ENTITY*> stairs;
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing->Entities())) stairs.push_back(stair);
  for (auto _ : state)
    for (TEV_STAIR_ENTITY* stair : stairs) stair->LayOutSteps();
  state.SetItemsProcessed(state.iterations() * kStairs);
}

void BM_RegenerateStairStory(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchStairGrid(kStairs);
  for (auto _ : state) TevRegenerateStory(*drawing);
  state.SetItemsProcessed(state.iterations() * kStairs);
}

}  // namespace

BENCHMARK(BM_StairLayoutsAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateStairStory)->Unit(benchmark::kMillisecond);
