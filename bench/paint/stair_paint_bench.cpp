// Painting a story of 500 straight stairs of 20 steps into a 1600 x 1000
// picture, beside the floor: everything the painted picture holds (the
// 13,000 lines of the step lines, the stairs' edges, walking lines and
// arrows, the 500 rings where the walks begin and the 10,000 step
// numbers), already in pixels, drawn straight on the canvas in one batch.
// The painting should stay within one and a half times the floor. Beside
// them, the step lines alone and every line alone drawn so, and the
// painting with the numbers' layer off: what the lines cost.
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

// What a paint put on the canvas: its lines, rings and texts.
struct KeptPicture {
  std::vector<TevPixelLine> lines;
  std::vector<TevRect> ellipses;
  std::vector<TevCanvasText> texts;
};

// Hands everything on to the picture's canvas and keeps the lines of
// every batch of lines, the ellipses and the texts.
class KeepingCanvas : public TevCanvas {
 public:
  KeepingCanvas(TevCanvas& inner, KeptPicture& kept) : inner_(inner), kept_(kept) {}
  void DrawImage(int x, int y, const TevImage& image) override { inner_.DrawImage(x, y, image); }
  void StretchImage(int x, int y, int w, int h, const TevImage& image) override {
    inner_.StretchImage(x, y, w, h, image);
  }
  void FillRect(const TevRect& rect, TevColor color) override { inner_.FillRect(rect, color); }
  void DrawLine(int x1, int y1, int x2, int y2, TevColor color) override { inner_.DrawLine(x1, y1, x2, y2, color); }
  void FillPolygon(const std::vector<TevPoint>& points, TevColor color) override { inner_.FillPolygon(points, color); }
  int TextWidth(const TevCanvasFont& font, const std::string& text) override { return inner_.TextWidth(font, text); }
  void DrawText(int x, int y, const std::string& text, const TevCanvasFont& font, TevColor color,
                int align) override {
    inner_.DrawText(x, y, text, font, color, align);
  }
  void DrawTexts(const TevCanvasText* texts, int count) override {
    kept_.texts.insert(kept_.texts.end(), texts, texts + count);
    inner_.DrawTexts(texts, count);
  }
  void SetClipRect(const TevRect& rect) override { inner_.SetClipRect(rect); }
  void ResetClip() override { inner_.ResetClip(); }
  void SetRasterOp(int op) override { inner_.SetRasterOp(op); }
  int RasterOp() const override { return inner_.RasterOp(); }
  void SetPen(const TevPen& pen) override { inner_.SetPen(pen); }
  void SetBrush(const TevBrush& brush) override { inner_.SetBrush(brush); }
  void Polyline(const TevPoint* points, int count) override { inner_.Polyline(points, count); }
  void Polygon(const TevPoint* points, int count) override { inner_.Polygon(points, count); }
  void Ellipse(const TevRect& rect) override {
    kept_.ellipses.push_back(rect);
    inner_.Ellipse(rect);
  }
  void Rectangle(const TevRect& rect) override { inner_.Rectangle(rect); }
  void PenLines(const TevPixelLine* lines, int count) override {
    kept_.lines.insert(kept_.lines.end(), lines, lines + count);
    inner_.PenLines(lines, count);
  }
  void FillPatternPolygon(const TevPoint* points, int count, const TevMonoPattern& pattern, TevColor fore,
                          TevColor back) override {
    inner_.FillPatternPolygon(points, count, pattern, fore, back);
  }
  void FillPatternPolygons(const TevPoint* points, const int* counts, int polygons, const TevMonoPattern& pattern,
                           TevColor fore, TevColor back) override {
    inner_.FillPatternPolygons(points, counts, polygons, pattern, fore, back);
  }
  void FillPatternRegion(const TevPoint* points, const int* counts, int loops, const TevMonoPattern& pattern,
                         TevColor fore, TevColor back) override {
    inner_.FillPatternRegion(points, counts, loops, pattern, fore, back);
  }

 private:
  TevCanvas& inner_;
  KeptPicture& kept_;
};

struct StairStory {
  std::unique_ptr<TevDrawing> drawing = TevBenchStairGrid(kStairs);
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPixelLine> steps;
  KeptPicture painted;  // what the painted picture holds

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
    KeepingCanvas keeping(picture.Canvas(), painted);
    window->Paint(keeping);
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

void BM_StairAllLinesStraight(benchmark::State& state) {
  StairStory& s = TheStairs();
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.painted.lines);
  state.SetItemsProcessed(state.iterations() * kStairs);
  state.counters["lines"] = static_cast<double>(s.painted.lines.size());
}

// The floor of the painting: the picture cleared and every line, ring and
// step number it holds, already in pixels, drawn straight on the canvas in
// one batch: the lines in one call, the numbers in another.
void BM_StairStoryFloor(benchmark::State& state) {
  StairStory& s = TheStairs();
  TevCanvas& canvas = s.picture.Canvas();
  for (auto _ : state) {
    TevDrawLinesFloor(canvas, kWidth, kHeight, s.painted.lines);
    canvas.SetBrush(TevBrush{});
    for (const TevRect& ring : s.painted.ellipses) canvas.Ellipse(ring);
    canvas.DrawTexts(s.painted.texts.data(), static_cast<int>(s.painted.texts.size()));
  }
  state.SetItemsProcessed(state.iterations() * kStairs);
  state.counters["lines"] = static_cast<double>(s.painted.lines.size());
  state.counters["rings"] = static_cast<double>(s.painted.ellipses.size());
  state.counters["numbers"] = static_cast<double>(s.painted.texts.size());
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
BENCHMARK(BM_StairAllLinesStraight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StairStoryFloor)->Unit(benchmark::kMillisecond);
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
