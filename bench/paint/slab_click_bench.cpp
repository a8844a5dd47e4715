// The click that makes a slab, measured inside one room of a story of
// 100 x 100 rooms beside its floor: the same click in a story of that room
// alone. The start member search and the trace (the nearest wall found
// through the window's entity index, the chain of walls walked round the
// click) should stay within a small factor of the floor however large the
// story; so should the whole click as the desktop drives it on the window,
// which also builds the slab's outline and its room label.
//
// Between whole clicks the slab is cancelled and the index built again,
// untimed, as the window's paint after a change builds it before the next
// click; that build leaves the caches cold for the click that follows.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/drawing/wall_grid.h"
#include "bench/paint/bench_window.h"
#include "bench/paint/picture_host.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "elements/room_label_entity.h"
#include "elements/slab_draw_mode.h"
#include "elements/slab_entity.h"
#include "elements/slab_trace.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "platform/qt/qt_canvas.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int64_t kGridRooms = 100;
// The room clicked in the grid (4 m rooms) is the one at (200, 200); the
// room alone stands at the origin.
constexpr double kGridRoomCorner = 200;

void RegisterSlabClickKinds() {
  static const bool registered = (TevRegisterWallEntity(), TevRegisterSlabEntity(), TevRegisterRoomLabelEntity(),
                                  TevRegisterSlabDrawMode(), true);
  (void)registered;
}

// A story regenerated and shown in a window painted once, zoomed to the
// room clicked; the click point in pixels.
struct SlabClickStory {
  TevDrawing drawing;
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;
  double corner = 0;  // the lower left corner of the room clicked
  int clickX = 0, clickY = 0;

  explicit SlabClickStory(bool grid) : corner(grid ? kGridRoomCorner : 0) {
    RegisterSlabClickKinds();
    TevBenchAddWallGrid(drawing, grid ? 2 * (kGridRooms + 1) * kGridRooms : 4);
    TevRegenerateStory(drawing);
    window = TevShowBenchWindow(drawing, {corner - 6, corner - 6}, {corner + 10, corner + 10}, picture, host);
    double px, py;
    window->Screen().WorldToScreen(corner + 1.3, corner + 2.7, &px, &py);
    clickX = int(px + 0.5), clickY = int(py + 0.5);
    TevGS().DrawingAids().SetFlag(TevDrawingAidsSettings::FastDrawing, false);
  }
  ~SlabClickStory() {
    if (window) window->AttachHost(nullptr);
  }
  void StartMode() { window->Modes().Start(TevCreateCommandMode(1212, *window)); }
  void Click() {
    window->Input().OnMouseMove(0, clickX, clickY);
    window->Input().OnLButtonDown(TEV_MK_LBUTTON, clickX, clickY);
    window->Input().OnLButtonUp(0, clickX, clickY);
  }
  // The slab taken out again and the index built as a paint would.
  void Reset() {
    window->Input().OnChar(3);
    window->EntitiesIn(corner, corner, corner, corner);
    StartMode();
    window->Screen().FlushDrawing();
  }
};

SlabClickStory& TheStory(bool grid) {
  static SlabClickStory single(false), many(true);
  return grid ? many : single;
}

void MeasureSlabClick(benchmark::State& state, bool grid) {
  SlabClickStory& s = TheStory(grid);
  s.StartMode();
  for (auto _ : state) {
    s.Click();
    state.PauseTiming();
    auto* mode = dynamic_cast<TEV_DRAW_SLAB*>(s.window->Modes().Main());
    if (!mode || !mode->PendingSlab() || mode->PendingSlab()->parents.size() != 4) {
      state.SkipWithError("the click made no slab of the room");
      break;
    }
    s.Reset();
    state.ResumeTiming();
  }
  s.window->Input().OnChar(3);
}

// The start member and the chain round the click point; nothing changes.
void MeasureStartAndTrace(benchmark::State& state, bool grid) {
  SlabClickStory& s = TheStory(grid);
  GeoPoint2 point;
  s.window->Screen().ScreenToWorld(s.clickX, s.clickY, &point.x, &point.y);
  TevSlabBounds bounds = TevSlabBoundsFor(false, TEV_MODE_ARCHITECTURAL);
  for (auto _ : state) {
    CTevGraphWindow& window = *s.window;
    auto near = [&window](double x1, double y1, double x2, double y2) -> const std::vector<TEV_ENTITY*>& {
      return window.EntitiesIn(x1, y1, x2, y2);
    };
    TEV_ENTITY* start = TevNearestSlabMember(window.Drawing(), near, bounds, point);
    TevSlabTrace trace(s.drawing, bounds, 0);
    bool closed = start && trace.Run(start, TevSlabSideOfMember(*start, point));
    if (!closed || trace.Chain().size() != 4) {
      state.SkipWithError("no chain round the room");
      break;
    }
    benchmark::DoNotOptimize(trace.Chain().data());
  }
}

void BM_SlabStartAndTraceRoomAloneFloor(benchmark::State& state) { MeasureStartAndTrace(state, false); }
void BM_SlabStartAndTraceInGridOfRooms(benchmark::State& state) { MeasureStartAndTrace(state, true); }
void BM_SlabClickRoomAloneFloor(benchmark::State& state) { MeasureSlabClick(state, false); }
void BM_SlabClickInGridOfRooms(benchmark::State& state) { MeasureSlabClick(state, true); }

}  // namespace

BENCHMARK(BM_SlabStartAndTraceRoomAloneFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlabStartAndTraceInGridOfRooms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlabClickRoomAloneFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlabClickInGridOfRooms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
