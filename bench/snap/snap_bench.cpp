// Node capture and picking on stories of walls in a grid of rooms (nodes
// 4 m apart), seen 40 m wide on 1,600 pixels with the default pick aperture
// (5 pixels) and node jump factor (2): a capture radius of 25 cm.
//
// The capture at a mouse move looks at the nodes near the cursor through
// the drawing's position index, so over 100,000 nodes it should cost about
// what it costs over 1,000. A click captures once and picks the entity
// under the cursor; both should stay within a small factor of the one
// query of the entity index that the pick makes.
//
// The cursor visits a sweep of points over one room in the middle of the
// story: on its corners, on its walls and inside it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/drawing/wall_grid.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/regeneration.h"
#include "view/base_mode.h"
#include "view/graph_window.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// A mode that takes points, as the drawing modes do: nodes captured, the
// object snaps allowed.
class PointMode final : public TEV_BASE_MODE {
 public:
  explicit PointMode(CTevGraphWindow* view) : TEV_BASE_MODE(view, "POINT") {
    nodeCaptureAllowed = true;
    objectSnapsAllowed = true;
  }
};

struct SnapStory {
  TevDrawing drawing;
  std::unique_ptr<CTevGraphWindow> window;
  TEV_BASE_MODE* mode = nullptr;
  std::vector<GeoPoint2> cursor;

  explicit SnapStory(int64_t nodes) {
    int64_t side = std::llround(std::ceil(std::sqrt(double(nodes))));
    TevBenchAddWallGrid(drawing, 2 * side * (side - 1));
    TevRegenerateStory(drawing);
    double corner = 4.0 * (side / 2);  // the room in the middle
    DxfSetLimits(drawing.Document(), {corner - 18, corner - 10.5}, {corner + 22, corner + 14.5});
    drawing.Document()->header->snapMode = 0;
    window = std::make_unique<CTevGraphWindow>(drawing, nullptr);
    TevDrawingAids& aids = window->Aids();
    aids.lockToNodes = 1;
    aids.pickAperture = 5;
    aids.nodeJumpFactor = 2;
    window->Viewport().Resize(kWidth, kHeight);
    window->Viewport().StartAtLimits();
    window->Viewport().UpdatePickAperture();
    auto started = std::make_unique<PointMode>(window.get());
    mode = started.get();
    window->Modes().Start(std::move(started));
    for (int i = 0; i <= 8; ++i)
      for (int j = 0; j <= 8; ++j) cursor.push_back({corner - 0.1 + 0.53 * i, corner + 0.07 + 0.51 * j});
    window->EntitiesIn(corner, corner, corner, corner);  // the entity index built, as a paint builds it
  }
};

SnapStory& TheStory(int64_t nodes) {
  static SnapStory small(1000), large(100000);
  return nodes <= 1000 ? small : large;
}

// Runs step at the cursor's points in turn.
template <class Step>
void AtEachPoint(benchmark::State& state, Step step) {
  SnapStory& s = TheStory(state.range(0));
  size_t i = 0;
  for (auto _ : state) step(s, s.cursor[i++ % s.cursor.size()]);
  state.counters["nodes"] = ListCount(s.drawing.Nodes());
}

// The capture the window runs at every mouse move.
void BM_SnapAtMouseMove(benchmark::State& state) {
  AtEachPoint(state, [](SnapStory& s, const GeoPoint2& p) {
    s.mode->current = p;
    s.mode->SnapPoint(true);
    benchmark::DoNotOptimize(s.mode->current);
  });
}

// What a click runs before the mode's own step: the capture and the pick of
// the entity under the cursor.
void BM_ClickSnapAndPick(benchmark::State& state) {
  AtEachPoint(state, [](SnapStory& s, const GeoPoint2& p) {
    s.mode->current = p;
    s.mode->SnapPoint(true);
    benchmark::DoNotOptimize(s.mode->PickEntityUnderCursor());
  });
}

// The pick alone.
void BM_ClickPick(benchmark::State& state) {
  AtEachPoint(state, [](SnapStory& s, const GeoPoint2& p) {
    s.mode->current = p;
    benchmark::DoNotOptimize(s.mode->PickEntityUnderCursor());
  });
}

// The query of the node index the capture makes, the capture radius about
// the cursor.
void BM_NodeIndexQuery(benchmark::State& state) {
  std::vector<TEV_NODE*> near;
  AtEachPoint(state, [&near](SnapStory& s, const GeoPoint2& p) {
    double r = s.window->CaptureRadius();
    s.drawing.NodesNear(p.x, p.y, r, r, &near);
    benchmark::DoNotOptimize(near.data());
  });
}

// The floor of the click: the one query of the entity index the pick makes,
// the aperture about the cursor.
void BM_EntityIndexQueryFloor(benchmark::State& state) {
  AtEachPoint(state, [](SnapStory& s, const GeoPoint2& p) {
    double a = s.window->Viewport().PickAperture();
    benchmark::DoNotOptimize(s.window->EntitiesIn(p.x - a, p.y - a, p.x + a, p.y + a).data());
  });
}

}  // namespace

BENCHMARK(BM_SnapAtMouseMove)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickSnapAndPick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClickPick)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NodeIndexQuery)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EntityIndexQueryFloor)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);
