// Painting a story of 200,000 line entities into a 1600 x 1000 picture:
// the whole drawing, and a view zoomed in to a tenth of it each way, beside
// the floor: the same segments, already in pixels, drawn straight on the
// canvas in one batch. The zoomed repaint visits only the entities near
// the view, through the window's spatial index. Beside them a story of
// 2,000, 20,000 and 200,000 plastered, hatched walls in a grid of rooms,
// each against its floor: the same fills and lines, already in pixels,
// straight on the canvas in one batch each.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "bench/paint/bench_window.h"
#include "bench/drawing/random_lines.h"
#include "bench/drawing/wall_grid.h"
#include "core/segment_record.h"
#include "elements/wall_entity.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "platform/hatch_patterns.h"
#include "platform/qt/qt_canvas.h"
#include "view/graph_window.h"

namespace {

constexpr int kLines = 200000;
constexpr int kWidth = 1600, kHeight = 1000;
constexpr double kSide = 1000;  // metres

// A window of the whole drawing's limits with nothing but the entities.
std::unique_ptr<CTevGraphWindow> PlainWindow(TevDrawing& drawing) {
  auto window = std::make_unique<CTevGraphWindow>(drawing, nullptr);
  window->Aids().gridOn = 0;
  window->Aids().showNodes = 0;
  window->Aids().contourShown = 0;
  window->Aids().axisBorderShown = 0;
  window->Viewport().Resize(kWidth, kHeight);
  window->Viewport().StartAtLimits();
  return window;
}

struct Story {
  TevDrawing drawing;
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPixelLine> pixels;  // the lines as the full view shows them

  Story() {
    TevBenchRandomLines(drawing, kLines, kSide);
    DxfSetLimits(drawing.Document(), {0, 0}, {kSide, kSide});
    window = PlainWindow(drawing);
    window->Paint(picture.Canvas());  // builds the index once
    for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
      auto* line = static_cast<TEV_LINE_ENTITY*>(n->item);
      double x1, y1, x2, y2;
      window->Screen().WorldToScreen(line->X[0], line->Y[0], &x1, &y1);
      window->Screen().WorldToScreen(line->X[1], line->Y[1], &x2, &y2);
      pixels.push_back({int(x1), int(y1), int(x2), int(y2)});
    }
  }
};

Story& TheStory() {
  static Story story;
  return story;
}

void BM_PaintFloor(benchmark::State& state) {
  Story& s = TheStory();
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.pixels);
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PaintFullExtents(benchmark::State& state) {
  Story& s = TheStory();
  while (s.window->Viewport().ZoomPrevious()) {
  }
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PaintZoomedToATenth(benchmark::State& state) {
  Story& s = TheStory();
  while (s.window->Viewport().ZoomPrevious()) {
  }
  s.window->Viewport().ZoomWindow(450, 450, 550, 550);
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  while (s.window->Viewport().ZoomPrevious()) {
  }
}

// The walls of a grid of rooms, shown whole (101 nodes a side for
// 20,000 walls, TevBenchWallGrid).
struct WallStory {
  std::unique_ptr<TevDrawing> drawing;
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPoint> fillPoints;  // the hatch as the view shows it, polygon after polygon
  std::vector<int> fillCounts;       // the polygons' sizes
  std::vector<TevPixelLine> lines;   // plaster and body

  explicit WallStory(int walls) : drawing(TevBenchWallGrid(walls)) {
    int side = 2;
    while (2 * side * (side - 1) < walls) ++side;
    double far = 4.0 * (side - 1);
    DxfSetLimits(drawing->Document(), {-1, -1}, {far + 1, far + 1});
    window = PlainWindow(*drawing);
    window->Document().Regenerate(*drawing);
    window->Paint(picture.Canvas());
    auto pixel = [&](double x, double y) {
      double px, py;
      window->Screen().WorldToScreen(x, y, &px, &py);
      return TevPoint{int(px + 0.5), int(py + 0.5)};
    };
    for (TevListNode* n = drawing->Entities()->head; n; n = n->next) {
      auto* wall = static_cast<TEV_WALL_ENTITY*>(n->item);
      for (const auto& polygon : wall->fillPolygons) {
        for (const GeoPoint2& p : polygon) fillPoints.push_back(pixel(p.x, p.y));
        fillCounts.push_back(static_cast<int>(polygon.size()));
      }
      for (TevList* list : {wall->plasterEdges, wall->outline})
        for (TevListNode* m = list->head; m; m = m->next) {
          auto* piece = static_cast<const TevSegmentRecord*>(m->item);
          TevPoint a = pixel(piece->x1, piece->y1), b = pixel(piece->x2, piece->y2);
          lines.push_back({a.x, a.y, b.x, b.y});
        }
    }
  }
};

// One story per size, made on first use and kept for the run.
WallStory& TheWalls(int walls) {
  static std::map<int, std::unique_ptr<WallStory>> stories;
  std::unique_ptr<WallStory>& story = stories[walls];
  if (!story) story = std::make_unique<WallStory>(walls);
  return *story;
}

void BM_PaintHatchedWallsFloor(benchmark::State& state) {
  WallStory& s = TheWalls(static_cast<int>(state.range(0)));
  TevCanvas& canvas = s.picture.Canvas();
  const TevMonoPattern& pattern = *TevHatchPattern(25047);
  for (auto _ : state) {
    canvas.FillRect({0, 0, kWidth, kHeight}, TevArgb(255, 255, 255));
    canvas.SetRasterOp(TEV_ROP_COPY);
    canvas.FillPatternPolygons(s.fillPoints.data(), s.fillCounts.data(), static_cast<int>(s.fillCounts.size()),
                               pattern, 0xFF0000, 0xFFFFFF);
    canvas.SetPen({TEV_PEN_SOLID, 1, TevScreenOutput::ScreenColor(1)});
    canvas.PenLines(s.lines.data(), static_cast<int>(s.lines.size()));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PaintHatchedWalls(benchmark::State& state) {
  WallStory& s = TheWalls(static_cast<int>(state.range(0)));
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Each size beside its floor, so the ratio and the growth with the walls
// both show in one run.
BENCHMARK(BM_PaintHatchedWallsFloor)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHatchedWalls)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHatchedWallsFloor)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHatchedWalls)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHatchedWallsFloor)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintHatchedWalls)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintFullExtents)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintZoomedToATenth)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
