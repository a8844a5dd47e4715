// Printing a story of 200,000 line entities on an A4 page at 600 pixels
// per inch into a PDF file, fitted to the paper, through the print view
// (page mapping, the window's drawing with printed pens, the clip),
// beside the floor: the same segments, already in device pixels, drawn
// straight on a PDF page in one batch with the same pen.
#include <benchmark/benchmark.h>

#include <QPainter>
#include <QPdfWriter>
#include <filesystem>
#include <memory>
#include <vector>

#include "annotation/line_entity.h"
#include "bench/drawing/random_lines.h"
#include "core/dxf_document.h"
#include "core/view_mapping.h"
#include "model/drawing.h"
#include "model/general_settings.h"
#include "model/program_settings.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_page_render.h"
#include "shell/norva_app.h"
#include "shell/print_view.h"
#include "view/graph_window.h"
#include "view/print_page.h"

namespace {

constexpr int kLines = 200000;
constexpr double kSide = 1000;  // metres
constexpr TevPrinterCaps kA4At600{210, 297, 600, 600};

std::filesystem::path Folder() {
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "tev_print_bench";
  std::filesystem::create_directories(folder);
  return folder;
}

struct Story {
  CTevNorvaApp app{Folder().string()};
  TevDrawing drawing;
  std::unique_ptr<CTevGraphWindow> window;
  std::vector<TevPixelLine> pixels;  // the lines as the printed page has them
  TevPen pen;
  std::string pdf = (Folder() / "story.pdf").string();

  Story() {
    TevBenchRandomLines(drawing, kLines, kSide);
    DxfSetLimits(drawing.Document(), {0, 0}, {kSide, kSide});
    window = std::make_unique<CTevGraphWindow>(drawing, nullptr);
    window->Viewport().Resize(1600, 1000);
    window->Viewport().StartAtLimits();
    TevByteView print = TevGS().Print();
    print.SetInt(TevPrintSettings::PrintArea, TEV_PRINT_AREA_LIMITS);
    print.SetFlag(TevPrintSettings::ScaleToPaper, true);
    print.SetDouble(TevPrintSettings::OriginX, 5);
    print.SetDouble(TevPrintSettings::OriginY, 5);
    app.PrintView().SetDrawingWindow(window.get());
    app.PrintView().ComputePageMapping(kA4At600);
    TevPrintPage page = TevPrintPage::FromSettings(print, app.printerResolution);
    for (TevListNode* n = drawing.Entities()->head; n; n = n->next) {
      auto* line = static_cast<TEV_LINE_ENTITY*>(n->item);
      double x1, y1, x2, y2;
      page.WorldToDevice(line->X[0], line->Y[0], &x1, &y1);
      page.WorldToDevice(line->X[1], line->Y[1], &x2, &y2);
      pixels.push_back({int(x1), int(y1), int(x2), int(y2)});
    }
    pen = {TEV_PEN_SOLID, page.PenWidth(0.5), 0xFF0000};
  }
};

Story& TheStory() {
  static Story story;
  return story;
}

void BM_PrintFloor(benchmark::State& state) {
  Story& s = TheStory();
  for (auto _ : state) {
    TevRenderPageToPdf(s.pdf, kA4At600, [&s](TevCanvas& canvas, const TevPrinterCaps&) {
      canvas.SetClipRect(s.app.PrintView().PrintRect());
      canvas.SetPen(s.pen);
      canvas.PenLines(s.pixels.data(), static_cast<int>(s.pixels.size()));
    });
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_PrintStory(benchmark::State& state) {
  Story& s = TheStory();
  CTevPrintView& view = s.app.PrintView();
  for (auto _ : state) {
    TevRenderPageToPdf(s.pdf, kA4At600,
                       [&view](TevCanvas& canvas, const TevPrinterCaps& caps) { view.OnDraw(canvas, caps); });
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

}  // namespace

BENCHMARK(BM_PrintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintStory)->Unit(benchmark::kMillisecond);
