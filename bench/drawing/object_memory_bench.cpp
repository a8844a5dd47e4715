// The memory a node, a line, a wall and a beam take in a drawing,
// everything they bring included: the object, its own heap blocks, its
// place in the drawing's list and its entries in the drawing's indexes,
// each block with the allocator's header. Reported as counters per object; the time is of no
// interest.
#include <benchmark/benchmark.h>

#include <memory>

#include "annotation/line_entity.h"
#include "bench/drawing/heap_counter.h"
#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "structure/beam_entity.h"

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

// Objects made by make(i) between nodes that exist already, one of them
// made before counting so that the drawing's indexes exist. The handles
// the nodes keep of them are taken with calloc: heap_bytes counts them,
// bytes does not.
template <class Make>
void MeasureOnNodes(benchmark::State& state, const char* what, Make make) {
  for (auto _ : state) {
    TevDrawing drawing;
    for (int i = 0; i <= kObjects + 1; ++i) drawing.FindOrAddNode(i, 0);
    make(drawing, kObjects);
    TevHeapCount before = TevHeapCounted();
    long long inUse = TevHeapInUse();
    for (int i = 0; i < kObjects; ++i) make(drawing, i);
    Report(state, what, before, TevHeapCounted(), inUse, TevHeapInUse());
  }
}

// A line as drawing one adds it.
void BM_LineMemory(benchmark::State& state) {
  MeasureOnNodes(state, "line", [](TevDrawing& drawing, int i) {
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
  MeasureOnNodes(state, "wall", [](TevDrawing& drawing, int i) {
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
  MeasureOnNodes(state, "beam", [](TevDrawing& drawing, int i) {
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
// counting. The pool's slabs are counted as the heap blocks they are, so
// pooled pieces count by their share of a slab.
void BM_RegeneratedWallMemory(benchmark::State& state) {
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
BENCHMARK(BM_RegeneratedWallMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
