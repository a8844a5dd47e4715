// Blocks: painting a story of 2,000 blocks of 200 segments each into a
// 1600 x 1000 picture, beside the floor of the same segments, already in
// pixels, drawn straight on the canvas in one batch (the painting should
// stay within 1.5 times the floor); and exploding 1,000 such blocks into
// line entities, one undo step, beside the floor of cloning the same
// segments as lines into a drawing (within 3 times it).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/block_entity.h"
#include "annotation/entity_factories.h"
#include "bench/paint/bench_window.h"
#include "core/dxf_document.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/layer_table.h"
#include "model/undo_list.h"
#include "platform/program_resources.h"
#include "platform/qt/qt_canvas.h"
#include "tools/general_explode_mode.h"
#include "view/graph_window.h"

namespace {

// 2,000 blocks in 50 columns make 40 rows. The limits set below divide the two as whole numbers,
// so kBlocks must stay a multiple of kColumns or the last row falls outside the view.
constexpr int kBlocks = 2000, kExplodedBlocks = 1000, kItems = 200, kColumns = 50;
constexpr int kWidth = 1600, kHeight = 1000;

// A block of a small grid drawing: 200 short segments in its 1 m cell.
TEV_BLOCK_ENTITY* GridBlock(TevDrawing& drawing, double x, double y) {
  auto* block = new TEV_BLOCK_ENTITY(&drawing);
  for (int i = 0; i < kItems; ++i) {
    // The first 100 segments are uprights, the rest nearly level, 9 mm apart. With i = 150, t is
    // 0.45 and the segment runs from (0, 0.45) to (0.8, 0.454) in colour 4. The highest end, at
    // 0.895, still clears the next cell.
    double t = (i % 100) * 0.009;
    if (i < 100) block->AddLine(t, 0, t, 0.8, 1 + i % 7);
    else block->AddLine(0, t, 0.8, t + 0.004, 1 + i % 7);
  }
  // Segments are kept relative to the block's base, which is why code that draws or copies them
  // adds Base() to each end.
  block->SetPointXY(0, x, y);
  // The block is not in the drawing yet: the caller adds it, then computes its extents.
  block->AssignHandle();
  return block;
}

void Prepare() {
  // The initializer runs on the first call alone, so each benchmark can call this without caring
  // which runs first.
  static const bool ready = [] {
    std::string error;
    TevLoadProgramResources(&error);
    TevRegisterAnnotationKinds();
    return true;
  }();
  (void)ready;
}

struct BlockStory {
  // Declared before the window, which refers to it, so that the window is destroyed first.
  std::unique_ptr<TevDrawing> drawing = std::make_unique<TevDrawing>();
  std::unique_ptr<CTevGraphWindow> window;
  TevOffscreenPicture picture{kWidth, kHeight};
  std::vector<TevPixelLine> segments;

