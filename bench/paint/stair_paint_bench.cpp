// Painting a story of 500 straight stairs of 20 steps into a 1600 x 1000
// picture, beside the floor: their step lines, already in pixels, drawn
// straight on the canvas in one batch. The painting should stay within
// one and a half times the floor.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include <memory>
#include <vector>

#include "bench/paint/bench_window.h"
#include "bench/drawing/stair_grid.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font_service.h"
#include "stairs_roofs/stair_entity.h"
#include "view/graph_window.h"

namespace {

constexpr int kStairs = 500;
constexpr int kWidth = 1600, kHeight = 1000;

struct StairStory {
  std::unique_ptr<TevDrawing> drawing = TevBenchStairGrid(kStairs);
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPixelLine> steps;

  StairStory() {
    DxfSetLimits(drawing->Document(), {-1, -1}, {76, 166});
    window = std::make_unique<CTevGraphWindow>(*drawing, nullptr);
    window->Aids().gridOn = 0;
    window->Aids().showNodes = 0;
    window->Aids().contourShown = 0;
    window->Aids().axisBorderShown = 0;
    window->Viewport().Resize(kWidth, kHeight);
    window->Viewport().StartAtLimits();
    window->Document().Regenerate(*drawing);
    window->Paint(picture.Canvas());
    for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(drawing->Entities()))
      for (const GeoSegment2& line : stair->stepLines) {
        double x1, y1, x2, y2;
        window->Screen().WorldToScreen(line.p1.x, line.p1.y, &x1, &y1);
        window->Screen().WorldToScreen(line.p2.x, line.p2.y, &x2, &y2);
        steps.push_back({int(x1), int(y1), int(x2), int(y2)});
      }
  }
};

StairStory& TheStairs() {
  static StairStory story;
  return story;
}

void BM_StairStepLinesFloor(benchmark::State& state) {
  StairStory& s = TheStairs();
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.steps);
  state.SetItemsProcessed(state.iterations() * kStairs);
}

void BM_PaintStairStory(benchmark::State& state) {
  StairStory& s = TheStairs();
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.SetItemsProcessed(state.iterations() * kStairs);
}

// The same with the step numbers' layer switched off: the lines alone.
void BM_PaintStairStoryWithoutNumbers(benchmark::State& state) {
  StairStory& s = TheStairs();
  TEV_STAIR_ENTITY* first = nullptr;
  for (TEV_STAIR_ENTITY* stair : TevEntitiesOf<TEV_STAIR_ENTITY>(s.drawing->Entities())) first = first ? first : stair;
  s.drawing->Layers().SetOn(first->stepLayer, false);
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  s.drawing->Layers().SetOn(first->stepLayer, true);
  state.SetItemsProcessed(state.iterations() * kStairs);
}

}  // namespace

BENCHMARK(BM_StairStepLinesFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintStairStory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintStairStoryWithoutNumbers)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The step numbers are measured and drawn through the desktop's fonts.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  TevQtFontService fonts;
  TevSetFontService(&fonts);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  TevSetFontService(nullptr);
  return 0;
}
