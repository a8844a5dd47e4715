// Sheets of 200 detail blocks: each block built (its outline and
// dimension lines, its texts and three reinforcing bars from the makers:
// a straight bar, a cranked bar and a stirrup), then all laid out in rows
// on numbered sheets, each a new general drawing window with its frame and
// title. Beside it, the floor: the same number of line and text entities
// (the blocks' lines and the bars' segments; the blocks' texts and the
// bars' labels) made in a general drawing window directly. The goal: the
// sheets within 3x of the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/block_entity.h"
#include "annotation/detail_sheets.h"
#include "annotation/entity_factories.h"
#include "annotation/steel_entity.h"
#include "annotation/steel_makers.h"
#include "model/drawing.h"
#include "model/entity_walk.h"
#include "model/program_settings.h"
#include "view/graph_window.h"

namespace {

constexpr int kBlocks = 200;
constexpr int kBlockLines = 24;
constexpr int kBlockTexts = 6;

// The sheets as windows of their own, zoomed to their paper.
class BenchSheets final : public TevSheetHost {
 public:
  TevDrawing* OpenSheet(const std::string& title) override {
    windows.push_back(std::make_unique<CTevGraphWindow>());
    windows.back()->SetTitle(title);
    return &windows.back()->Drawing();
  }
  void ZoomSheet(TevDrawing& sheet, const GeoBox& box) override {
    for (auto& window : windows)
      if (&window->Drawing() == &sheet) window->Viewport().PushZoom(box.x1, box.y1, box.x2, box.y2);
  }
  std::vector<std::unique_ptr<CTevGraphWindow>> windows;
};

// Widths from 3 to 20 m and heights from 1.5 to 4 m, spread over the list.
double BlockWidth(int i) { return 3 + (i * 37 % 171) * 0.1; }
double BlockHeight(int i) { return 1.5 + (i * 13 % 26) * 0.1; }

// One detail block: a frame of lines, a dimension chain, texts and three
// bars of the makers taken in as sub-entities.
TEV_BLOCK_ENTITY* BuildBlock(TevDrawing& drawing, int i, int* lines, int* texts) {
  const double w = BlockWidth(i), h = BlockHeight(i);
  auto* block = new TEV_BLOCK_ENTITY(&drawing);
  block->SetEntityId("T" + std::to_string(i + 1));
  for (int k = 0; k < kBlockLines; ++k) {
    const double x = w * k / kBlockLines;
    block->AddLine(x, 0, x + w / kBlockLines, k % 2 ? h : 0.2, 1);
  }
  for (int k = 0; k < kBlockTexts; ++k)
    block->AddText(std::to_string(100 + k), w * k / kBlockTexts, h * 0.9, 0.1, "Times New Roman", 0, 1, 6, 24);
  const std::string barText = TevBarMarkText(4, 16, false);
  TEV_STEEL_ENTITY* bars[] = {
      TevMakeBarEntity(drawing, 0, 0.05, 0.3, w - 1, 0.3, true, 0.5, 0.5, 0.1, 0.1, barText.c_str(), 5, 6, 2, true),
      TevMakeBentBarEntity(drawing, 0, 0.05, 0.3, w / 4, w / 4, w / 4, 0.3, 0.3, 45, false, 0.5, 1.0, 0.1, 0, 0.1,
                           barText.c_str(), 5, 6, 2, true, 1),
      TevMakeHookedBarEntity(drawing, w - 0.8, 0.3, 0.3, 0.5, 0.05, 0, 5, 6, 0.1, true),
  };
  *lines += kBlockLines;
  *texts += kBlockTexts;
  for (TEV_STEEL_ENTITY* bar : bars) {
    *lines += bar->SegmentCount();
    *texts += static_cast<int>(bar->Labels().size());
    bar->ComputeExtents();
    block->AddSubEntity(bar);
  }
  return block;
}

void BM_SheetLayout(benchmark::State& state) {
  TevRegisterAnnotationKinds();
  int lines = 0, texts = 0;
  for (auto _ : state) {
    TevDrawing scratch;
    std::vector<TEV_BLOCK_ENTITY*> blocks;
    lines = texts = 0;
    for (int i = 0; i < kBlocks; ++i) blocks.push_back(BuildBlock(scratch, i, &lines, &texts));
    BenchSheets sheets;
    std::vector<TevDrawing*> made = TevPlaceBlocksOnSheets(TevSS(), sheets, blocks, TEV_STR_SHEET_FOUNDATION_DETAILS, "1");
    benchmark::DoNotOptimize(made.data());
    state.counters["sheets"] = static_cast<double>(made.size());
  }
  state.counters["lines"] = lines;
  state.counters["texts"] = texts;
  state.SetItemsProcessed(state.iterations() * kBlocks);
}
BENCHMARK(BM_SheetLayout)->Unit(benchmark::kMillisecond);

// The floor: the same lines and texts as entities of one general drawing.
void BM_SheetLayoutFloor_LinesAndTexts(benchmark::State& state) {
  TevRegisterAnnotationKinds();
  int lines = 0, texts = 0;
  {
    TevDrawing counting;
    std::vector<TEV_BLOCK_ENTITY*> blocks;
    for (int i = 0; i < kBlocks; ++i) delete BuildBlock(counting, i, &lines, &texts);
  }
  for (auto _ : state) {
    CTevGraphWindow window;
    TevDrawing& drawing = window.Drawing();
    for (int i = 0; i < lines; ++i) {
      const double x = (i % 400) * 0.05, y = (i / 400) * 0.05;
      TevNewLineEntity(drawing, 0, 1, "CONTINUOUS", {x, y}, {x + 0.5, y + 0.25});
    }
    for (int i = 0; i < texts; ++i) {
      TEV_ENTITY* text = TevNewTextEntity(drawing, std::to_string(100 + i % 900));
      text->SetPointXY(0, (i % 400) * 0.05, (i / 400) * 0.05);
    }
    benchmark::DoNotOptimize(drawing.Entities());
  }
  state.counters["lines"] = lines;
  state.counters["texts"] = texts;
  state.SetItemsProcessed(state.iterations() * kBlocks);
}
BENCHMARK(BM_SheetLayoutFloor_LinesAndTexts)->Unit(benchmark::kMillisecond);

}  // namespace
