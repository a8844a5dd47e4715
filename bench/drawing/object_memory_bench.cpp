// The memory a node and a line take in a drawing, everything they bring
// included: the object, its own heap blocks, its place in the drawing's
// list and its entries in the drawing's indexes, each block with the
// allocator's header. Reported as counters per object; the time is of no
// interest.
#include <benchmark/benchmark.h>

#include <memory>

#include "annotation/line_entity.h"
#include "bench/drawing/heap_counter.h"
#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/node.h"
#include "model/regeneration.h"

namespace {

constexpr int kObjects = 100000;

void Report(benchmark::State& state, const char* what, const TevHeapCount& before,
            const TevHeapCount& after, long long inUseBefore, long long inUseAfter) {
  state.counters[std::string(what) + "_bytes"] = double(after.bytes - before.bytes) / kObjects;
  state.counters[std::string(what) + "_blocks"] = double(after.blocks - before.blocks) / kObjects;
  state.counters[std::string(what) + "_heap_bytes"] = double(inUseAfter - inUseBefore) / kObjects;
}

// A free node: what FindOrAddNode adds for a new position.
void BM_NodeMemory(benchmark::State& state) {
  for (auto _ : state) {
    TevDrawing drawing;
    drawing.FindOrAddNode(-1, -1);  // the indexes exist before counting
    TevHeapCount before = TevHeapCounted();
    long long inUse = TevHeapInUse();
    for (int i = 0; i < kObjects; ++i) drawing.FindOrAddNode(0.5 * (i % 300), 0.5 * (i / 300));
    Report(state, "node", before, TevHeapCounted(), inUse, TevHeapInUse());
  }
}
BENCHMARK(BM_NodeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A line between nodes that exist already. The handles the nodes keep of
// it are taken with calloc: heap_bytes counts them, bytes does not.
void BM_LineMemory(benchmark::State& state) {
  for (auto _ : state) {
    TevDrawing drawing;
    for (int i = 0; i <= kObjects; ++i) drawing.FindOrAddNode(i, 0);
    auto* first = new TEV_LINE_ENTITY(&drawing);
    drawing.AddEntity(first);
    TevHeapCount before = TevHeapCounted();
    long long inUse = TevHeapInUse();
    for (int i = 0; i < kObjects; ++i) {
      auto* line = new TEV_LINE_ENTITY(&drawing);
      line->SetPointXY(0, i, 0);
      line->SetPointXY(1, i + 1, 0);
      line->AssignHandle();
      drawing.AddEntity(line);
      line->OnAdded();
    }
    Report(state, "line", before, TevHeapCounted(), inUse, TevHeapInUse());
  }
}
BENCHMARK(BM_LineMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A wall of the wall benchmarks' grid of rooms, joined at its nodes by a
// regeneration of the story: the object, its points and node numbers, its
// outline and plaster pieces, its fill, its handles in its nodes' lists and
// its place in the drawing's list and indexes. The nodes are there before
// counting. The pool's slabs are counted as the heap blocks they are, so
// pooled pieces count by their share of a slab.
void BM_WallMemory(benchmark::State& state) {
  for (auto _ : state) {
    TevDrawing drawing;
    TevBenchAddWallGridNodes(drawing, kObjects);
    TevHeapCount before = TevHeapCounted();
    long long inUse = TevHeapInUse();
    TevBenchAddWallGrid(drawing, kObjects);
    TevRegenerateStory(drawing);
    double walls = ListCount(drawing.Entities());
    state.counters["wall_bytes"] = double(TevHeapCounted().bytes - before.bytes) / walls;
    state.counters["wall_blocks"] = double(TevHeapCounted().blocks - before.blocks) / walls;
    state.counters["wall_heap_bytes"] = double(TevHeapInUse() - inUse) / walls;
    state.counters["wall_object_bytes"] = double(sizeof(TEV_WALL_ENTITY));
  }
}
BENCHMARK(BM_WallMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
