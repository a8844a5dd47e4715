// Regenerating a story of walls joined in a grid of rooms (every inner node
// a cross, every edge node a T, the corners L's): the whole rebuild in its
// order, beside the floor of what the regeneration does for each wall on
// its own (points, outline, fill, box) with no joins. The joins reach their walls through the nodes, so ten times the
// walls should cost about ten times the time. The same for a story of
// beams framing into a column on every node, beside each beam's own outline
// (cut at its columns) and labels; and for an architectural story of all
// three, plastered walls under the beams and plastered columns.
//
// Each story is regenerated once before the clock starts: the timed
// regenerations build over what the first one built, as every regeneration
// of a story after its first does. The one after it is counted: the heap
// blocks it takes (none, when the pieces are reused) and the pool blocks and
// heap bytes it leaves in use beyond those before.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/drawing/beam_grid.h"
#include "bench/drawing/heap_counter.h"
#include "bench/drawing/wall_grid.h"
#include "core/block_pool.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/beam_entity.h"

namespace {

// Regenerates once, counts a second regeneration, then times the rest.
template <typename Regenerate>
void Measure(benchmark::State& state, const TevDrawing& drawing, Regenerate regenerate) {
  regenerate();
  TevHeapCount heap = TevHeapCounted();
  long long inUse = TevHeapInUse();
  TevPoolStats pool = TevPoolStatistics();
  regenerate();
  state.counters["again_heap_blocks_taken"] = double(TevHeapCounted().taken - heap.taken);
  state.counters["again_heap_bytes_grown"] = double(TevHeapInUse() - inUse);
  state.counters["again_pool_blocks_grown"] = double(TevPoolStatistics().liveBlocks - pool.liveBlocks);
  for (auto _ : state) regenerate();
  state.SetItemsProcessed(state.iterations() * ListCount(drawing.Entities()));
}

void BM_RegenerateJoinedWalls(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  Measure(state, *drawing, [&] { TevRegenerateStory(*drawing); });
}

// Everything a regeneration does for each wall on its own, in one walk:
// its points from its nodes, its outline, its fill, its box for the
// pickers. What the regeneration does beyond this is the joins.
void BM_RegenerateWallsFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  Measure(state, *drawing, [&] {
    for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
      auto* wall = static_cast<TEV_WALL_ENTITY*>(n->item);
      wall->UpdateFromNodes();
      wall->RebuildOutline();
      wall->UpdateFromRelated();
      wall->Regenerate();
      wall->ComputeExtents();
      drawing->NoteMeasured(*wall);
    }
  });
}

void BM_RegenerateBeamsAndColumns(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchBeamGrid(state.range(0));
  Measure(state, *drawing, [&] { TevRegenerateStory(*drawing); });
}

void BM_RegenerateWallsBeamsAndColumns(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchFramedGrid(state.range(0));
  Measure(state, *drawing, [&] { TevRegenerateStory(*drawing); });
}

void BM_RegenerateBeamsFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchBeamGrid(state.range(0));
  Measure(state, *drawing, [&] {
    for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
      auto* beam = dynamic_cast<TEV_BEAM_ENTITY*>(static_cast<TEV_ENTITY*>(n->item));
      if (!beam) continue;
      beam->RebuildOutline();
      beam->Regenerate();
    }
  });
}

// An edit in a large story: one inner node moved to and fro, the walls
// around it regenerated. The time should not grow with the story.
void BM_RegenerateAroundOneNode(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(state.range(0));
  TevRegenerateStory(*drawing);
  TevListNode* middle = drawing->Entities()->head;
  for (int k = ListCount(drawing->Entities()) / 2; k > 0; --k) middle = middle->next;
  TEV_NODE* node = static_cast<TEV_ENTITY*>(middle->item)->GetNode(1);
  double x = node->x, y = node->y;
  bool out = false;
  auto edit = [&] {
    out = !out;
    node->SetPosition(out ? x + 0.1 : x, out ? y + 0.05 : y);
    TevRegenerateAroundNodes(*drawing, {node});
  };
  edit();
  TevHeapCount heap = TevHeapCounted();
  edit();
  state.counters["again_heap_blocks_taken"] = double(TevHeapCounted().taken - heap.taken);
  for (auto _ : state) edit();
}

}  // namespace

BENCHMARK(BM_RegenerateAroundOneNode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegenerateWallsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateJoinedWalls)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateBeamsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateBeamsAndColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateWallsBeamsAndColumns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
