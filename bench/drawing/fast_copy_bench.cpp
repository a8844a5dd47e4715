// The fast copy of a story of 5,000 walls and lines into three stories of
// 20,000, as the dialog commits it (the old entities kept, the contour
// copied), beside its floor: three pastes of the same entities, at the
// same place, each as the paste command commits it. The fast copy should
// stay within 3.5 times of the pastes: it only adds the walk over the
// source and the contour to them.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "bench/drawing/random_lines.h"
#include "bench/drawing/wall_grid.h"
#include "elements/wall_entity.h"
#include "model/copy_buffer.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "tools/fast_copy.h"

namespace {

constexpr int64_t kSource = 5000, kTarget = 20000;
constexpr GeoPoint2 kPlace{2, 2};  // off the targets' grid lines by half a bay

void RegisterKinds() {
  static const bool registered = (TevRegisterWallEntity(), TevRegisterLineEntity(), true);
  (void)registered;
}

void Fill(TevDrawing& drawing, int64_t entities) {
  TevBenchAddWallGrid(drawing, entities / 2);
  TevBenchRandomLines(drawing, static_cast<int>(entities / 2), 4.0 * static_cast<double>(TevBenchGridSide(entities / 2)));
  TevRegenerateStory(drawing);
}

struct Stories {
  TevCopyBuffer buffer;  // the source's entities by the origin
  TevDrawing source;     // the same entities where the pastes put them
  std::array<std::unique_ptr<TevDrawing>, 3> targets;

  Stories() {
    RegisterKinds();
    TevDrawing made;
    Fill(made, kSource);
    std::vector<TEV_ENTITY*> all;
    for (TEV_ENTITY* e : TevEntities(made.Entities())) all.push_back(e);
    buffer.Copy(made, all, {0, 0});
    buffer.Paste(source, kPlace, nullptr);
    source.Contour() = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    for (auto& target : targets) {
      target = std::make_unique<TevDrawing>();
      Fill(*target, kTarget);
    }
  }
  void UndoAll() {
    for (auto& target : targets) {
      target->UndoList().Undo();
      target->UndoList().Clear();
    }
  }
};

Stories& Shared() {
  static Stories stories;
  return stories;
}

void BM_ThreePastes(benchmark::State& state) {
  Stories& s = Shared();
  for (auto _ : state) {
    for (auto& target : s.targets) {
      TevEditTransaction edit(*target, 3220);
      benchmark::DoNotOptimize(s.buffer.Paste(*target, kPlace, &edit).data());
      edit.Commit();
    }
    state.PauseTiming();
    s.UndoAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 3 * kSource);
}
BENCHMARK(BM_ThreePastes)->MinWarmUpTime(1)->MinTime(2)->Unit(benchmark::kMillisecond);

void BM_FastCopyIntoThreeStories(benchmark::State& state) {
  Stories& s = Shared();
  TevFastCopyOptions options;
  options.eraseOld = false;
  options.modeOnly = false;
  options.contour = true;
  for (auto _ : state) {
    const std::vector<const TEV_ENTITY*> sources = TevFastCopySources(s.source, options.modeOnly);
    for (auto& target : s.targets) TevFastCopyInto(*target, s.source, sources, options);
    state.PauseTiming();
    s.UndoAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 3 * kSource);
}
BENCHMARK(BM_FastCopyIntoThreeStories)->MinWarmUpTime(1)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
