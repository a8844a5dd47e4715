// The foundation details of a story of 200 foundation beams, each a
// single span between two columns with bottom, top, side and bent-up bars
// and stirrups, built as beam blocks and laid out on numbered sheets. Beside
// it in the same run, the floor: the same number of line and text
// entities (one per segment and text the details make) created directly in
// a general drawing. The details should stay within three times the floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "annotation/annotation_kinds.h"
#include "annotation/block_entity.h"
#include "annotation/detail_sheets.h"
#include "annotation/entity_factories.h"
#include "annotation/line_entity.h"
#include "core/text_record.h"
#include "design/foundation_details.h"
#include "model/drawing.h"
#include "model/entity_types.h"
#include "model/program_settings.h"
#include "model/regeneration.h"
#include "model/structural_settings.h"
#include "structure/column_entity.h"
#include "structure/foundation_entity.h"
#include "structure/structure_kinds.h"

namespace foundation_details_bench {

constexpr int kBeams = 200;

void PlaceColumn(TevDrawing& drawing, double x, double y) {
  auto* column = new TEV_COLUMN_ENTITY(&drawing);
  column->AssignHandle();
  column->origin = {x, y};
  column->xLength = column->yLength = 0.4;
  column->deltaX = column->deltaY = 0.2;
  column->BuildOutline();
  column->AddToDrawing(&drawing);
  column->AttachToNodes();
}

// Beams 6 m long, or of lengths from 3 to 8 m in turn.
std::unique_ptr<TevDrawing> Story(bool varied) {
  TevRegisterStructureKinds();
  TevRegisterAnnotationKinds();
  TevBuildStructSettings(TevSS());
  auto drawing = std::make_unique<TevDrawing>();
  for (int i = 0; i < kBeams; ++i) {
    const double y = 3.0 * i;
    const double length = varied ? 3.0 + 0.5 * (i % 11) : 6.0;
    PlaceColumn(*drawing, 0, y);
    PlaceColumn(*drawing, length, y);
    auto* f = new TEV_FOUNDATION_ENTITY(drawing.get(), TEV_TYPE_FOUNDATION);
    f->SetPointXY(0, 0, y);
    f->SetPointXY(1, length, y);
    f->thickness = 0.5, f->delta = 0.25, f->height = 1.0;
    f->upperThickness = f->underThickness = 0.4;
    f->upperH1 = f->underH1 = 0.3;
    f->upperH2 = f->underH2 = 0.4;
    f->NormalizeDirection();
    f->AssignHandle();
    f->AddToDrawing(drawing.get());
    f->AttachToNodes();
    f->SetEntityId("TK" + std::to_string(i + 1));
    TevBeamRebar& b = f->rebar.beam;
    b.spanTop = {16, 4, 1};
    b.spanBottomDiameter = 14, b.spanBottomCount = 3;
    b.bentBottom = {16, 2, 1};
    b.extraTop0 = b.extraTop1 = {14, 2, 1};
    b.extraBottom0 = b.extraBottom1 = {12, 2, 1};
    b.stirrupDiameter = 10, b.stirrupSpacing = 20;
    f->rebar.slabDiameter = 12, f->rebar.slabSpacing = 20;
  }
  TevRegenerateStory(*drawing);
  return drawing;
}

// What the details of a beam count as: one line per segment and symbol,
// one text per text, nested blocks included.
void Count(const TEV_BLOCK_ENTITY& block, int64_t* lines, int64_t* texts) {
  *lines += static_cast<int64_t>(block.Segments().size() + block.Symbols().size());
  *texts += static_cast<int64_t>(block.Texts().size());
  for (TEV_ENTITY* e : block.SubEntities()) {
    if (auto* nested = dynamic_cast<const TEV_BLOCK_ENTITY*>(e))
      Count(*nested, lines, texts);
    else
      ++*lines;
  }
}

// Sheets as plain general drawings, no window.
class Sheets final : public TevSheetHost {
 public:
  TevDrawing* OpenSheet(const std::string&) override {
    sheets.push_back(std::make_unique<TevDrawing>());
    return sheets.back().get();
  }
  void ZoomSheet(TevDrawing&, const GeoBox&) override {}
  std::vector<std::unique_ptr<TevDrawing>> sheets;
};

void BM_FoundationDetailSheets(benchmark::State& state) {
  std::unique_ptr<TevDrawing> story = Story(state.range(0) != 0);
  int64_t items = 0;
  for (auto _ : state) {
    TevDrawing work;
    Sheets host;
    std::vector<std::unique_ptr<TEV_BLOCK_ENTITY>> blocks = TevFoundationDetailDrawings(TevSS(), *story, nullptr, work);
    items = 0;
    std::vector<TEV_BLOCK_ENTITY*> raw;
    for (auto& owned : blocks) {
      int64_t lines = 0, texts = 0;
      Count(*owned, &lines, &texts);
      items += lines + texts;
      raw.push_back(owned.release());
    }
    TevPlaceBlocksOnSheets(TevSS(), host, raw, TEV_STR_SHEET_FOUNDATION_DETAILS, "1. KAT");
    benchmark::DoNotOptimize(host.sheets.data());
  }
  state.counters["items"] = static_cast<double>(items);
  state.SetItemsProcessed(state.iterations() * kBeams);
}

// The floor: as many line and text entities as the details make, created
// one by one in a general drawing.
void BM_FoundationDetailFloorLinesAndTexts(benchmark::State& state) {
  std::unique_ptr<TevDrawing> story = Story(state.range(0) != 0);
  int64_t lines = 0, texts = 0;
  {
    TevDrawing work;
    for (auto& block : TevFoundationDetailDrawings(TevSS(), *story, nullptr, work)) Count(*block, &lines, &texts);
  }
  TevTextRecord record;
  record.height = 0.038;
  for (auto _ : state) {
    TevDrawing sheet;
    for (int64_t i = 0; i < lines; ++i) TevAddLineEntity(sheet, {0.01 * i, 0}, {0.01 * i + 1, 0.5});
    for (int64_t i = 0; i < texts; ++i) {
      record.x = 0.01 * i;
      TevNewTextEntityOf(sheet, 0, record, "4\u03A616");
    }
    benchmark::DoNotOptimize(sheet.Entities());
  }
  state.counters["items"] = static_cast<double>(lines + texts);
  state.SetItemsProcessed(state.iterations() * kBeams);
}

}  // namespace foundation_details_bench

// Argument 0: 200 equal beams; 1: lengths from 3 to 8 m.
BENCHMARK(foundation_details_bench::BM_FoundationDetailFloorLinesAndTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(foundation_details_bench::BM_FoundationDetailSheets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
