// Rebuilding the outlines of a story's slabs, one in each room of a grid of
// walls, beside the walls' own outline rebuild of the same story in the
// same run (the floor). A slab finds its faces through its parents and the
// nodes of its chain, never by searching the story: the slabs should stay
// within four times the floor, and ten times the slabs within twelve times
// the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/drawing/slab_grid.h"
#include "core/list.h"
#include "elements/slab_entity.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/regeneration.h"

namespace {

template <class T>
std::vector<T*> BenchEntitiesOf(const TevDrawing& drawing) {
  std::vector<T*> found;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next)
    if (auto* e = dynamic_cast<T*>(static_cast<TEV_ENTITY*>(n->item))) found.push_back(e);
  return found;
}

void BM_SlabOutlines(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchSlabGrid(state.range(0));
  TevRegenerateStory(*drawing);
  std::vector<TEV_SLAB_ENTITY*> slabs = BenchEntitiesOf<TEV_SLAB_ENTITY>(*drawing);
  for (auto _ : state)
    for (TEV_SLAB_ENTITY* slab : slabs) slab->UpdateFromRelated();
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(slabs.size()));
}

void BM_SlabOutlinesWallsFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchSlabGrid(state.range(0));
  TevRegenerateStory(*drawing);
  std::vector<TEV_WALL_ENTITY*> walls = BenchEntitiesOf<TEV_WALL_ENTITY>(*drawing);
  for (auto _ : state)
    for (TEV_WALL_ENTITY* wall : walls) {
      wall->RebuildOutline();
      wall->BuildOutline();
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(walls.size()));
}

}  // namespace

// 100 x 100 rooms, and about ten times as many.
BENCHMARK(BM_SlabOutlinesWallsFloor)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlabOutlines)->Arg(100)->Arg(316)->Unit(benchmark::kMillisecond);
