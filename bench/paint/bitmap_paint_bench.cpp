// Painting a story holding one 4,000 x 3,000 picture placed as a bitmap 40
// by 30 m into a 1600 x 1000 picture, at three zooms (the whole picture, a
// quarter of it filling the window, the picture small in a wide view),
// beside the floor: the window cleared and the same decoded image drawn
// straight on the canvas into the same pixel rectangle. The picture is
// decoded once when read, never per paint, so the painting should stay
// within 1.5 times the floor.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/bitmap_entity.h"
#include "bench/bench_folder.h"
#include "bench/paint/bench_window.h"
#include "core/dib.h"
#include "model/edit_transaction.h"
#include "model/general_settings.h"
#include "model/layer_table.h"
#include "model/program_settings.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"

namespace {

constexpr int kWidth = 1600, kHeight = 1000;
constexpr int kPixelsX = 4000, kPixelsY = 3000;
constexpr double kMetresX = 40, kMetresY = 30;

// A 24-bit BMP of a colour gradient, written once.
std::string WriteBigPicture() {
  std::filesystem::path path = TevBenchFolder() / "vaziyet.bmp";
  const uint32_t stride = (kPixelsX * 3 + 3) & ~3u;
  const uint32_t pixels = stride * kPixelsY;
  if (std::filesystem::exists(path) && std::filesystem::file_size(path) == 54 + pixels) return path.string();
  std::vector<uint8_t> bytes(54 + pixels);
  auto put16 = [&](size_t at, uint32_t v) { bytes[at] = v & 0xFF, bytes[at + 1] = (v >> 8) & 0xFF; };
  auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
  bytes[0] = 'B', bytes[1] = 'M';
  put32(2, 54 + pixels);
  put32(10, 54);
  put32(14, 40);
  put32(18, kPixelsX);
  put32(22, kPixelsY);
  put16(26, 1);
  put16(28, 24);
  for (int y = 0; y < kPixelsY; ++y)
    for (int x = 0; x < kPixelsX; ++x) {
      uint8_t* p = &bytes[54 + size_t(y) * stride + size_t(x) * 3];
      p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t(x + y);
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

struct BitmapStory {
  std::unique_ptr<TevDrawing> drawing = std::make_unique<TevDrawing>();
  TevOffscreenPicture picture{kWidth, kHeight};
  TevBenchPictureHost host{picture.Canvas(), kWidth, kHeight};
  std::unique_ptr<CTevGraphWindow> window;
  TEV_BITMAP_ENTITY* bitmap = nullptr;

  BitmapStory() {
    std::string error;
    TevLoadProgramResources(&error);
    TevRegisterAnnotationKinds();
    TevCreateDefaultLayers(drawing->Layers());
    TevByteView s = TevGS().Bitmap();
    s.SetDouble(TevBitmapSettings::Width, kMetresX);
    s.SetDouble(TevBitmapSettings::Height, kMetresY);
    s.SetText(TevBitmapSettings::FileName, TevBitmapSettings::FileNameSize, WriteBigPicture());
    {
      TevEditTransaction edit(*drawing);
      bitmap = new TEV_BITMAP_ENTITY(drawing.get());
      bitmap->AssignHandle();
      bitmap->SetPointXY(0, 0, 0);
      bitmap->RelinkNodes();
      edit.Add(bitmap);
      edit.Commit();
    }
    drawing->UndoList().Clear();
    window = TevShowBenchWindow(*drawing, {-1, -1}, {kMetresX + 1, kMetresY + 1}, picture, host);
  }

  // Zoom 0: the whole picture; 1: a quarter of it over the window; 2: the
  // picture small in a view ten times as wide.
  void Zoom(int zoom) {
    if (zoom == 0) window->Viewport().ZoomWindow(-1, -1, kMetresX + 1, kMetresY + 1);
    if (zoom == 1) window->Viewport().ZoomWindow(10, 7.5, 30, 22.5);
    if (zoom == 2) window->Viewport().ZoomWindow(-200, -150, 240, 180);
    window->Paint(picture.Canvas());
  }
};

BitmapStory& TheBitmapStory() {
  static BitmapStory story;
  return story;
}

void BM_PictureStraightFloor(benchmark::State& state) {
  BitmapStory& s = TheBitmapStory();
  s.Zoom(static_cast<int>(state.range(0)));
  double ax, ay, bx, by;
  s.window->Screen().WorldToScreen(0, kMetresY, &ax, &ay);
  s.window->Screen().WorldToScreen(kMetresX, 0, &bx, &by);
  const TEV_DIB& dib = *s.bitmap->Picture();
  for (auto _ : state) {
    s.picture.Canvas().FillRect({0, 0, kWidth, kHeight}, TevArgb(255, 255, 255));
    dib.StretchDraw(s.picture.Canvas(), int(ax), int(ay), int(bx - ax), int(by - ay));
  }
}

void BM_PaintBitmapStory(benchmark::State& state) {
  BitmapStory& s = TheBitmapStory();
  s.Zoom(static_cast<int>(state.range(0)));
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
}

}  // namespace

BENCHMARK(BM_PictureStraightFloor)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBitmapStory)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
