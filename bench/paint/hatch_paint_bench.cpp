// Redrawing a hatch whose lines were generated once, in a 1600 x 1000
// picture, beside the floor: the same stored segments, already in pixels,
// drawn straight on the canvas in one batch (goal: within 1.5x each):
// - a style hatch over a 30 x 20 m region with 10 holes, a 50-line style
//   at a cell of 0.2 m, shown whole;
// - a parametric hatch of 100 x 100 m at a spacing of 0.05 m, shown whole.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "annotation/hatch_entity.h"
#include "bench/paint/bench_window.h"
#include "core/program_directory.h"
#include "model/general_settings.h"
#include "model/program_settings.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;

// A program folder of its own holding the 50-line style, removed at exit.
struct StyleFolder {
  std::filesystem::path path = std::filesystem::temp_directory_path() / "tev_hatch_paint_bench";
  StyleFolder() {
    std::filesystem::create_directories(path / "HATCH");
    std::ofstream style(path / "HATCH" / "BENCH50.STY");
    style << "TEVNORVA_HATCH_FILE BENCH50 DEFAULT_SCALE 1\n";
    for (int k = 0; k < 50; ++k) {
      double x = std::fmod(k * 0.618, 1.0), y = std::fmod(k * 0.382 + 0.1, 1.0);
      style << "LINE " << x << ' ' << y << ' ' << x + 0.15 << ' ' << y + 0.05 * (k % 3) << '\n';
    }
  }
  ~StyleFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

struct HatchStory {
  TevDrawing drawing;
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;
  std::vector<TevPixelLine> pixels;  // the stored segments as the view shows them
  size_t segments = 0;

  HatchStory(bool style, double side, double height) {
    TevByteView s = TevGS().Hatch();
    if (style) {
      s.SetText(TevHatchSettings::StyleFile, TevHatchSettings::StyleFileSize, "BENCH50.STY");
      s.SetDouble(TevHatchSettings::Scale, 0.2);
      s.SetDouble(TevHatchSettings::Angle, 0);
    } else {
      s.SetDouble(TevHatchSettings::SimpleAngle, 45);
      s.SetDouble(TevHatchSettings::SimpleSpacingX, 0.05);
      s.SetDouble(TevHatchSettings::SimpleSpacingY, 0.05);
    }
    auto* hatch = new TEV_HATCH_ENTITY(&drawing);
    hatch->hatchKind = style ? TEV_HATCH_STYLE : TEV_HATCH_PARAMETRIC;
    const GeoPoint2 corners[] = {{0, 0}, {side, 0}, {side, height}, {0, height}};
    hatch->AddPoints(4);
    for (int i = 0; i < 4; ++i) hatch->SetPointXY(i, corners[i].x, corners[i].y);
    if (style)
      for (int i = 0; i < 10; ++i) {
        double x = 1.5 + (i % 5) * 5.8, y = 3 + (i / 5) * 9;
        hatch->storedLoops.push_back({{{x, y}, {x + 2, y}, {x + 2, y + 3}, {x, y + 3}}});
      }
    hatch->AssignHandle();
    drawing.AddEntity(hatch);
    window = TevShowBenchWindow(drawing, {-1, -1}, {side + 1, height + 1}, picture, host);
    window->Document().Regenerate(drawing);
    window->Paint(picture.Canvas());  // generates the lines once
    segments = hatch->Segments().size();
    for (const GeoSegment2& line : hatch->Segments()) {
      double x1, y1, x2, y2;
      window->Screen().WorldToScreen(line.p1.x, line.p1.y, &x1, &y1);
      window->Screen().WorldToScreen(line.p2.x, line.p2.y, &x2, &y2);
      pixels.push_back({int(x1), int(y1), int(x2), int(y2)});
    }
  }
};

HatchStory& TheStyleHatch() {
  static StyleFolder folder;
  static bool pointed = (TevSetProgramDirectory(folder.path.string()), true);
  (void)pointed;
  static HatchStory story(true, 30, 20);
  return story;
}

HatchStory& TheParametricHatch() {
  static HatchStory story(false, 100, 100);
  return story;
}

void Floor(benchmark::State& state, HatchStory& s) {
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.pixels);
  state.counters["segments"] = static_cast<double>(s.segments);
}

void Redraw(benchmark::State& state, HatchStory& s) {
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.counters["segments"] = static_cast<double>(s.segments);
}

void BM_StyleHatchSegmentsFloor(benchmark::State& state) { Floor(state, TheStyleHatch()); }
void BM_StyleHatchRedraw(benchmark::State& state) { Redraw(state, TheStyleHatch()); }
void BM_ParametricHatchSegmentsFloor(benchmark::State& state) { Floor(state, TheParametricHatch()); }
void BM_ParametricHatchRedraw(benchmark::State& state) { Redraw(state, TheParametricHatch()); }

}  // namespace

BENCHMARK(BM_StyleHatchSegmentsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StyleHatchRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParametricHatchSegmentsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParametricHatchRedraw)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
