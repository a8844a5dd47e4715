// Updating the outside dimensions of a story from their walls: a grid of
// rooms (5,000 and 50,000 walls) with one outside dimension per 10 walls
// (500 and 5,000), each along a run of walls of one grid line, beside the
// floor of one pass over every parent's outline edges. Parents are reached
// by handle through the drawing's index, so ten times the walls and
// dimensions should cost about ten times the time. The value texts are
// measured by the desktop's font service, the dimensions' face resolved as
// the desktop resolves it; without it every width would be 0 at once. A
// third case measures every value text anew on each pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/dimension_entity.h"
#include "bench/drawing/wall_grid.h"
#include "core/list.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "platform/qt/qt_font_service.h"
#include "view/text_record.h"

namespace {

struct DimensionStory {
  std::unique_ptr<TevDrawing> drawing;
  std::vector<TEV_DIMENSION_ENTITY*> dimensions;
};

// The walls of the grid, joined, and the dimensions: each over `run`
// horizontal walls of one grid line, 1 m below it.
DimensionStory MakeStory(int64_t walls) {
  TevRegisterAnnotationKinds();
  TevByteView s = TevGS().Dimension();
  s.SetByte(TevDimensionSettings::OffsetPlacement, 0);
  DimensionStory story{TevBenchWallGrid(walls), {}};
  TevDrawing& drawing = *story.drawing;
  TevRegenerateStory(drawing);
  std::map<std::pair<long, long>, TEV_ENTITY*> horizontal;
  for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
    auto* wall = static_cast<TEV_ENTITY*>(n->item);
    if (std::fabs(wall->Y[0] - wall->Y[1]) < 1e-9)
      horizontal[{std::lround(wall->Y[0] / 4), std::lround(wall->X[0] / 4)}] = wall;
  }
  constexpr long kRun = 5;
  int64_t wanted = walls / 10;
  for (auto it = horizontal.begin(); it != horizontal.end() && int64_t(story.dimensions.size()) < wanted;) {
    long row = it->first.first;
    auto* d = new TEV_DIMENSION_ENTITY(&drawing, TEV_TYPE_OUTER_DIMENSION);
    d->AssignHandle();
    double y = 4.0 * row - 1;
    d->SetPointXY(0, it->second->X[0], y);
    for (long k = 0; k < kRun && it != horizontal.end() && it->first.first == row; ++k, ++it) {
      d->AddParent(it->second, true);
      d->SetPointXY(1, it->second->X[1], y);
    }
    d->NormalizeDirection();
    drawing.AddEntity(d);
    story.dimensions.push_back(d);
  }
  return story;
}

// A value text in the dimensions' face measured: a width of 0 says no
// face measures it and the run would not be the desktop's.
bool TextsMeasured(const DimensionStory& story, benchmark::State& state) {
  const TEV_DIMENSION_ENTITY* d = story.dimensions.empty() ? nullptr : story.dimensions[0];
  if (!d || TevTextWidth(d->font, d->textHeight, "4.00", 0, -1) > 0) return true;
  state.SkipWithError("no face measures the dimensions' texts");
  return false;
}

void BM_UpdateOutsideDimensions(benchmark::State& state) {
  DimensionStory story = MakeStory(state.range(0));
  if (!TextsMeasured(story, state)) return;
  for (TEV_DIMENSION_ENTITY* d : story.dimensions) d->UpdateFromRelated();
  for (auto _ : state)
    for (TEV_DIMENSION_ENTITY* d : story.dimensions) d->UpdateFromRelated();
  state.counters["dimensions"] = double(story.dimensions.size());
  // Every row is on: detail, door axes, wall totals and the total.
  size_t points = 0;
  for (const TEV_DIMENSION_ENTITY* d : story.dimensions)
    for (int row = 0; row < 4; ++row) points += d->RowPoints(row).size();
  state.counters["points"] = double(points) / double(story.dimensions.size());
  state.SetItemsProcessed(state.iterations() * int64_t(story.dimensions.size()));
}

// The same update with every value text measured anew, as after a change
// of the dimensions' text height: the heights take turns between two.
void BM_UpdateOutsideDimensionsRemeasured(benchmark::State& state) {
  DimensionStory story = MakeStory(state.range(0));
  if (!TextsMeasured(story, state)) return;
  double heights[2] = {story.dimensions[0]->textHeight, 1.25 * story.dimensions[0]->textHeight};
  int turn = 0;
  for (auto _ : state) {
    turn = 1 - turn;
    for (TEV_DIMENSION_ENTITY* d : story.dimensions) {
      d->textHeight = heights[turn];
      d->UpdateFromRelated();
    }
  }
  state.SetItemsProcessed(state.iterations() * int64_t(story.dimensions.size()));
}

// One pass over the outline edges of every dimension's parents, found by
// handle as the update finds them: the least an update can do.
void BM_UpdateOutsideDimensionsFloor(benchmark::State& state) {
  DimensionStory story = MakeStory(state.range(0));
  for (auto _ : state) {
    double sum = 0;
    for (TEV_DIMENSION_ENTITY* d : story.dimensions)
      for (int32_t h : d->parents) {
        TEV_ENTITY* parent = story.drawing->GetEntityById(h);
        if (!parent->outline) continue;  // a kind without outline pieces
        for (TevListNode* n = parent->outline->head; n; n = n->next) {
          const auto* piece = static_cast<const TevSegmentRecord*>(n->item);
          sum += std::fabs(piece->x1 - d->X[0]) + std::fabs(piece->y2 - d->Y[0]);
        }
      }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * int64_t(story.dimensions.size()));
}

}  // namespace

BENCHMARK(BM_UpdateOutsideDimensionsFloor)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOutsideDimensions)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateOutsideDimensionsRemeasured)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  TevQtFontService fonts;  // as the desktop installs it: faces by name
  TevSetFontService(&fonts);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TevSetFontService(nullptr);
  return 0;
}
