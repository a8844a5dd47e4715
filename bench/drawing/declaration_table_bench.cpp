// The column table of a story of 5,000 columns: opening it (a row per
// column, its sizes, offsets, axes, flags and elevations shown) beside its
// floor, the same cells filled into the same grid alone; and OK writing
// every row back beside its floor, the same edit transaction run directly
// (every column noted, its fields stored, committed). The goals: opening
// within 3x of its floor, OK within 2x of its.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/table.h"
#include "controls/table_layouts.h"
#include "model/drawing.h"
#include "model/edit_transaction.h"
#include "model/entity_walk.h"
#include "model/regeneration.h"
#include "model/undo_list.h"
#include "platform/memory_dialog_window.h"
#include "platform/program_resources.h"
#include "platform/resource_script.h"
#include "structure/column_entity.h"
#include "structure/column_table_dialog.h"
#include "structure/structure_kinds.h"
#include "view/graph_window.h"

namespace {

constexpr int kColumns = 5000;
constexpr int kSide = 71;  // columns per row of the grid, 4 m apart

struct ColumnStory {
  CTevGraphWindow window;

  // An undo brings copies in: the columns are found again each time.
  std::vector<TEV_COLUMN_ENTITY*> Columns() {
    std::vector<TEV_COLUMN_ENTITY*> columns;
    for (TEV_COLUMN_ENTITY* c : TevEntitiesOf<TEV_COLUMN_ENTITY>(window.Drawing().Entities())) columns.push_back(c);
    return columns;
  }

  ColumnStory() {
    std::string error;
    TevLoadProgramResources(&error);
    TevRegisterStructureKinds();
    TevDrawing& drawing = window.Drawing();
    for (int i = 0; i < kColumns; ++i) {
      auto* column = new TEV_COLUMN_ENTITY(&drawing);
      column->AssignHandle();
      column->origin = {4.0 * (i % kSide), 4.0 * (i / kSide)};
      column->xLength = 0.3 + 0.05 * (i % 5);
      column->yLength = 0.5;
      column->deltaX = column->xLength / 2;
      column->deltaY = 0.25;
      column->BuildOutline();
      column->AddToDrawing(&drawing);
      column->AttachToNodes();
    }
    TevRegenerateStory(drawing);
  }
};

ColumnStory& Story() {
  static ColumnStory story;
  return story;
}

const TevDialogTemplate& ColumnDialog() { return *TevRes().FindDialog(TEV_DLG_COLUMN_TABLE); }

void BM_ColumnTableOpen(benchmark::State& state) {
  ColumnStory& story = Story();
  for (auto _ : state) {
    CTevColumnTable table(nullptr, story.window);
    TevMemoryDialogWindow window(ColumnDialog(), table);
    window.Initialise();
    benchmark::DoNotOptimize(table.Table().RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_ColumnTableOpen)->Unit(benchmark::kMillisecond);

// The floor: the grid of the same template, the same rows and cells set
// through the same table, nothing else.
void BM_ColumnTableOpenFloor(benchmark::State& state) {
  ColumnStory& story = Story();
  struct Bare : TevDialogHandler {} handler;
  for (auto _ : state) {
    TevMemoryDialogWindow window(ColumnDialog(), handler);
    CTevTable table;
    table.Attach(window, handler, TEV_IDC_DECLARATION_GRID);
    table.AppendRows(kColumns);
    int row = 0;
    for (TEV_COLUMN_ENTITY* c : story.Columns()) {
      table.SetCellText(row, TEV_CLTAB_NAME, c->entityId.str());
      table.SetCellInt(row, TEV_CLTAB_X_SIZE, static_cast<int32_t>(std::lround(c->xLength * 100)));
      table.SetCellInt(row, TEV_CLTAB_Y_SIZE, static_cast<int32_t>(std::lround(c->yLength * 100)));
      table.SetCellText(row, TEV_CLTAB_AXIS1, "");
      table.SetCellText(row, TEV_CLTAB_AXIS2, "");
      table.SetCellDouble(row, TEV_CLTAB_X_OFFSET, c->deltaX * 100);
      table.SetCellDouble(row, TEV_CLTAB_Y_OFFSET, c->deltaY * 100);
      for (int flag : {TEV_CLTAB_TOP, TEV_CLTAB_BOTTOM, TEV_CLTAB_LEFT, TEV_CLTAB_RIGHT, TEV_CLTAB_TOP_FREE})
        table.SetCellBool(row, flag, 1);
      table.SetCellDouble(row, TEV_CLTAB_ELEVATION, c->elevation);
      table.SetCellDouble(row, TEV_CLTAB_TOP_ELEVATION, c->upperElevation);
      ++row;
    }
    benchmark::DoNotOptimize(table.RowCount());
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_ColumnTableOpenFloor)->Unit(benchmark::kMillisecond);

// OK on the open table, every row as filled; the step is undone outside
// the timing, so each run writes the same story.
void BM_ColumnTableOk(benchmark::State& state) {
  ColumnStory& story = Story();
  TevDrawing& drawing = story.window.Drawing();
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<CTevColumnTable>(nullptr, story.window);
    auto window = std::make_unique<TevMemoryDialogWindow>(ColumnDialog(), *table);
    window->Initialise();
    state.ResumeTiming();
    window->ClickItem(TEV_IDOK);
    state.PauseTiming();
    drawing.UndoList().Undo();
    window.reset();
    table.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_ColumnTableOk)->Unit(benchmark::kMillisecond);

// The floor: the same transaction, each column noted and its fields
// stored as they stand.
void BM_ColumnTableOkFloor(benchmark::State& state) {
  ColumnStory& story = Story();
  TevDrawing& drawing = story.window.Drawing();
  for (auto _ : state) {
    TevEditTransaction edit(drawing, 3320);
    edit.RecordEvenIfEmpty();
    const std::vector<TEV_COLUMN_ENTITY*> columns = story.Columns();
    std::vector<TEV_ENTITY*> all(columns.begin(), columns.end());
    edit.Change(all);
    for (TEV_COLUMN_ENTITY* c : columns) {
      const double fields[] = {c->xLength, c->yLength, c->deltaX, c->deltaY, c->elevation, c->upperElevation};
      c->xLength = fields[0], c->yLength = fields[1], c->deltaX = fields[2], c->deltaY = fields[3];
      c->elevation = fields[4], c->upperElevation = fields[5];
      for (int32_t flag : {TEV_OPT_COL_PY_ENABLED, TEV_OPT_COL_NY_ENABLED, TEV_OPT_COL_NX_ENABLED,
                           TEV_OPT_COL_PX_ENABLED, TEV_OPT_UPPER_NODE_FREE})
        c->SetOptionFlags(flag, (c->optionFlags & flag) != 0);
    }
    edit.Commit();
    state.PauseTiming();
    drawing.UndoList().Undo();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kColumns);
}
BENCHMARK(BM_ColumnTableOkFloor)->Unit(benchmark::kMillisecond);

}  // namespace
