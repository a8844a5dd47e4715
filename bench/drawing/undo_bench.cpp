// Undoing a long history of line creations, then redoing the last one: each
// step finds its line and the nodes it made by handle and number, takes
// them out of the lists and regenerates around them, so ten times the
// steps should take about ten times the time.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/undo_list.h"

namespace {

// A drawing with one creation step per line; the lines run along the rows
// of a grid of 1 m bays and share their end nodes.
std::unique_ptr<TevDrawing> DrawingWithHistory(int64_t steps) {
  auto drawing = std::make_unique<TevDrawing>();
  int64_t side = 1;
  while (side * side < steps) ++side;
  for (int64_t i = 0; i < steps; ++i) {
    TevEditTransaction edit(*drawing);
    double x = static_cast<double>(i % side), y = static_cast<double>(i / side);
    TevAddLineEntity(*drawing, {x, y}, {x + 1, y});
    edit.Commit();
  }
  return drawing;
}

void BM_UndoAllThenRedoLast(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TevDrawing> drawing = DrawingWithHistory(state.range(0));
    TevUndoList& history = drawing->UndoList();
    state.ResumeTiming();
    while (history.CanUndo()) history.Undo();
    history.Redo();
    state.PauseTiming();
    if (ListCount(drawing->Entities()) != 1) state.SkipWithError("the history did not run back");
    drawing.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UndoAllThenRedoLast)
    ->Arg(10000)->Arg(100000)
    ->MinWarmUpTime(1)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
