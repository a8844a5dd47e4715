// The rib analyses of the slab stage on a story of one 50 x 50 m waffle
// slab (ribs 0.8 m apart both ways, 0.2 m wide) on its four edge beams:
// the joist and waffle-grid analyses as the stage runs them (layout,
// crossings, joints, assembly, solution, end forces and the typical ribs'
// records). Beside it, the floor: the grid's own band system, assembled
// before the clock, solved alone. The goal: the analyses within 2x of
// their floor.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "analysis/band_solver.h"
#include "analysis/joist_analyzer.h"
#include "analysis/matrix.h"
#include "analysis/waffle_analyzer.h"
#include "elements/element_kinds.h"
#include "elements/slab_entity.h"
#include "model/drawing.h"
#include "model/program_settings.h"
#include "stages/rib_slab_stage.h"
#include "structure/structure_kinds.h"
#include "tests/structure/placed_members.h"

namespace {

constexpr double kSide = 50;

std::unique_ptr<TevDrawing> WaffleStory() {
  TevRegisterElementKinds();
  TevRegisterStructureKinds();
  auto drawing = std::make_unique<TevDrawing>();
  std::vector<TEV_ENTITY*> beams = {
      TevPlaceBeam(*drawing, 0, 0, kSide, 0), TevPlaceBeam(*drawing, kSide, 0, kSide, kSide),
      TevPlaceBeam(*drawing, 0, kSide, kSide, kSide), TevPlaceBeam(*drawing, 0, 0, 0, kSide)};
  TEV_SLAB_ENTITY* slab = TevPlaceRectSlab(*drawing, 0, 0, kSide, kSide, beams);
  slab->workType = 1;
  slab->constructionType = TEV_SLAB_WAFFLE;
  slab->thickness = 0.07;
  slab->deadLoad = 500;
  slab->liveLoad = 200;
  slab->referenceLines[0] = {0, 1, 0};
  slab->referenceLines[1] = {1, 0, 0};
  auto& r = slab->ribDoubles;
  r[TEV_WAFFLE_D1A] = r[TEV_WAFFLE_D1B] = 0.3;
  r[TEV_WAFFLE_D2A] = r[TEV_WAFFLE_D2B] = 0.6;
  r[TEV_WAFFLE_WA] = r[TEV_WAFFLE_WB] = 0.2;
  r[TEV_WAFFLE_H] = 0.3;
  slab->ribInts[TEV_WAFFLE_TYPICAL_X] = slab->ribInts[TEV_WAFFLE_TYPICAL_Y] = 30;
  slab->ComputeExtents();
  slab->ComputeArea();
  return drawing;
}

void RunAnalyses(TevDrawing& drawing, const TevRibMaterials& materials) {
  TEV_NERVUR_ANALYZER joists(drawing, materials);
  joists.Run();
  TEV_KASET_ANALYZER waffles(drawing, materials);
  waffles.Run();
  benchmark::DoNotOptimize(waffles.Grid().equations);
}

void BM_WaffleStoryAnalyses(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = WaffleStory();
  const TevRibMaterials materials = TevCurrentRibMaterials(TevSS());
  for (auto _ : state) RunAnalyses(*drawing, materials);
  TEV_KASET_ANALYZER waffles(*drawing, materials);
  waffles.Run();
  state.counters["equations"] = waffles.Grid().equations;
  state.counters["halfBand"] = waffles.Grid().halfBand;
}
BENCHMARK(BM_WaffleStoryAnalyses)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WaffleStoryBandSolveFloor(benchmark::State& state) {
  std::unique_ptr<TevDrawing> drawing = WaffleStory();
  TEV_KASET_ANALYZER waffles(*drawing, TevCurrentRibMaterials(TevSS()));
  waffles.Run();
  const int32_t n = waffles.Grid().equations, b = waffles.Grid().halfBand;
  TEV_MATRIX assembledBand(n, b), assembledLoads(n, 2);
  waffles.Grid().Assemble(assembledBand, assembledLoads);
  const std::vector<double> band(assembledBand.data, assembledBand.data + static_cast<size_t>(n) * b);
  const std::vector<double> loads(assembledLoads.data, assembledLoads.data + static_cast<size_t>(n) * 2);
  for (auto _ : state) {
    TEV_MATRIX a(n, b);
    TEV_MATRIX p(n, 2);
    std::memcpy(a.data, band.data(), band.size() * sizeof(double));
    std::memcpy(p.data, loads.data(), loads.size() * sizeof(double));
    TevSolveBand(a, p, n, b, 2);
    benchmark::DoNotOptimize(p.data);
  }
  state.counters["equations"] = n;
  state.counters["halfBand"] = b;
}
BENCHMARK(BM_WaffleStoryBandSolveFloor)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
