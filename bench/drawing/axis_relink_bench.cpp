// Confirming an axis relinks every axis of the story to its crossing
// nodes, and a regeneration relinks each axis again as it rebuilds it. The
// relink reads the story's axes only, through the drawing's index of them:
// in a story of 100,000 walls and 400 axes (40,000 crossings) it should stay
// within twice the time of the same axes alone, and four times the axes
// (sixteen times the crossings) within twenty times the time. Beside the
// regeneration of the walls alone (its floor), a regeneration with 400 axes
// adds about the relink.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "model/drawing.h"
#include "model/regeneration.h"
#include "structure/axis_entity.h"

namespace {

// Half the axes horizontal, half vertical, 0.5 m apart, each crossing all
// of the other direction; off the wall grid's nodes.
void AddAxisGrid(TevDrawing& drawing, int64_t axes) {
  TevRegisterAxisEntity();
  const int64_t half = axes / 2;
  const double span = 0.5 * static_cast<double>(half) + 1;
  for (int64_t i = 0; i < axes; ++i) {
    const double at = 0.25 + 0.5 * static_cast<double>(i % half);
    auto* axis = new TEV_AXIS_ENTITY(&drawing);
    axis->extendToBorder = 0;
    if (i < half) axis->SetPointXY(0, -0.5, at), axis->SetPointXY(1, span, at);
    else axis->SetPointXY(0, at, -0.5), axis->SetPointXY(1, at, span);
    axis->AssignHandle();
    drawing.AddEntity(axis);
  }
}

void RelinkTimed(benchmark::State& state, TevDrawing& drawing) {
  TevRelinkAxes(drawing);  // the nodes are made once; the timed ones find them
  for (auto _ : state) TevRelinkAxes(drawing);
  state.counters["nodes"] = static_cast<double>(ListCount(drawing.Nodes()));
}

void BM_RelinkAxesAmongWalls(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(100000);
  AddAxisGrid(*drawing, state.range(0));
  RelinkTimed(state, *drawing);
}

void BM_RelinkAxesAlone(benchmark::State& state) {
  TevDrawing drawing;
  AddAxisGrid(drawing, state.range(0));
  RelinkTimed(state, drawing);
}

// A regeneration of the walls with the axes, and of the walls alone.
void RegenerateTimed(benchmark::State& state, int64_t axes) {
  std::unique_ptr<TevDrawing> drawing = TevBenchWallGrid(100000);
  if (axes) AddAxisGrid(*drawing, axes);
  TevRegenerateStory(*drawing);  // the timed ones build over what this built
  for (auto _ : state) TevRegenerateStory(*drawing);
}

void BM_RegenerateWallsWithAxes(benchmark::State& state) { RegenerateTimed(state, state.range(0)); }

void BM_RegenerateWallsAloneFloor(benchmark::State& state) { RegenerateTimed(state, 0); }

}  // namespace

BENCHMARK(BM_RelinkAxesAlone)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelinkAxesAmongWalls)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateWallsWithAxes)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RegenerateWallsAloneFloor)->Unit(benchmark::kMillisecond);
