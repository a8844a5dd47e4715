// The single footings of a story: 500 footings of 2.0 to 2.9 m under
// loaded columns, each analysed as a plate on the soil (16 x 10 mesh, 561
// equations, half band 57, 14 load cases), its settlements stored, then
// designed, given bars and checked. Beside it, the floor: the 500
// footings' own assembled band systems solved alone. The goals: the footings on one core within
// 1.3x of the floor, and on all cores within 0.4x of one core, with the
// very same results (checked before the clock).
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/load_combinations.h"
#include "analysis/matrix.h"
#include "analysis/singular_foundation_analyzer.h"
#include "core/parallel_for.h"
#include "design/footing_design.h"
#include "design/materials.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "structure/singular_foundation_entity.h"
#include "structure/structure_kinds.h"

namespace {

constexpr int kFootings = 500;

struct FootingStory {
  std::unique_ptr<TevDrawing> drawing;
  std::vector<TEV_SINGULAR_FOUNDATION_ENTITY*> footings;
};

FootingStory Footings() {
  TevRegisterStructureKinds();
  TevBuildStructSettings(TevSS());
  FootingStory story{std::make_unique<TevDrawing>(), {}};
  for (int k = 0; k < kFootings; ++k) {
    auto* column = new TEV_COLUMN_ENTITY(story.drawing.get());
    column->AssignHandle();
    column->origin = {5.0 * (k % 25), 5.0 * (k / 25)};
    column->xLength = column->yLength = 0.5;
    column->deltaX = column->deltaY = 0.25;
    column->BuildOutline();
    column->AddToDrawing(story.drawing.get());
    column->AttachToNodes();
    column->SetResult(1, 4, 60 + k % 7);
    column->SetResult(1, 5, 20);
    column->SetResult(3, 0, 5 + k % 3);
    column->SetResult(5, 1, 4);
    auto* footing = new TEV_SINGULAR_FOUNDATION_ENTITY(story.drawing.get());
    footing->width = 2.0 + 0.1 * (k % 10);
    footing->height = 2.0 + 0.1 * (k % 9);
    footing->heightAtSide = footing->heightAtColumn = 0.6;
    footing->PlaceUnder(column);
    footing->AssignHandle();
    story.drawing->AddEntity(footing);
    footing->OnAdded();
    footing->Regenerate();
    story.footings.push_back(footing);
  }
  return story;
}

TevLateralPresence Quake() {
  TevLateralPresence presence;
  presence.earthquake = true;
  return presence;
}

void BM_FootingStage(benchmark::State& state) {
  FootingStory story = Footings();
  for (auto _ : state) TevAnalyzeSingleFootings(TevSS(), story.footings, Quake(), 1);
  state.counters["footings"] = kFootings;
}
BENCHMARK(BM_FootingStage)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_FootingStageAllCores(benchmark::State& state) {
  FootingStory story = Footings();
  // The results on all cores are those of one core, bit for bit.
  TevAnalyzeSingleFootings(TevSS(), story.footings, Quake(), 1);
  std::vector<TevMemberResultTable> tables;
  std::vector<TevFootingRebar> bars;
  for (auto* f : story.footings) tables.push_back(f->results), bars.push_back(f->rebar);
  TevAnalyzeSingleFootings(TevSS(), story.footings, Quake(), 0);
  for (size_t k = 0; k < story.footings.size(); ++k) {
    const TEV_SINGULAR_FOUNDATION_ENTITY& f = *story.footings[k];
    bool same = std::memcmp(f.rebar.fields.data(), bars[k].fields.data(), bars[k].fields.size()) == 0;
    for (int row = 0; row < 12; ++row)
      for (int c = 0; c < 14; ++c) same = same && f.GetResult(row, c) == tables[k].GetResult(row, c);
    if (!same) {
      state.SkipWithError("the footings on all cores differ from one core");
      return;
    }
  }
  for (auto _ : state) TevAnalyzeSingleFootings(TevSS(), story.footings, Quake(), 0);
  state.counters["footings"] = kFootings;
  state.counters["threads"] = TevCoreCount();
}
BENCHMARK(BM_FootingStageAllCores)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// The floor: each footing's own assembled system (561 equations, half
// band 57, 14 load columns), made before the clock, solved alone.
void BM_FootingBandSolvesFloor(benchmark::State& state) {
  FootingStory story = Footings();
  struct System {
    std::vector<double> band, loads;
  };
  std::vector<System> systems;
  int32_t n = 0, b = 0, m = 0;
  for (auto* f : story.footings) {
    TEV_SINGULAR_FOUNDATION_ANALYZER a(TevSS(), f, TevFootingConcreteFck(TevSS()));
    if (!a.SetUpGeometry()) continue;
    a.SetUpMesh();
    if (!a.BuildLoads()) continue;
    a.ElementMatrix();
    if (!a.Assemble()) continue;
    n = a.equationCount, b = a.halfBand, m = a.loadCaseCount;
    systems.push_back({std::vector<double>(a.stiffness->data, a.stiffness->data + static_cast<size_t>(n) * b),
                       std::vector<double>(a.loads->data, a.loads->data + static_cast<size_t>(n) * m)});
  }
  for (auto _ : state)
    for (const System& s : systems) {
      TEV_MATRIX band(n, b);
      TEV_MATRIX loads(n, m);
      std::memcpy(band.data, s.band.data(), s.band.size() * sizeof(double));
      std::memcpy(loads.data, s.loads.data(), s.loads.size() * sizeof(double));
      TevSolveBand(band, loads, n, b, m);
      benchmark::DoNotOptimize(loads.data);
    }
  state.counters["footings"] = static_cast<double>(systems.size());
}
BENCHMARK(BM_FootingBandSolvesFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
