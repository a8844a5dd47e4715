// One trim click and one extend click as the desktop drives them on the
// window, in a story of 200,000 scattered lines beside the same click in a
// story of 2,000 (its floor): 50 cutting objects (boundaries) stand beside
// a line clicked. The pick goes through the window's entity index and only
// the set is intersected, so the large story should cost about what the
// small one does (within twice).
//
// Between clicks the run is ended, undone and started again with the set
// confirmed, and the index brought up to date as the paint after a change
// does, all untimed. The undo and the index take in only what the click
// changed, so in the large story nothing between clicks walks the drawing
// and pushes what the click reads out of the caches; the cold floors give
// the small story's click after a walk of 64 MB, what the click costs with
// its own code and data cold.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/line_entity.h"
#include "bench/drawing/random_lines.h"
#include "bench/paint/bench_window.h"
#include "bench/paint/picture_host.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "platform/qt/qt_canvas.h"
#include "tools/extend_mode.h"
#include "tools/trim_mode.h"
#include "view/graph_window.h"
#include "view/mode_factory.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int kCutters = 50;
// The clicked line and its set stand beside the scattered lines, below
// the square they fill.
constexpr double kRowY = -40;

void RegisterCutClickKinds() {
  static const bool registered = (TevRegisterAnnotationKinds(), TevRegisterTrimMode(), TevRegisterExtendMode(), true);
  (void)registered;
}

struct CutClickStory {
  TevDrawing drawing;
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;
  std::vector<int32_t> set;
  int32_t target = 0;  // the line clicked
  int command;
  TevPoint click{0, 0};

  CutClickStory(int lines, int command) : command(command) {
    RegisterCutClickKinds();
    // The same density of lines in both stories.
    TevBenchRandomLines(drawing, lines, 2 * std::sqrt(double(lines)));
    if (command == TEV_CMD_TRIM) {
      // A line through 50 uprights; the click between the 25th and 26th.
      target = TevAddLineEntity(drawing, {0, kRowY}, {kCutters + 1.0, kRowY})->handle;
      for (int i = 1; i <= kCutters; ++i) set.push_back(TevAddLineEntity(drawing, {double(i), kRowY - 2}, {double(i), kRowY + 2})->handle);
    } else {
      // A short line and 50 uprights beyond its end.
      target = TevAddLineEntity(drawing, {0, kRowY}, {0.8, kRowY})->handle;
      for (int i = 1; i <= kCutters; ++i) set.push_back(TevAddLineEntity(drawing, {double(i), kRowY - 2}, {double(i), kRowY + 2})->handle);
    }
    window = TevShowBenchWindow(drawing, {-2, kRowY - 8}, {kCutters + 2.0, kRowY + 8}, picture, host);
    double px, py;
    window->Screen().WorldToScreen(command == TEV_CMD_TRIM ? 25.5 : 0.4, kRowY, &px, &py);
    click = {int(px + 0.5), int(py + 0.5)};
    Begin();
  }
  ~CutClickStory() {
    if (window) window->AttachHost(nullptr);
  }
  // The set selected, the mode started and the set confirmed; the index
  // brought up to date as a paint does.
  void Begin() {
    window->Screen().BeginDraw();
    for (int32_t handle : set)
      if (TEV_ENTITY* e = drawing.GetEntityById(handle)) e->Select();
    window->Screen().EndDraw();
    window->Modes().Start(TevCreateCommandMode(command, *window));
    window->Input().OnRButtonDown(0, 1, 1);
    window->EntitiesIn(0, kRowY, 0, kRowY);
    window->Screen().FlushDrawing();
  }
  void Click() {
    window->Input().OnMouseMove(0, click.x, click.y);
    window->Input().OnLButtonDown(TEV_MK_LBUTTON, click.x, click.y);
    window->Input().OnLButtonUp(0, click.x, click.y);
  }
  // The run ended and taken back, and begun again.
  void Reset() {
    window->Input().OnRButtonDown(0, 1, 1);
    window->Document().Undo();
    Begin();
  }
};

CutClickStory& TheStory(int command, bool large) {
  static CutClickStory trimSmall(2000, TEV_CMD_TRIM), trimLarge(200000, TEV_CMD_TRIM);
  static CutClickStory extendSmall(2000, TEV_CMD_EXTEND), extendLarge(200000, TEV_CMD_EXTEND);
  if (command == TEV_CMD_TRIM) return large ? trimLarge : trimSmall;
  return large ? extendLarge : extendSmall;
}

// Reads and writes a block larger than the last-level cache.
void SweepCaches() {
  static std::vector<unsigned char> block(size_t(64) << 20, 1);
  for (size_t i = 0; i < block.size(); i += 64) ++block[i];
  benchmark::DoNotOptimize(block.data());
}

void MeasureClick(benchmark::State& state, int command, bool large, bool cold = false) {
  CutClickStory& s = TheStory(command, large);
  for (auto _ : state) {
    s.Click();
    state.PauseTiming();
    if (s.drawing.GetEntityById(s.target)) {
      state.SkipWithError("the click replaced nothing");
      break;
    }
    s.Reset();
    if (cold) SweepCaches();
    state.ResumeTiming();
  }
}

void BM_TrimClickAmong2000LinesFloor(benchmark::State& state) { MeasureClick(state, TEV_CMD_TRIM, false); }
void BM_TrimClickAmong200000Lines(benchmark::State& state) { MeasureClick(state, TEV_CMD_TRIM, true); }
void BM_TrimClickAmong2000LinesColdFloor(benchmark::State& state) { MeasureClick(state, TEV_CMD_TRIM, false, true); }
void BM_ExtendClickAmong2000LinesFloor(benchmark::State& state) { MeasureClick(state, TEV_CMD_EXTEND, false); }
void BM_ExtendClickAmong2000LinesColdFloor(benchmark::State& state) { MeasureClick(state, TEV_CMD_EXTEND, false, true); }
void BM_ExtendClickAmong200000Lines(benchmark::State& state) { MeasureClick(state, TEV_CMD_EXTEND, true); }

}  // namespace

BENCHMARK(BM_TrimClickAmong2000LinesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrimClickAmong2000LinesColdFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrimClickAmong200000Lines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendClickAmong2000LinesFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendClickAmong2000LinesColdFloor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtendClickAmong200000Lines)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
