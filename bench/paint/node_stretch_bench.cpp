// The node stretch as the desktop drives it, on a window over a story that
// draws into an offscreen picture, beside the move tool dragging the same
// walls: 500 selected nodes, each the centre of a star of four walls, 2,000
// walls in all. One live step of the stretch (the feedback undrawn, the
// nodes moved, the walls reading them, the feedback drawn again) beside a
// drag step of the move tool with those 2,000 walls selected; the click
// that commits the stretch beside the click that commits that move.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/drawing/wall_grid.h"
#include "bench/paint/bench_window.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "elements/wall_entity.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/node.h"
#include "model/regeneration.h"
#include "platform/qt/qt_canvas.h"
#include "tools/move_mode.h"
#include "tools/stretch_node_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"
#include "view/transparent_modes.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int kColumns = 25, kRows = 20;  // 500 stars
constexpr double kSpacing = 10, kArm = 3;

void RegisterStretchBenchModes() {
  static const bool registered =
      (TevRegisterWallEntity(), TevRegisterMoveMode(), TevRegisterStretchNodeMode(), TevRegisterTransparentModes(), true);
  (void)registered;
}

struct StarStory {
  TevDrawing drawing;
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;
  std::vector<int32_t> centres;  // node numbers
  std::vector<int32_t> walls;    // handles

  StarStory() {
    RegisterStretchBenchModes();
    for (int i = 0; i < kColumns; ++i)
      for (int j = 0; j < kRows; ++j) {
        double x = kSpacing * i, y = kSpacing * j;
        TevBenchAddWall(drawing, x, y, x + kArm, y);
        TevBenchAddWall(drawing, x - kArm, y, x, y);
        TevBenchAddWall(drawing, x, y, x, y + kArm);
        TevBenchAddWall(drawing, x, y - kArm, x, y);
        centres.push_back(drawing.FindNodeAt(x, y)->number);
      }
    for (TEV_ENTITY* e : TevEntities(drawing.Entities())) walls.push_back(e->handle);
    // Joined before the window's first paint, as a story opens.
    TevRegenerateStory(drawing);
    window = TevShowBenchWindow(drawing, {-kSpacing, -kSpacing}, {kSpacing * kColumns, kSpacing * kRows}, picture, host);
  }
  ~StarStory() { window->AttachHost(nullptr); }
  TevPoint Pixel(double x, double y) const {
    double px, py;
    window->Screen().WorldToScreen(x, y, &px, &py);
    return {int(px + 0.5), int(py + 0.5)};
  }
  TevPoint Base() const { return Pixel(kSpacing * kColumns / 2, kSpacing * kRows / 2); }
  // The move command with every wall selected, the base point clicked.
  void StartMove() {
    for (int32_t handle : walls) drawing.GetEntityById(handle)->Select();
    window->Modes().Start(TevCreateCommandMode(TEV_CMD_MOVE, *window));
    TevPoint base = Base();
    window->Input().OnRButtonDown(0, base.x, base.y);
    window->Input().OnLButtonDown(TEV_MK_LBUTTON, base.x, base.y);
  }
  // The stretch command with the star centres picked, the selection ended
  // with a right click and the base point clicked.
  void StartStretch() {
    for (int32_t number : centres) {
      TEV_NODE* node = drawing.GetNodeById(number);
      node->Select(window->Output());
      node->SavePosition();
    }
    window->Modes().Start(TevCreateCommandMode(TEV_CMD_STRETCH_NODE, *window));
    TevPoint base = Base();
    window->Input().OnRButtonDown(0, base.x, base.y);
    window->Input().OnLButtonDown(TEV_MK_LBUTTON, base.x, base.y);
  }
};

StarStory& TheStars() {
  static StarStory story;
  return story;
}

// The mouse to and fro between two points a few pixels apart, so every
// step moves everything and the story stays where it is. Near the base,
// where a stretched wall keeps about its length on the screen: a longer
// stretch draws longer lines, which the move's drag does not.
void DragToAndFro(benchmark::State& state, StarStory& s) {
  TevPoint base = s.Base();
  TevPoint there{base.x + 6, base.y - 4};
  s.window->Input().OnMouseMove(0, there.x, there.y);
  bool back = false;
  for (auto _ : state) {
    TevPoint to = back ? there : TevPoint{there.x - 7, there.y + 5};
    s.window->Input().OnMouseMove(0, to.x, to.y);
    back = !back;
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.walls.size()));
  s.window->Input().OnRButtonDown(0, there.x, there.y);  // cancelled
}

void BM_MoveWallsDragStep(benchmark::State& state) {
  StarStory& s = TheStars();
  s.StartMove();
  DragToAndFro(state, s);
}

void BM_StretchNodesDragStep(benchmark::State& state) {
  StarStory& s = TheStars();
  s.StartStretch();
  DragToAndFro(state, s);
}

// Each round: the command started and dragged, then the timed click that
// commits it, then the step undone for the next round.
template <class StartFn>
void CommitRounds(benchmark::State& state, StartFn start) {
  StarStory& s = TheStars();
  TevPoint base = s.Base();
  TevPoint target{base.x + 13, base.y - 9};
  for (auto _ : state) {
    state.PauseTiming();
    start(s);
    s.window->Input().OnMouseMove(0, target.x, target.y);
    state.ResumeTiming();
    s.window->Input().OnLButtonDown(TEV_MK_LBUTTON, target.x, target.y);
    state.PauseTiming();
    if (s.window->Modes().Main() != s.window->Modes().Default()) state.SkipWithError("not committed");
    s.window->Document().Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.walls.size()));
}

void BM_MoveWallsCommit(benchmark::State& state) {
  CommitRounds(state, [](StarStory& s) { s.StartMove(); });
}

void BM_StretchNodesCommit(benchmark::State& state) {
  CommitRounds(state, [](StarStory& s) { s.StartStretch(); });
}

}  // namespace

BENCHMARK(BM_MoveWallsDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StretchNodesDragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWallsCommit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StretchNodesCommit)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
