// The foundation stage of one story of 20 x 20 bays of 4 m: continuous
// foundations along every grid line (840), a column on every node carrying
// its foot forces, the whole grid on elastic soil solved, its end forces
// and settlements stored and every foundation beam designed. Beside it,
// the floor: the same grid's band solve alone (assembled before the clock,
// copied back in untimed). The goal: the stage within 2x of its floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "analysis/foundation_analyzer.h"
#include "bench/drawing/foundation_grid.h"
#include "design/materials.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "model/project.h"
#include "model/regeneration.h"
#include "model/structural_settings.h"
#include "stages/analysis_driver.h"
#include "stages/foundation_stage.h"
#include "structure/column_entity.h"
#include "structure/structure_kinds.h"

namespace {

constexpr int kFoundations = 840;  // 21 lines of 20 bays each way

std::unique_ptr<TevDrawing> FoundationStory() {
  TevRegisterStructureKinds();
  TevBuildStructSettings(TevSS());
  std::unique_ptr<TevDrawing> drawing = TevBenchFoundationGrid(kFoundations);
  for (int i = 0; i <= 20; ++i)
    for (int j = 0; j <= 20; ++j) {
      auto* column = new TEV_COLUMN_ENTITY(drawing.get());
      column->AssignHandle();
      column->origin = {4.0 * i, 4.0 * j};
      column->xLength = column->yLength = 0.4;
      column->deltaX = column->deltaY = 0.2;
      column->BuildOutline();
      column->AddToDrawing(drawing.get());
      column->AttachToNodes();
      column->SetResult(1, 4, 60);
      column->SetResult(1, 5, 20);
      column->SetResult(3, 0, 5);
    }
  TevRegenerateStory(*drawing);
  return drawing;
}

TevFoundationGridHooks Hooks() {
  TevFoundationGridHooks hooks;
  hooks.concreteFck = TevFoundationConcreteFck(TevSS());
  return hooks;
}

void BM_FoundationStage(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = FoundationStory();
  TevProject project("Temel");
  for (auto _ : state) {
    TevFoundationGridHooks hooks = Hooks();
    hooks.design = [&project](TEV_FOUNDATION_ANALYZER& grid) { TevDesignFoundationGrid(grid, project, "1", nullptr); };
    TEV_FOUNDATION_ANALYZER grid(TevSS(), drawing.get(), std::move(hooks));
    grid.Run();
    state.counters["equations"] = 3.0 * grid.nodeCount;
    state.counters["half band"] = grid.halfBand;
  }
  state.counters["foundations"] = kFoundations;
}
BENCHMARK(BM_FoundationStage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_GridBandSolve(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = FoundationStory();
  TEV_FOUNDATION_ANALYZER grid(TevSS(), drawing.get(), Hooks());
  grid.BuildModel();
  grid.IndexModel();
  if (!grid.Assemble()) {
    state.SkipWithError("no room for the band");
    return;
  }
  const size_t stiffnessDoubles = static_cast<size_t>(grid.stiffness->rows) * grid.stiffness->columns;
  const size_t loadDoubles = static_cast<size_t>(grid.loads->rows) * grid.loads->columns;
  std::unique_ptr<double[]> stiffness(new double[stiffnessDoubles]), loads(new double[loadDoubles]);
  std::memcpy(stiffness.get(), grid.stiffness->data, stiffnessDoubles * sizeof(double));
  std::memcpy(loads.get(), grid.loads->data, loadDoubles * sizeof(double));
  for (auto _ : state) {
    state.PauseTiming();
    std::memcpy(grid.stiffness->data, stiffness.get(), stiffnessDoubles * sizeof(double));
    std::memcpy(grid.loads->data, loads.get(), loadDoubles * sizeof(double));
    state.ResumeTiming();
    grid.Solve();
    benchmark::DoNotOptimize(grid.loads->data[0]);
  }
  state.counters["equations"] = 3.0 * grid.nodeCount;
  state.counters["half band"] = grid.halfBand;
}
BENCHMARK(BM_GridBandSolve)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
