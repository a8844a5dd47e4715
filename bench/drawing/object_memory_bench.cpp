// The memory a node, a line, a wall, a beam and a stair take in a drawing,
// everything they bring included: the object, its own heap blocks, its
// place in the drawing's list and its entries in the drawing's indexes,
// each heap block with the allocator's header, and the block pool's slabs
// they hold, whole. Each kind is measured from a fresh pool: the spare
// memory earlier cases left is handed back first, so no object is carved
// from memory counted before. Reported as counters per object; the time is
// of no interest.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "annotation/line_entity.h"
#include "bench/drawing/heap_counter.h"
#include "bench/drawing/stair_grid.h"
#include "bench/drawing/wall_grid.h"
#include "core/block_pool.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "stairs_roofs/stair_entity.h"
#include "structure/beam_entity.h"

namespace {

constexpr int kObjects = 100000;

constexpr long long kSlabBytes = 64 << 10;

// What the program holds: heap blocks taken through operator new, the same
// with those taken by malloc and calloc (heapBytes), and the pool's slabs.
struct Held {
  long long bytes = 0, blocks = 0, heapBytes = 0;
};

Held HeldNow() {
  TevHeapCount heap = TevHeapCounted();
  long long slabs = TevPoolStatistics().slabs;
  return {heap.bytes + slabs * kSlabBytes, heap.blocks + slabs, TevHeapInUse() + slabs * kSlabBytes};
}

void Report(benchmark::State& state, const std::string& what, const Held& before, double objects) {
  Held after = HeldNow();
  state.counters[what + "_bytes"] = double(after.bytes - before.bytes) / objects;
  state.counters[what + "_blocks"] = double(after.blocks - before.blocks) / objects;
  state.counters[what + "_heap_bytes"] = double(after.heapBytes - before.heapBytes) / objects;
}

// A free node: what FindOrAddNode adds for a new position.
void BM_NodeMemory(benchmark::State& state) {
  for (auto _ : state) {
    TevPoolReleaseSpare();
    TevDrawing drawing;
    drawing.FindOrAddNode(-1, -1);  // the indexes exist before counting
    Held before = HeldNow();
    for (int i = 0; i < kObjects; ++i) drawing.FindOrAddNode(0.5 * (i % 300), 0.5 * (i / 300));
    Report(state, "node", before, kObjects);
    state.counters["node_object_bytes"] = double(sizeof(TEV_NODE));
  }
}
BENCHMARK(BM_NodeMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Objects made by make(i) between nodes that exist already, one of them
// made before counting so that the drawing's indexes exist.
template <class Object, class Make>
void MeasureOnNodes(benchmark::State& state, const char* what, Make make) {
  for (auto _ : state) {
    TevPoolReleaseSpare();
    TevDrawing drawing;
    for (int i = 0; i <= kObjects + 1; ++i) drawing.FindOrAddNode(i, 0);
    make(drawing, kObjects);
    Held before = HeldNow();
    for (int i = 0; i < kObjects; ++i) make(drawing, i);
    Report(state, what, before, kObjects);
    state.counters[std::string(what) + "_object_bytes"] = double(sizeof(Object));
  }
}

// A line as drawing one adds it.
void BM_LineMemory(benchmark::State& state) {
  MeasureOnNodes<TEV_LINE_ENTITY>(state, "line", [](TevDrawing& drawing, int i) {
    auto* line = new TEV_LINE_ENTITY(&drawing);
    line->SetPointXY(0, i, 0);
    line->SetPointXY(1, i + 1, 0);
    line->AssignHandle();
    drawing.AddEntity(line);
    line->OnAdded();
  });
}
BENCHMARK(BM_LineMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A plastered wall and a beam as the regeneration benchmarks' grids make
// them: on their nodes, before any regeneration.
template <class Member>
void AddOnNodes(TevDrawing& drawing, Member* member, int i) {
  member->SetPointXY(0, i, 0);
  member->SetPointXY(1, i + 1, 0);
  member->NormalizeDirection();
  member->AssignHandle();
  drawing.AddEntity(member);
  for (int end = 0; end < 2; ++end) {
    member->AttachPointToNode(end);
    member->GetNode(end)->Attach(member);
  }
}

void BM_WallMemory(benchmark::State& state) {
  MeasureOnNodes<TEV_WALL_ENTITY>(state, "wall", [](TevDrawing& drawing, int i) {
    auto* wall = new TEV_WALL_ENTITY(&drawing, TEV_TYPE_WALL);
    wall->thickness = 0.2;
    wall->delta = 0.1;
    wall->plasterThick = 0.02;
    wall->SetOptionFlags(TEV_OPT_PLASTER, true);
    wall->hatchPattern = 25047;
    AddOnNodes(drawing, wall, i);
  });
}
BENCHMARK(BM_WallMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BeamMemory(benchmark::State& state) {
  MeasureOnNodes<TEV_BEAM_ENTITY>(state, "beam", [](TevDrawing& drawing, int i) {
    auto* beam = new TEV_BEAM_ENTITY(&drawing, TEV_TYPE_BEAM, TEV_BEAM_SUBTYPE_BEAM);
    beam->thickness = 0.25;
    beam->delta = 0.125;
    beam->height = 0.5;
    AddOnNodes(drawing, beam, i);
  });
}
BENCHMARK(BM_BeamMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A wall of the wall benchmarks' grid of rooms, joined at its nodes by a
// regeneration of the story: the object, its points and node numbers, its
// outline and plaster pieces, its fill, its handles in its nodes' lists and
// its place in the drawing's list and indexes. The nodes are there before
// counting.
void BM_RegeneratedWallMemory(benchmark::State& state) {
  for (auto _ : state) {
    TevPoolReleaseSpare();
    TevDrawing drawing;
    TevBenchAddWallGridNodes(drawing, kObjects);
    Held before = HeldNow();
    TevBenchAddWallGrid(drawing, kObjects);
    TevRegenerateStory(drawing);
    Report(state, "wall", before, ListCount(drawing.Entities()));
    state.counters["wall_object_bytes"] = double(sizeof(TEV_WALL_ENTITY));
  }
}
BENCHMARK(BM_RegeneratedWallMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// A straight stair of 20 steps of the stair benchmarks' story, placed and
// laid out by a regeneration: the object with its step lines and whatever
// else its layout keeps, its four edges, its nodes, and their places in
// the drawing's lists and indexes. The drawing's own tables are counted
// too, shared out among the stairs.
void BM_RegeneratedStairMemory(benchmark::State& state) {
  constexpr int kStairs = 2000;
  for (auto _ : state) {
    TevPoolReleaseSpare();
    TevBenchStairGrid(1);  // the program's resources read before counting
    Held before = HeldNow();
    std::unique_ptr<TevDrawing> drawing = TevBenchStairGrid(kStairs);
    Report(state, "stair", before, kStairs);
    state.counters["stair_object_bytes"] = double(sizeof(TEV_STAIR_ENTITY));
  }
}
BENCHMARK(BM_RegeneratedStairMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