  BlockStory() {
    Prepare();
    TevCreateDefaultLayers(drawing->Layers());
    for (int i = 0; i < kBlocks; ++i) {
      TEV_BLOCK_ENTITY* block = GridBlock(*drawing, (i % kColumns) * 1.0, (i / kColumns) * 1.0);
      drawing->AddEntity(block);
      block->ComputeExtents();
    }
    DxfSetLimits(drawing->Document(), {-1, -1}, {kColumns * 1.0, kBlocks / kColumns * 1.0});
    window = std::make_unique<CTevGraphWindow>(*drawing, nullptr);
    // What these show would add drawing to the timed paint that the floor has no counterpart for.
    window->Aids().gridOn = 0;
    window->Aids().showNodes = 0;
    window->Aids().contourShown = 0;
    window->Aids().axisBorderShown = 0;
    window->Viewport().Resize(kWidth, kHeight);
    window->Viewport().StartAtLimits();
    window->Document().Regenerate(*drawing);
    window->Paint(picture.Canvas());
    // Has to follow the viewport calls: WorldToScreen answers for the view as it stands, and the
    // floor compares only if its lines land where the paint puts them.
    for (TEV_BLOCK_ENTITY* block : TevEntitiesOf<TEV_BLOCK_ENTITY>(drawing->Entities()))
      for (const TevBlockSegment& s : block->Segments()) {
        double x1, y1, x2, y2;
        window->Screen().WorldToScreen(block->Base().x + s.p1.x, block->Base().y + s.p1.y, &x1, &y1);
        window->Screen().WorldToScreen(block->Base().x + s.p2.x, block->Base().y + s.p2.y, &x2, &y2);
        segments.push_back({int(x1), int(y1), int(x2), int(y2)});
      }
  }
};

// Built on the first call, which the benchmarks make before their loops, so the setup is not
// timed. Both share this one story and its picture.
BlockStory& TheBlockStory() {
  static BlockStory story;
  return story;
}

void BM_BlockSegmentsFloor(benchmark::State& state) {
  BlockStory& s = TheBlockStory();
  for (auto _ : state) TevDrawLinesFloor(s.picture.Canvas(), kWidth, kHeight, s.segments);
  state.SetItemsProcessed(state.iterations() * kBlocks);
}

void BM_PaintBlockStory(benchmark::State& state) {
  BlockStory& s = TheBlockStory();
  for (auto _ : state) s.window->Paint(s.picture.Canvas());
  state.SetItemsProcessed(state.iterations() * kBlocks);
}

// A drawing of the blocks to explode, made outside the timing.
std::unique_ptr<TevDrawing> ExplodeDrawing(std::vector<TEV_ENTITY*>* blocks) {
  auto drawing = std::make_unique<TevDrawing>();
  TevCreateDefaultLayers(drawing->Layers());
  for (int i = 0; i < kExplodedBlocks; ++i) {
    TEV_BLOCK_ENTITY* block = GridBlock(*drawing, (i % kColumns) * 1.0, (i / kColumns) * 1.0);
    drawing->AddEntity(block);
    block->ComputeExtents();
    blocks->push_back(block);
  }
  return drawing;
}

// The floor: the same segments made line entities of a drawing directly.
void BM_CloneBlockSegmentsFloor(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    // Each round commits its lines to the drawing, so the next needs a fresh one, built with the
    // clock stopped.
    state.PauseTiming();
    std::vector<TEV_ENTITY*> blocks;
    std::unique_ptr<TevDrawing> drawing = ExplodeDrawing(&blocks);
    state.ResumeTiming();
    // One transaction spans all 200,000 lines, and its commit is timed with them.
    TevEditTransaction edit(*drawing);
    for (TEV_ENTITY* entity : blocks) {
      auto* block = static_cast<TEV_BLOCK_ENTITY*>(entity);
      const GeoPoint2 base = block->Base();
      for (const TevBlockSegment& s : block->Segments())
        TevNewLineEntity(*drawing, 0, s.color, "CONTINUOUS", {base.x + s.p1.x, base.y + s.p1.y},
                         {base.x + s.p2.x, base.y + s.p2.y});
    }
    edit.Commit();
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kExplodedBlocks);
}

void BM_ExplodeBlocks(benchmark::State& state) {
  Prepare();
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<TEV_ENTITY*> blocks;
    std::unique_ptr<TevDrawing> drawing = ExplodeDrawing(&blocks);
    state.ResumeTiming();
    TevExplodeEntities(*drawing, blocks);
    state.PauseTiming();
    // Freed here with the clock stopped; left to the end of the loop body, the destruction would
    // be timed.
    drawing.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kExplodedBlocks);
}

}  // namespace

BENCHMARK(BM_BlockSegmentsFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintBlockStory)->Unit(benchmark::kMillisecond);
// The round count is fixed because the library otherwise sets it from the timed part alone, and
// the untimed building of 1,000 blocks a round would stretch the run.
BENCHMARK(BM_CloneBlockSegmentsFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExplodeBlocks)->Unit(benchmark::kMillisecond)->Iterations(3);
