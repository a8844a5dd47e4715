// The move tool as the desktop drives it, on a window over a story that
// draws into an offscreen picture.
//
// A drag step with 2,000 selected lines (one mouse move: the feedback
// undrawn, the lines moved, the feedback drawn again) beside its floor:
// the same lines, already in pixels, drawn twice straight on the canvas in
// the inverting raster op. And the target click that commits a move of
// 2,000 and of 20,000 lines joined in chains on shared nodes (nodes split,
// the lines reattached, the step recorded with its regeneration around
// what moved, the nodes left empty purged): ten times the lines should
// cost about ten times the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "bench/drawing/random_lines.h"
#include "bench/paint/bench_window.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "platform/qt/qt_canvas.h"
#include "tools/move_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

void RegisterMoveBenchKinds() {
  static const bool registered = (TevRegisterLineEntity(), TevRegisterMoveMode(), true);
  (void)registered;
}

// A drawing, its window shown whole over the limits and painted once (the
// window takes no mouse input before its first paint), without grid, node
// marks or capture.
struct MoveBenchStory {
  TevDrawing drawing;
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;

  void Show(const GeoPoint2& low, const GeoPoint2& high) {
    window = TevShowBenchWindow(drawing, low, high, picture, host);
  }
  ~MoveBenchStory() {
    if (window) window->AttachHost(nullptr);
  }
  TevPoint Pixel(double x, double y) const {
    double px, py;
    window->Screen().WorldToScreen(x, y, &px, &py);
    return {int(px + 0.5), int(py + 0.5)};
  }
  // The move command from its row, the selection ended with a right
  // click, the base point clicked: the drag runs.
  void StartDrag(TevPoint base) {
    window->Modes().Start(TevCreateCommandMode(TEV_CMD_MOVE, *window));
    window->Input().OnRButtonDown(0, base.x, base.y);
    window->Input().OnLButtonDown(TEV_MK_LBUTTON, base.x, base.y);
  }
};

// -- one drag step

constexpr int kDragLines = 2000;
constexpr double kDragSide = 200;  // metres: the lines span a few dozen pixels

struct DragStory : MoveBenchStory {
  TevPoint base, there;                  // the mouse goes between these
  std::vector<TevPixelLine> atThere;     // the lines as the feedback draws them there

  DragStory() {
    RegisterMoveBenchKinds();
    TevBenchRandomLines(drawing, kDragLines, kDragSide);
    Show({0, 0}, {kDragSide, kDragSide});
    for (TEV_ENTITY* e : TevEntities(drawing.Entities())) e->Select();
    base = Pixel(kDragSide / 2, kDragSide / 2);
    there = {base.x + 40, base.y - 25};
    StartDrag(base);
    window->Input().OnMouseMove(0, there.x, there.y);
    for (TEV_ENTITY* e : TevEntities(drawing.Entities())) {
      TevPoint a = Pixel(e->X[0], e->Y[0]), b = Pixel(e->X[1], e->Y[1]);
      atThere.push_back({a.x, a.y, b.x, b.y});
    }
  }
};

DragStory& TheDrag() {
  static DragStory story;
  return story;
}

void BM_DragStepFloor(benchmark::State& state) {
  DragStory& s = TheDrag();
  TevCanvas& canvas = s.picture.Canvas();
  canvas.SetRasterOp(TEV_ROP_INVERT);
  canvas.SetPen({TEV_PEN_SOLID, 1, TevScreenOutput::ScreenColor(1)});
  for (auto _ : state) {
    canvas.PenLines(s.atThere.data(), static_cast<int>(s.atThere.size()));  // off
    canvas.PenLines(s.atThere.data(), static_cast<int>(s.atThere.size()));  // on again
  }
  canvas.SetRasterOp(TEV_ROP_COPY);
  state.SetItemsProcessed(state.iterations() * kDragLines);
}

// The mouse goes to and fro between two points a few dozen pixels apart,
// so every step moves the lines and the story stays where it is.
void BM_DragStep(benchmark::State& state) {
  DragStory& s = TheDrag();
  bool back = false;
  for (auto _ : state) {
    TevPoint to = back ? s.there : TevPoint{s.there.x - 7, s.there.y + 5};
    s.window->Input().OnMouseMove(0, to.x, to.y);
    back = !back;
  }
  state.SetItemsProcessed(state.iterations() * kDragLines);
}

// -- the commit

constexpr double kStep = 4;  // metres between nodes

// Rows of horizontal lines joined end to end, the moved ones, and a
// vertical line standing at every other node of a row, which stays: the
// moved lines leave some of their nodes empty and some held.
struct CommitStory : MoveBenchStory {
  std::vector<int32_t> moved;  // handles: an undo brings back copies
  double far = 0;

  explicit CommitStory(int lines) {
    RegisterMoveBenchKinds();
    const int perRow = 100, rows = lines / perRow;
    far = kStep * perRow;
    auto add = [&](double x0, double y0, double x1, double y1) {
      auto* line = new TEV_LINE_ENTITY(&drawing);
      line->SetPointXY(0, x0, y0);
      line->SetPointXY(1, x1, y1);
      line->color = 1;
      line->AssignHandle();
      drawing.AddEntity(line);
      line->AttachToNodes();
      line->UpdateFromNodes();
      return line;
    };
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < perRow; ++c) moved.push_back(add(c * kStep, r * kStep, (c + 1) * kStep, r * kStep)->handle);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c <= perRow; c += 2) add(c * kStep, r * kStep, c * kStep, r * kStep + kStep / 2);
    Show({-kStep, -kStep}, {far + kStep, far + kStep});
  }
  void Select() {
    for (int32_t handle : moved) drawing.GetEntityById(handle)->Select();
  }
};

CommitStory& TheCommit(int lines) {
  static std::map<int, std::unique_ptr<CommitStory>> stories;
  std::unique_ptr<CommitStory>& story = stories[lines];
  if (!story) story = std::make_unique<CommitStory>(lines);
  return *story;
}

// Each round: the lines selected, the move started and the base point
// clicked, the mouse at the target; then the timed target click; then
// the step undone for the next round.
void BM_CommitMove(benchmark::State& state) {
  CommitStory& s = TheCommit(static_cast<int>(state.range(0)));
  TevPoint base = s.Pixel(s.far / 2, s.far / 2);
  TevPoint target = {base.x + 13, base.y - 9};  // between the nodes
  for (auto _ : state) {
    state.PauseTiming();
    s.Select();
    s.StartDrag(base);
    s.window->Input().OnMouseMove(0, target.x, target.y);
    state.ResumeTiming();
    s.window->Input().OnLButtonDown(TEV_MK_LBUTTON, target.x, target.y);
    state.PauseTiming();
    if (s.drawing.GetEntityById(s.moved.front())->X[0] == 0) state.SkipWithError("the lines did not move");
    s.window->Document().Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The undo of that commit, which puts back every line and node it touched.
void BM_UndoMove(benchmark::State& state) {
  CommitStory& s = TheCommit(static_cast<int>(state.range(0)));
  TevPoint base = s.Pixel(s.far / 2, s.far / 2);
  TevPoint target = {base.x + 13, base.y - 9};
  for (auto _ : state) {
    state.PauseTiming();
    s.Select();
    s.StartDrag(base);
    s.window->Input().OnMouseMove(0, target.x, target.y);
    s.window->Input().OnLButtonDown(TEV_MK_LBUTTON, target.x, target.y);
    state.ResumeTiming();
    s.window->Document().Undo();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_DragStepFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommitMove)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitMove)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMove)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMove)->Arg(20000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
