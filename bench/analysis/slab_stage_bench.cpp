// The slab stage of a story of 200 plain slabs of 5 x 5 m on a grid of
// beams and columns (elements of 0.25 m): every slab meshed, bent as a
// plate, its moments sampled onto two strips and the strips designed.
// Beside it, the floor: band systems of the same sizes as the slabs'
// (equations and half band read from a run before the clock) solved
// alone. The goal: the stage on one core within 1.5x of its floor, and
// the stage on all cores (meshes and solves) within 0.4x of one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/matrix.h"
#include "analysis/slab_analyzer.h"
#include "analysis/slab_mesh.h"
#include "bench/drawing/beam_grid.h"
#include "core/parallel_for.h"
#include "design/materials.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/entity_walk.h"
#include "model/fixed_answers.h"
#include "model/program_settings.h"
#include "stages/slab_plate_stage.h"
#include "structure/beam_entity.h"

namespace {

constexpr int kSlabs = 200;
constexpr double kBay = 5;

// The beam grid of bench/drawing (columns on 5 m nodes) with a slab on
// each of the first 200 bays, row by row.
std::unique_ptr<TevDrawing> SlabStory() {
  TevRegisterElementKinds();
  std::unique_ptr<TevDrawing> drawing = TevBenchBeamGrid(2 * 16 * 15);
  std::vector<TEV_SLAB_ENTITY*> slabs = TevBenchAddBaySlabs(*drawing, kSlabs);
  for (int k = 0; k < kSlabs; ++k) {
    TEV_SLAB_ENTITY* slab = slabs[k];
    const double x1 = (k % 15) * kBay, y1 = (k / 15) * kBay, h = kBay / 2;
    slab->thickness = 0.15;
    slab->deadLoad = 500;
    slab->liveLoad = 200;
    slab->finiteElementSize = 0.25;
    TevSlabRebarLine along, across;
    along.SetLine({0, 1, -(y1 + h)});
    along.SetSegment({{x1, y1 + h}, {x1 + kBay, y1 + h}});
    across.SetLine({1, 0, -(x1 + h)});
    across.SetSegment({{x1 + h, y1}, {x1 + h, y1 + kBay}});
    for (TevSlabRebarLine* strip : {&along, &across}) strip->SetKind(1), strip->SetWorkingType(1);
    slab->rebarLines = {along, across};
  }
  return drawing;
}

void BM_SlabStage(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = SlabStory();
  TevFixedAnswers policy;
  for (auto _ : state) TevRunSlabPlateStage(TevSS(), policy, *drawing, nullptr, 1);
  state.counters["slabs"] = kSlabs;
}
BENCHMARK(BM_SlabStage)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

void BM_SlabStageAllCores(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = SlabStory();
  TevFixedAnswers policy;
  for (auto _ : state) TevRunSlabPlateStage(TevSS(), policy, *drawing, nullptr, 0);
  state.counters["slabs"] = kSlabs;
  state.counters["threads"] = TevCoreCount();
}
BENCHMARK(BM_SlabStageAllCores)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

// A symmetric, diagonally dominant band of n equations and half band b.
struct BandSystem {
  int32_t n, b;
  std::vector<double> band, loads;
};

void BM_SlabBandSolvesFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = SlabStory();
  std::vector<BandSystem> systems;
  for (TEV_SLAB_ENTITY* slab : TevEntitiesOf<TEV_SLAB_ENTITY>(drawing->Entities())) {
    TEV_SLAB_MESH mesh;
    mesh.Init(slab);
    mesh.Build();
    TEV_SLAB_ANALYZER analyzer(TevSS(), mesh, false, TevSlabConcreteFck(TevSS()));
    analyzer.ComputeMoments();
    BandSystem s{analyzer.Equations(), analyzer.HalfBand(), {}, {}};
    s.band.assign(static_cast<size_t>(s.n) * s.b, 0);
    s.loads.assign(static_cast<size_t>(s.n + 1) * 2, 1);
    for (int32_t i = 0; i < s.n; ++i) {
      s.band[static_cast<size_t>(i) * s.b] = 4.0 * s.b;
      for (int32_t k = 1; k < s.b && i + k < s.n; ++k) s.band[static_cast<size_t>(i) * s.b + k] = -1.0 / (k + 1);
    }
    systems.push_back(std::move(s));
  }
  for (auto _ : state)
    for (const BandSystem& s : systems) {
      TEV_MATRIX band(s.n, s.b);
      TEV_MATRIX loads(s.n + 1, 2);
      std::memcpy(band.data, s.band.data(), s.band.size() * sizeof(double));
      std::memcpy(loads.data, s.loads.data(), s.loads.size() * sizeof(double));
      TevSolveBand(band, loads, s.n, s.b, 2);
      benchmark::DoNotOptimize(loads.data);
    }
  state.counters["slabs"] = static_cast<double>(systems.size());
}
BENCHMARK(BM_SlabBandSolvesFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
