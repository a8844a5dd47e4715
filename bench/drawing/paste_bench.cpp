// Pasting the copy buffer into a story, as the paste command commits it:
// an edit, the buffer's paste (copies numbered by the story, their nodes
// found or made there, each copy offered to the story's duplicate check)
// and the commit. The floor is the transfer of the same entities into an
// empty story, where no duplicate is there to be found: the paste into a
// story of 20,000 walls and lines should stay within 3 times of it, and
// ten times that story within 12 times the time of the first, since the
// checks and node lookups go through the story's indexes, not a walk.
#include <benchmark/benchmark.h>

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
#include "model/entity_transfer.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "model/undo_list.h"

namespace {

constexpr int64_t kPasted = 5000;

void RegisterKindsOnce() {
  static const bool registered = (TevRegisterWallEntity(), TevRegisterLineEntity(), true);
  (void)registered;
}

// Half walls of a grid, half lines scattered over it.
void FillStory(TevDrawing& drawing, int64_t entities) {
  TevBenchAddWallGrid(drawing, entities / 2);
  TevBenchRandomLines(drawing, static_cast<int>(entities / 2), 4.0 * static_cast<double>(TevBenchGridSide(entities / 2)));
  TevRegenerateStory(drawing);
}

// The buffer holding the (about) 5,000 entities of a story of their own,
// by its origin.
TevCopyBuffer& Buffer() {
  static TevCopyBuffer buffer;
  if (buffer.Empty()) {
    RegisterKindsOnce();
    TevDrawing source;
    FillStory(source, kPasted);
    std::vector<TEV_ENTITY*> all;
    for (TEV_ENTITY* e : TevEntities(source.Entities())) all.push_back(e);
    buffer.Copy(source, all, {0, 0});
  }
  return buffer;
}

// Off the grid's lines by half a bay: the walls land between those there.
constexpr GeoPoint2 kPastePoint{2, 2};

void BM_TransferIntoEmptyStory(benchmark::State& state) {
  TevCopyBuffer& buffer = Buffer();
  std::vector<const TEV_ENTITY*> content;
  for (const TEV_ENTITY* e : TevEntities(buffer.Drawing().Entities())) content.push_back(e);
  for (auto _ : state) {
    state.PauseTiming();
    auto story = std::make_unique<TevDrawing>();
    state.ResumeTiming();
    std::vector<TEV_ENTITY*> added = TevEntityTransfer(*story, kPastePoint).Run(content);
    benchmark::DoNotOptimize(added.data());
    state.PauseTiming();
    story.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kPasted);
}
BENCHMARK(BM_TransferIntoEmptyStory)->MinWarmUpTime(1)->MinTime(2)->Unit(benchmark::kMillisecond);

// The story's entities as the argument; each paste is undone, untimed,
// before the next.
void BM_PasteIntoStory(benchmark::State& state) {
  TevCopyBuffer& buffer = Buffer();
  const size_t copied = static_cast<size_t>(ListCount(buffer.Drawing().Entities()));
  TevDrawing story;
  FillStory(story, state.range(0));
  size_t refused = 0;
  for (auto _ : state) {
    TevEditTransaction edit(story, 3220);
    std::vector<TEV_ENTITY*> added = buffer.Paste(story, kPastePoint, &edit);
    edit.Commit();
    benchmark::DoNotOptimize(added.data());
    state.PauseTiming();
    refused += copied - added.size();
    story.UndoList().Undo();
    story.UndoList().Clear();
    state.ResumeTiming();
  }
  if (refused) state.SkipWithError("copies were refused");
  state.SetItemsProcessed(state.iterations() * kPasted);
}
BENCHMARK(BM_PasteIntoStory)
    ->Arg(20000)->Arg(200000)
    ->MinWarmUpTime(1)->MinTime(2)->Unit(benchmark::kMillisecond);

}  // namespace
