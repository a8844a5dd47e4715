// Adding one wall to a story of walls joined in a grid of rooms, the way the
// wall mode commits it: the column ties and nodes of both clicks, the
// duplicate check, the edit's add and commit (one undo step, the
// regeneration around the wall's nodes). The wall runs across a room in
// the middle of the grid between two nodes that are there already, so it
// joins walls at both ends. Each add is taken back by its undo, so the
// story keeps its size. Only what is near the wall should cost anything:
// a story of 100,000 walls should take about the time of one of 1,000.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "elements/wall_entity.h"
#include "model/column_ties.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_types.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "model/unique_entity.h"

namespace {

void RegisterWallKindOnce() {
  static const bool registered = (TevRegisterWallEntity(), true);
  (void)registered;
}

// The story, regenerated as a window shows it, and the two nodes of the
// diagonal of a room in its middle.
struct AddWallStory {
  std::unique_ptr<TevDrawing> drawing;
  GeoPoint2 from, to;

  explicit AddWallStory(int64_t walls) : drawing(TevBenchWallGrid(walls)) {
    RegisterWallKindOnce();
    TevRegenerateStory(*drawing);
    int64_t side = 2;
    while (2 * side * (side - 1) < walls) ++side;
    double middle = 4.0 * static_cast<double>((side - 1) / 2);
    from = {middle, middle};
    to = {middle + 4.0, middle + 4.0};
  }
};

// The wall mode's first click, second click and commit; false when the
// wall was refused.
bool CommitWall(TevDrawing& drawing, const GeoPoint2& from, const GeoPoint2& to) {
  TevEditTransaction edit(drawing, 0);
  auto wall = std::make_unique<TEV_WALL_ENTITY>(&drawing, TEV_TYPE_WALL);
  wall->AssignHandle();
  wall->SetPointXY(0, from.x, from.y);
  wall->SetPointXY(1, from.x, from.y);
  TevTieEndToColumn(*wall, 0);
  wall->AttachPointToNode(0);
  TevTieEndToColumn(*wall, 1);
  wall->SetPointXY(1, to.x, to.y);
  wall->AttachPointToNode(1);
  wall->delta = wall->referenceOffset;
  wall->NormalizeDirection();
  wall->ComputeExtents();
  if (TevFindDuplicateEntity(*wall, drawing)) return false;
  edit.Add(wall.release());
  edit.Commit();
  return true;
}

// Adds and takes back the wall at every iteration; the undo is timed with
// the add or left out of the timing.
void AddWallRepeatedly(benchmark::State& state, bool timeUndo) {
  AddWallStory story(state.range(0));
  TevDrawing& drawing = *story.drawing;
  const int walls = ListCount(drawing.Entities());
  for (auto _ : state) {
    if (!CommitWall(drawing, story.from, story.to)) state.SkipWithError("the wall was taken for a duplicate");
    if (!timeUndo) state.PauseTiming();
    drawing.UndoList().Undo();
    if (!timeUndo) state.ResumeTiming();
  }
  if (ListCount(drawing.Entities()) != walls) state.SkipWithError("the undo left the story changed");
  state.counters["walls"] = walls;
}

void BM_AddWall(benchmark::State& state) { AddWallRepeatedly(state, false); }
void BM_AddWallAndUndo(benchmark::State& state) { AddWallRepeatedly(state, true); }

// The floor: the duplicate check alone, which looks at the walls on the
// new wall's nodes.
void BM_AddWallDuplicateCheck(benchmark::State& state) {
  AddWallStory story(state.range(0));
  TevDrawing& drawing = *story.drawing;
  TEV_WALL_ENTITY wall(&drawing, TEV_TYPE_WALL);
  wall.SetPointXY(0, story.from.x, story.from.y);
  wall.SetPointXY(1, story.to.x, story.to.y);
  wall.AttachPointToNode(0);
  wall.AttachPointToNode(1);
  for (auto _ : state) benchmark::DoNotOptimize(TevFindDuplicateEntity(wall, drawing));
}

}  // namespace

BENCHMARK(BM_AddWall)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddWallAndUndo)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddWallDuplicateCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
