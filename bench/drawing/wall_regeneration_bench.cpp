// Regenerating a story of walls joined in a grid of rooms (every inner node
// a cross, every edge node a T, the corners L's): the whole rebuild in its
// order, beside the floor of each wall's own outline and fill rebuilt with
// no joins. The joins reach their walls through the nodes, so ten times the
// walls should cost about ten times the time. The same for a story of
// beams framing into a column on every node, beside each beam's own outline
// (cut at its columns) and labels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/drawing/beam_grid.h"
#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/regeneration.h"
#include "structure/beam_entity.h"

namespace {

void BM_RegenerateJoinedWalls(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  for (auto _ : state) TevRegenerateStory(*drawing);
  state.SetItemsProcessed(state.iterations() * ListCount(drawing->Entities()));
}

void BM_RegenerateWallsFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  for (auto _ : state)
    for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
      auto* wall = static_cast<TEV_WALL_ENTITY*>(n->item);
      wall->RebuildOutline();
      wall->BuildOutline();
    }
  state.SetItemsProcessed(state.iterations() * ListCount(drawing->Entities()));
}

void BM_RegenerateBeamsAndColumns(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchBeamGrid(state.range(0));
  for (auto _ : state) TevRegenerateStory(*drawing);
  state.SetItemsProcessed(state.iterations() * ListCount(drawing->Entities()));
}

void BM_RegenerateBeamsFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchBeamGrid(state.range(0));
  for (auto _ : state)
    for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
      auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(static_cast<TEV_ENTITY*>(n->item));
      if (!beam) continue;
      beam->RebuildOutline();
      beam->Regenerate();
    }
  state.SetItemsProcessed(state.iterations() * ListCount(drawing->Entities()));
}

}  // namespace

BENCHMARK(BM_RegenerateWallsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateJoinedWalls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateBeamsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateBeamsAndColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
